// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/ImageConstruction.h"

#include <map>

#include "scene/Container.h"
#include "scene/SeeThroughRule.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/ImagePoint.h"
#include "shapes/Plane.h"
#include "shapes/Polyhedron.h"
#include "shapes/StraightLine.h"

namespace {
using PointPtr = boost::shared_ptr<Point>;
using Points = std::vector<PointPtr>;

// A segment's or line's two points: a line's own, else the segment's ends.
Points TwoPointsOf(const CLine& line) {
    // StraightLine is itself a CLine, so it is asked for first. It is defined by through1 and
    // through2, and a caller reading start and end instead would get the wrong pair.
    if (const auto* straight = dynamic_cast<const StraightLine*>(&line)) return {straight->through1, straight->through2};
    return {line.start, line.end};
}

// A plane's three points, or a face's first three corners.
Points ThreePointsOf(const Face& face) {
    // As with lines, the derived type is tried first, so a plane answers with its three defining
    // points and not with its corner list.
    if (const auto* plane = dynamic_cast<const Plane*>(&face)) return {plane->through[0], plane->through[1], plane->through[2]};
    Points out;
    for (const auto& v : face.vertices)
        if (out.size() < 3) out.push_back(v);
    // A face with fewer than three corners gives a shorter list, which AllSet then refuses by its
    // count.
    return out;
}

// The count must match exactly and no handle may be null. A two-corner face asked for three points
// fails here, as does an empty selection, which leaves the list empty.
bool AllSet(const Points& points, std::size_t count) {
    if (points.size() != count) return false;
    for (const auto& p : points)
        if (!p) return false;
    return true;
}

// Compares by address, so the shape that gives the transformation is not mapped by itself. The
// handles are copied as Shape handles and share ownership with the selection.
template <class T>
void AllBut(const std::list<boost::shared_ptr<T>>& list, const Shape* except, std::list<boost::shared_ptr<Shape>>& out) {
    for (const auto& s : list)
        if (s.get() != except) out.push_back(s);
}
}  // namespace

// The number of points the kind needs picks the list that gives the transformation: one point, two
// points of a line, or three of a face. With points P, Q, R selected and a one-point kind, R gives
// it and P and Q are mapped.
bool ImageConstruction::BuildFromSelection(int kind, float amount) {
    Container& c = scene_;
    if (!ImagePoint::ValidKind(kind)) return false;
    Points about;
    const Shape* giver = nullptr;
    const std::size_t n = ImagePoint::PointsOf(kind);
    if (n == 1 && !c.selectedPoints.empty()) {
        about = {c.selectedPoints.back()};
        giver = c.selectedPoints.back().get();
    } else if (n == 2 && !c.selectedLines.empty()) {
        about = TwoPointsOf(*c.selectedLines.back());
        giver = c.selectedLines.back().get();
    } else if (n == 3 && !c.selectedFaces.empty()) {
        about = ThreePointsOf(*c.selectedFaces.back());
        giver = c.selectedFaces.back().get();
    }
    if (!AllSet(about, n)) return false;
    // A separate list is needed because Build clears the selection before it adds the images.
    std::list<boost::shared_ptr<Shape>> sources;
    AllBut(c.selectedPoints, giver, sources);
    AllBut(c.selectedLines, giver, sources);
    AllBut(c.selectedFaces, giver, sources);
    AllBut(c.selectedPolyhedra, giver, sources);
    return Build(kind, about, amount, sources);
}

// Works in two stages. The first makes the image shapes without touching the scene, so a false
// answer leaves scene and selection as they were; the second clears the selection and adds them.
bool ImageConstruction::Build(int kind, const Points& about, float amount,
                              const std::list<boost::shared_ptr<Shape>>& sources) {
    Container& c = scene_;
    if (!ImagePoint::ValidKind(kind) || !AllSet(about, ImagePoint::PointsOf(kind))) return false;
    // Keyed by the source point's address. Segments AB and BC therefore share one image of B and
    // stay joined, and B gets a single entry in made.
    std::map<const Point*, PointPtr> images;
    std::vector<PointPtr> made;  // in the order first needed
    const auto image = [&](const PointPtr& p) -> PointPtr {
        if (!p) return PointPtr();
        // The lookup inserts an empty slot for a new point. References into a std::map survive
        // later insertions, so the slot can be filled below.
        PointPtr& slot = images[p.get()];
        if (slot) return slot;
        boost::shared_ptr<ImagePoint> q(new ImagePoint());
        q->kind = kind;
        q->source = p;
        q->about = about;
        q->amount = amount;
        slot = q;
        made.push_back(q);
        return slot;
    };
    const auto images_of = [&](const std::list<PointPtr>& points) {
        std::list<PointPtr> out;
        for (const auto& p : points) out.push_back(image(p));
        return out;
    };
    std::vector<boost::shared_ptr<CLine>> lines;
    std::vector<boost::shared_ptr<Face>> faces;
    std::vector<boost::shared_ptr<Polyhedron>> solids;
    // The order of the casts matters: StraightLine comes before CLine and Plane before Face, since
    // the base cast would also succeed and lose the through points.
    for (const auto& s : sources) {
        if (const auto p = boost::dynamic_pointer_cast<Point>(s)) {
            image(p);
        } else if (const auto straight = boost::dynamic_pointer_cast<StraightLine>(s)) {
            boost::shared_ptr<StraightLine> line(new StraightLine());
            line->Set(image(straight->through1), image(straight->through2), straight->kind);
            lines.push_back(line);
        } else if (const auto segment = boost::dynamic_pointer_cast<CLine>(s)) {
            // Skipped before image() is called, so a segment lacking an end leaves no stray image
            // point in made.
            if (!segment->start || !segment->end) continue;
            boost::shared_ptr<CLine> line(new CLine());
            line->SetEndpoints(image(segment->start), image(segment->end));
            lines.push_back(line);
        } else if (const auto plane = boost::dynamic_pointer_cast<Plane>(s)) {
            boost::shared_ptr<Plane> p(new Plane());
            // The name waits for the adding stage, where it is chosen against the scene's faces.
            p->Set(image(plane->through[0]), image(plane->through[1]), image(plane->through[2]), std::string());
            faces.push_back(p);
        } else if (const auto face = boost::dynamic_pointer_cast<Face>(s)) {
            if (face->vertices.size() < 3) continue;
            boost::shared_ptr<Face> f(new Face());
            // The images are added in the order of the source's corners, which keeps the outline's
            // sequence.
            for (const auto& v : images_of(face->vertices)) f->AddVertex(v);
            faces.push_back(f);
        } else if (const auto solid = boost::dynamic_pointer_cast<Polyhedron>(s)) {
            boost::shared_ptr<Polyhedron> p(new Polyhedron());
            for (const auto& v : images_of(solid->vertices)) p->AddVertex(v);
            solids.push_back(p);
        }
    }
    if (made.empty()) return false;
    c.ClearSelected();
    // The points first, so what is built on them finds their positions.
    for (const auto& p : made) c.AddPoint(p);
    for (const auto& l : lines) c.AddLine(l);
    // A plane is named just before it is added, so the next one is named with this one already
    // handed to the scene. Other faces get their edges built from the image corners instead.
    for (const auto& f : faces) {
        if (auto* plane = dynamic_cast<Plane*>(f.get()))
            plane->Set(plane->through[0], plane->through[1], plane->through[2], Plane::NextName(c.faces));
        else
            f->BuildEdges();
        c.AddFace(f);
    }
    for (const auto& s : solids) {
        // The hull comes first, so that the see-through rule and the scene both receive a solid
        // that already has it.
        s->BuildHull();
        SeeThroughRule::Apply(c, *s);
        c.AddPolyhedron(s);
    }
    return true;
}
