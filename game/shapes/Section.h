// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The section of a solid by a plane: a face whose corners are the plane's
// crossings with the solid's edges. The plane runs through three points or
// through a face. The corners are recomputed whenever the figure moves, so
// the section follows, gaining or losing corners as the plane starts or
// stops crossing an edge; while the plane misses the solid (fewer than
// three corners) the section is undefined and draws nothing.
#include <list>
#include <vector>

#include "shapes/Face.h"

class Polyhedron;

class Section : public Face {
public:
    // A crossing this close to an end (relative to the figure's size) is
    // that end; two crossings this close are one corner.
    static constexpr double kOnPlane = 1e-6;
    static constexpr double kSameCorner = 1e-5;

    // A corner: a position the section sets, no parents of its own.
    class Corner : public Point {
    public:
        Point3D at;
        Point3D Position() override { return at; }
    };

    boost::shared_ptr<Polyhedron> solid;
    std::list<boost::shared_ptr<Point>> planePoints;  // three points, or none
    boost::shared_ptr<Face> planeFace;                // the plane's face, or none

    // Recomputes the corners from the plane and the solid's edges.
    void Rebuild();

    void UpdatePlane() override;  // Rebuild, then the face's plane
    // Answers only as a whole face (selection modes 3 and 4): its corners and
    // edges are its own and cannot be built on.
    int Pick(Point3D position, int mode) override;
    // The solid, then the plane's points or face.
    void ForEachParent(const ShapeVisitor& visit) const override;
    void ReleaseLinks() override;
    ~Section() override;

protected:
    bool LacksOwnAnswer() override;

private:
    MayLackAnswer mayLackAnswer_;
    // The crossings, in outline order about their centre.
    std::vector<Point3D> Crossings();
};
