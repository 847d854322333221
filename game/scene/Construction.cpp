// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/Construction.h"

#include <iterator>

#include "geometry/ModelReach.h"
#include "geometry/Projection.h"
#include "scene/ConstructionKinds.h"
#include "scene/Container.h"
#include "scene/MarkBuilder.h"
#include "scene/SeeThroughRule.h"
#include "shapes/Face.h"
#include "shapes/Mark.h"
#include "shapes/FootOnLine.h"
#include "shapes/FootOnPlane.h"
#include "shapes/Polyhedron.h"
#include "shapes/Plane.h"
#include "shapes/Section.h"
#include "shapes/StraightLine.h"

namespace {
// Builds new shapes from the scene's selection lists, read in selection order, and hands them to
// the scene's Add methods, which also select them. Each command first checks that the selection
// offers enough parents and returns without adding anything when it does not. Built points go
// through AddWithinReach, which can turn one down by its model position; segments, faces, solids,
// sections, lines and planes are added directly. A shape gets its parents and its derived parts
// before it is added, so the scene's lists receive it complete.
constexpr std::size_t kFaceMinimum = 3;
constexpr std::size_t kSolidMinimum = 4;
}  // namespace

namespace {
using Selected = Container;
using Made = boost::shared_ptr<Point>;

// Each builder answers the new point, or nothing when the selection does
// not meet its requirement.
Made FootOnLineOf(const Selected& c) {
    if (c.selectedPoints.empty() || c.selectedLines.empty()) return Made();
    boost::shared_ptr<FootOnLine> foot(new FootOnLine());
    // Only the first point and the first segment count; anything selected after them is ignored.
    foot->Set(c.selectedPoints.front(), c.selectedLines.front());
    return foot;
}
Made FootOnPlaneOf(const Selected& c) {
    if (c.selectedPoints.empty() || c.selectedFaces.empty()) return Made();
    boost::shared_ptr<FootOnPlane> foot(new FootOnPlane());
    foot->Set(c.selectedPoints.front(), c.selectedFaces.front());
    return foot;
}
}  // namespace

int Construction::AddWithinReach(const boost::shared_ptr<Point>& point) {
    // Planes as a frame and a document's check take them: a face's plane
    // stands still between frames while the view turns its corners.
    scene_.UpdatePlanes();
    // A copy: Unrotate changes it in place, so the point itself keeps its position and the reach
    // is judged in model coordinates, however the view is turned.
    Point3D model = point->Position();
    Unrotate(model);
    // Tested before AddPoint, so a refused point enters neither the lists nor the selection and
    // nothing has to be undone.
    if (!WithinModelReach(model.x, model.y, model.z)) return kBuildBeyondReach;
    scene_.AddPoint(point);
    return kBuildDone;
}

int Construction::ConstructPoint(int kind) {
    const ConstructionKinds::Kind* row = ConstructionKinds::Find(kind);
    // An unknown kind and a selection that falls short both answer kBuildDone; only a point beyond
    // reach is reported to the caller.
    if (!row) return kBuildDone;
    if (const Made made = ConstructionKinds::Build(*row, scene_)) return AddWithinReach(made);
    return kBuildDone;
}

void Construction::ConstructLine() {
    Container& c = scene_;
    // Also protects std::next below, which must not step past the end of an empty list.
    if (c.selectedPoints.size() < 2) return;
    // AddLine leaves selectedPoints alone, so the chain walks it directly.
    const auto& chain = c.selectedPoints;
    // p and q walk one step apart, so n points give n - 1 segments: A, B, C give AB and BC, with
    // no closing CA.
    for (auto p = chain.begin(), q = std::next(chain.begin()); q != chain.end(); ++p, ++q) {
        boost::shared_ptr<CLine> line(new CLine());
        line->SetEndpoints(*p, *q);
        c.AddLine(line);
    }
}

void Construction::ConstructFace() {
    Container& c = scene_;
    if (c.selectedPoints.size() < kFaceMinimum) return;
    boost::shared_ptr<Face> face(new Face());
    for (const auto& point : c.selectedPoints) face->AddVertex(point);
    // Comes after the last AddVertex, so that the edges are built over the full ring of corners,
    // in selection order.
    face->BuildEdges();
    c.AddFace(face);
}

void Construction::CreatePolyhedron() {
    Container& c = scene_;
    if (c.selectedPoints.size() < kSolidMinimum) return;
    boost::shared_ptr<Polyhedron> solid(new Polyhedron());
    for (const auto& point : c.selectedPoints) solid->AddVertex(point);
    solid->BuildHull();
    // Runs after the hull is built and before the solid joins the scene, so the rule meets a scene
    // whose lists do not yet hold the new solid.
    SeeThroughRule::Apply(c, *solid);
    c.AddPolyhedron(solid);
}

// The first builder that yields a point settles the matter: with a point, a segment and a face
// selected the foot lands on the segment's line, and the face is not tried even if that foot is
// beyond reach.
int Construction::ConstructFoot() {
    // On the first segment's line; without a segment, on the first face's plane.
    for (auto build : {FootOnLineOf, FootOnPlaneOf})
        if (const Made made = build(scene_)) {
            // Leaves before the mark is made, so no right angle is added for a foot that is not in
            // the scene.
            if (AddWithinReach(made) != kBuildDone) return kBuildBeyondReach;
            // A textbook marks the right angle at every foot.
            scene_.AddMark(MarkBuilder(scene_).AtFoot(made));
            return kBuildDone;
        }
    return kBuildDone;
}

void Construction::ConstructSection() {
    Container& c = scene_;
    if (c.selectedPolyhedra.empty()) return;
    const boost::shared_ptr<Polyhedron> solid = c.selectedPolyhedra.front();
    boost::shared_ptr<Section> section(new Section());
    section->solid = solid;
    if (c.selectedPoints.size() >= kFaceMinimum) {
        auto end = c.selectedPoints.begin();
        // The range is half open, so exactly the first three points are copied; with five
        // selected, the last two play no part.
        std::advance(end, kFaceMinimum);
        section->planePoints.assign(c.selectedPoints.begin(), end);
    } else {
        // One or two selected points are ignored here. The first selected face that is not among
        // the solid's own gives the plane.
        for (const auto& face : c.selectedFaces)
            if (!Contains(solid->faces, face)) {
                section->planeFace = face;
                break;
            }
        if (!section->planeFace) return;
    }
    // Needs the solid and either planePoints or planeFace in place, so it comes after both
    // branches.
    section->Rebuild();
    c.AddFace(section);
}

void Construction::ConstructStraightLine(int kind) {
    Container& c = scene_;
    if (!StraightLine::ValidKind(kind)) return;
    boost::shared_ptr<Point> a, b;
    if (c.selectedPoints.size() >= 2) {
        a = c.selectedPoints.front();
        b = *std::next(c.selectedPoints.begin());
    } else {
        // Segments lacking an end and existing StraightLines are passed over; the first plain
        // segment left supplies both points.
        for (const auto& segment : c.selectedLines)
            if (segment->start && segment->end && !dynamic_cast<StraightLine*>(segment.get())) {
                a = segment->start;
                b = segment->end;
                break;
            }
    }
    // Two handles to one point give no direction, so no line is made.
    if (!a || !b || a == b) return;
    boost::shared_ptr<StraightLine> line(new StraightLine());
    line->Set(a, b, kind);
    c.AddLine(line);
}

namespace {
// A segment's or line's two points: a line's own, else the segment's ends.
bool PointsOf(const CLine& line, boost::shared_ptr<Point>& a, boost::shared_ptr<Point>& b) {
    // A StraightLine is defined by through1 and through2, so those are read instead of start and
    // end. On a false answer a and b may still have been written, so callers must not use them.
    if (const auto* straight = dynamic_cast<const StraightLine*>(&line)) {
        a = straight->through1;
        b = straight->through2;
    } else {
        a = line.start;
        b = line.end;
    }
    return a && b;
}
}  // namespace

// The cases are tried in a fixed order: three points, two lines, a line with a point, then a face.
// Two points and two segments therefore use the segments and ignore the points.
void Construction::ConstructPlane(const std::string& name) {
    Container& c = scene_;
    boost::shared_ptr<Point> p[3];
    auto take = [&](const auto& list) {
        auto it = list.begin();
        // Steps through three entries unchecked; both callers test for a size of at least 3 first.
        for (int k = 0; k < 3; ++k) p[k] = *it++;
    };
    boost::shared_ptr<Point> a, b;
    const bool oneLine = !c.selectedLines.empty() && PointsOf(*c.selectedLines.front(), a, b);
    if (c.selectedPoints.size() >= 3) {
        take(c.selectedPoints);
    } else if (oneLine && c.selectedLines.size() >= 2) {
        boost::shared_ptr<Point> d, e;
        if (!PointsOf(**std::next(c.selectedLines.begin()), d, e)) return;
        // A point of the second line that is not on the first one's points.
        p[0] = a;
        p[1] = b;
        // For AB and BC, d is B, which the first line already has, so e = C is taken and the plane
        // is ABC. For AB and DE, D serves.
        p[2] = (d == a || d == b) ? e : d;
    } else if (oneLine && !c.selectedPoints.empty()) {
        p[0] = a;
        p[1] = b;
        p[2] = c.selectedPoints.front();
    } else if (!c.selectedFaces.empty() && c.selectedFaces.front()->vertices.size() >= 3 &&
               !dynamic_cast<Plane*>(c.selectedFaces.front().get())) {
        take(c.selectedFaces.front()->vertices);
    } else {
        return;
    }
    // Catches a repeated point in any case above, such as segment AB selected together with its
    // own end A.
    if (p[0] == p[1] || p[1] == p[2] || p[0] == p[2]) return;
    boost::shared_ptr<Plane> plane(new Plane());
    // NextName looks at the faces before this plane is added, so the plane does not count among
    // them.
    plane->Set(p[0], p[1], p[2], name.empty() ? Plane::NextName(c.faces) : name);
    c.AddFace(plane);
}

int Construction::ConstructPointOnSegment(float t) {
    if (const Made made = ConstructionKinds::OnSegmentAt(scene_, t)) return AddWithinReach(made);
    return kBuildDone;
}
