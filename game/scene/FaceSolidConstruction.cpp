// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/FaceSolidConstruction.h"

#include <vector>

#include "scene/Container.h"
#include "scene/ImageConstruction.h"
#include "scene/SeeThroughRule.h"
#include "shapes/Face.h"
#include "shapes/ImagePoint.h"
#include "shapes/Plane.h"
#include "shapes/Polyhedron.h"
#include "shapes/StraightLine.h"

namespace {
using PointPtr = boost::shared_ptr<Point>;

// The first selected face that has corners of its own.
boost::shared_ptr<Face> FirstFace(const Container& c) {
    // Planes are passed over because they are faces too, and fewer than three vertices cannot
    // bound a base. The result is null when no selected face qualifies, so callers test it before
    // use.
    for (const auto& face : c.selectedFaces)
        if (!dynamic_cast<Plane*>(face.get()) && face->vertices.size() >= 3) return face;
    return nullptr;
}

void AddSolid(Container& c, const std::vector<PointPtr>& corners) {
    boost::shared_ptr<Polyhedron> solid(new Polyhedron());
    for (const auto& p : corners) solid->AddVertex(p);
    solid->BuildHull();
    SeeThroughRule::Apply(c, *solid);
    c.AddPolyhedron(solid);
}
}  // namespace

bool FaceSolidConstruction::Pyramid() {
    Container& c = scene_;
    const boost::shared_ptr<Face> face = FirstFace(c);
    if (!face) return false;
    PointPtr apex;
    // The empty-apex test keeps the first match. Contains compares handles, not positions, so a
    // separate point lying exactly on a corner still counts as off the face.
    for (const auto& p : c.selectedPoints)
        if (!apex && !Contains(face->vertices, p)) apex = p;
    if (!apex) return false;
    std::vector<PointPtr> corners(face->vertices.begin(), face->vertices.end());
    corners.push_back(apex);
    // The face and apex are already held by local handles, so emptying the selection lists cannot
    // drop them.
    c.ClearSelected();
    AddSolid(c, corners);
    return true;
}

bool FaceSolidConstruction::Prism() {
    Container& c = scene_;
    const boost::shared_ptr<Face> face = FirstFace(c);
    if (!face || c.selectedLines.empty()) return false;
    const CLine& along = *c.selectedLines.back();
    std::vector<PointPtr> vector;
    if (const auto* straight = dynamic_cast<const StraightLine*>(&along))
        vector = {straight->through1, straight->through2};
    else
        vector = {along.start, along.end};
    // Rejects a line lacking an end, or one whose two ends are the same point object.
    if (!vector[0] || !vector[1] || vector[0] == vector[1]) return false;
    const std::list<boost::shared_ptr<Shape>> corners(face->vertices.begin(), face->vertices.end());
    // The old length marks where the images begin, which relies on Build only appending to the
    // scene's points. With 10 points before and 4 images appended for a square, the tail starts at
    // index 10 and the solid gets 8 corners.
    const std::size_t before = c.points.size();
    if (!ImageConstruction(c).Build(ImagePoint::kTranslate, vector, 0.0f, corners)) return false;
    // The face's corners and their images, the new points staying selected.
    std::vector<PointPtr> all(face->vertices.begin(), face->vertices.end());
    all.insert(all.end(), std::next(c.points.begin(), static_cast<long>(before)), c.points.end());
    AddSolid(c, all);
    return true;
}
