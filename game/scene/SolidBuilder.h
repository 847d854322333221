// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds the ready-made solids of a school course at a given model point:
// regular prisms, pyramids and frustums as solids on exact free points,
// and the round solids on free centre points. The points carry textbook
// names: the base A, B, C, …, the top A₁, B₁, …, the apex P, the centres
// O and O₁; when one of these names is taken in the figure, all of them
// take the first free mark of ′, ″, ‴, ′4, … Everything built becomes the
// selection.
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "GameApi.h"
#include "geometry/Point3D.h"

class Container;
class Point;

class SolidBuilder {
public:
    explicit SolidBuilder(Container& scene) : scene_(scene) {}

    // Builds the solid with its base centre at `at` (model coordinates);
    // false, with nothing built, when the dimensions make no such solid.
    bool Build(const SolidParams& params, const Point3D& at);
    // Whether Build takes these dimensions: a known kind, 3 to 12 sides for
    // the polyhedra, sizes above 0 and at most kSolidMaxSize, a frustum's
    // top smaller than its base.
    static bool Accepts(const SolidParams& params);

    // A convex solid on new free points at the model positions, labelled
    // with the names (label texts, in the same order); selected with them.
    void BuildOn(const std::vector<Point3D>& corners, const std::vector<std::string>& names);
    // A round solid (a RoundKind) on the point `base`, or on a new free
    // point `baseName` at the model origin when there is none, with its
    // axis along +z: the top centre or apex a new point `topName` at
    // `height` above (none for a sphere). Selected.
    void BuildRoundOn(int roundKind, const boost::shared_ptr<Point>& base, const std::string& baseName,
                      const std::string& topName, float radius, float topRadius, float height);

    // The corners of the right-angled solids in model units, the first
    // corner at the origin and the edges along +x, +y, +z: a cuboid's
    // A B C D A₁ B₁ C₁ D₁ (AB = a, AD = b, AA₁ = c), and a right corner's
    // P A B C (PA = a, PB = b, PC = c).
    static std::vector<Point3D> CuboidCorners(double a, double b, double c);
    static std::vector<Point3D> RightCornerCorners(double a, double b, double c);
    // The height of a regular n-gonal pyramid with this base edge (or
    // circumradius) and lateral edge; NaN when the lateral edge is not
    // longer than the circumradius.
    static double PyramidHeight(int sides, double base, bool byEdge, double lateral);

    // The corners of a regular polyhedron (kSolidTetrahedron …
    // kSolidIcosahedron) of edge a in model units, in the order of their
    // names, about the z axis with the lowest at height 0; none for
    // another kind.
    static std::vector<Point3D> RegularCorners(int kind, double a);

    // The circumradius of a regular n-gon with the given edge.
    static double RadiusOfEdge(int sides, double edge);

private:
    std::string MarkFor(const SolidParams& params) const;
    void BuildPolyhedron(const SolidParams& params, const Point3D& at);
    void BuildRound(const SolidParams& params, const Point3D& at);
    void BuildRightAngled(const SolidParams& params, const Point3D& at);
    void BuildRegular(const SolidParams& params, const Point3D& at);

    Container& scene_;
    std::string mark_;  // of the solid being built
};
