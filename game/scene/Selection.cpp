#include "scene/Selection.h"

#include <cmath>

#include <boost/pointer_cast.hpp>

#include "scene/Container.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/Polyhedron.h"

namespace {
// Removes the first entry of the first listed shape hit; true if one was.
template <class T>
bool DeselectFirstHit(std::list<boost::shared_ptr<T>>& list, const Point3D& p, int mode) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->Pick(p, mode)) {
            (*it)->SetSelected(0);
            list.erase(it);
            return true;
        }
    }
    return false;
}

template <class T, class U>
void AppendUnlessPresent(std::list<boost::shared_ptr<T>>& list, const boost::shared_ptr<U>& h) {
    if (!Contains(list, h)) list.push_back(h);
}

// The selecting search through one kind list. A point part ends the search
// at once; segment and face parts are added (unchecked) and the search goes
// on; a hit answering `whole` selects the shape itself and ends the search
// with that code. 0 when nothing of the list was selected.
template <class T, class U>
int SelectFirstHit(Container& c, const std::list<boost::shared_ptr<T>>& kind,
                   std::list<boost::shared_ptr<U>>& selection, const Point3D& p, int whole) {
    const int mode = c.selType;
    for (const auto& s : kind) {
        const int hit = s->Pick(p, mode);
        if (hit == kHitPoint) {
            if (const auto q = boost::dynamic_pointer_cast<Point>(s->pickedPart)) {
                c.currentPoint = q;
                c.selectedPoints.push_back(q);
                return kHitPoint;
            }
        }
        if (hit == whole) {
            AppendUnlessPresent(selection, s);
            return whole;
        }
        if (hit == kHitSegment)
            if (const auto e = boost::dynamic_pointer_cast<CLine>(s->pickedPart)) c.selectedLines.push_back(e);
        if (hit == kHitFace)
            if (const auto g = boost::dynamic_pointer_cast<Face>(s->pickedPart)) c.selectedFaces.push_back(g);
    }
    return kNoHit;
}

// The first part a composite shape of `kind` reports as a segment in
// segment mode; true once one was appended, once a shape hit as a whole (a
// round solid) was appended to `wholes`, or once a shape that answers for
// itself (a button, which toggles inside its Pick) took the click.
template <class T>
bool SelectFirstEdge(Container& c, const std::list<boost::shared_ptr<T>>& kind, const Point3D& p, int& result,
                     std::list<boost::shared_ptr<T>>* wholes = nullptr) {
    for (const auto& s : kind) {
        const int hit = s->Pick(p, kPickSegments);
        if (hit == kNoHit) continue;
        if (hit == kHitSegment)
            if (const auto e = boost::dynamic_pointer_cast<CLine>(s->pickedPart)) {
                if (!Contains(c.selectedLines, e)) c.selectedLines.push_back(e);
                result = kHitSegment;
                return true;
            }
        if (hit == kHitWhole && wholes) {
            AppendUnlessPresent(*wholes, s);
            result = kHitWhole;
            return true;
        }
        result = kNoHit;
        return true;
    }
    return false;
}

template <class T, class U>
void RemoveEntries(std::list<boost::shared_ptr<T>>& list, const boost::shared_ptr<U>& h) {
    list.remove_if([&h](const boost::shared_ptr<T>& entry) { return entry.get() == h.get(); });
}

// Depth (view x, larger is nearer) of the face's plane at p's screen
// position, when p lies inside the face's outline; false otherwise or when
// the face is seen edge on.
bool DepthInside(Face& face, const Point3D& p, float& depth) {
    constexpr float kEdgeOn = 1e-6f;
    if (!face.visible || face.vertices.size() < 3 || face.edges.empty()) return false;
    face.UpdateSidePlanes();
    if (!face.InsidePolygon(p)) return false;
    auto it = face.vertices.begin();
    const Point3D p0 = (*it++)->Position();
    const Point3D p1 = (*it++)->Position();
    const Point3D p2 = (*it)->Position();
    const Point3D n = Cross(Subtract(p1, p0), Subtract(p2, p0));
    if (std::fabs(n.x) <= kEdgeOn * (std::fabs(n.y) + std::fabs(n.z))) return false;
    depth = p0.x - (n.y * (p.y - p0.y) + n.z * (p.z - p0.z)) / n.x;
    return true;
}

// Selects every shape of a kind list, in list order.
template <class T>
void SelectEvery(const std::list<boost::shared_ptr<T>>& kind, std::list<boost::shared_ptr<T>>& selection) {
    for (const auto& s : kind) {
        s->SetSelected(1);
        selection.push_back(s);
    }
}
}  // namespace

int Selection::DeselectHit(const Point3D& p) {
    const int mode = scene_.selType;
    return DeselectFirstHit(scene_.selectedPoints, p, mode) || DeselectFirstHit(scene_.selectedLines, p, mode) ||
           DeselectFirstHit(scene_.selectedFaces, p, mode) ||
           DeselectFirstHit(scene_.selectedPolyhedra, p, mode) ||
           DeselectFirstHit(scene_.selectedOthers, p, mode);
}

int Selection::Click(const Point3D& p) {
    Container& c = scene_;
    const int mode = c.selType;
    if (DeselectHit(p)) return 1;

    for (const auto& point : c.points) {
        if (point->Pick(p, mode)) {
            c.currentPoint = point;
            AppendUnlessPresent(c.selectedPoints, point);
            return 1;
        }
    }

    // Then segments, faces, solids and other shapes, each taken whole on its
    // own hit code, which is also the answer.
    int selected = SelectFirstHit(c, c.lines, c.selectedLines, p, kHitSegment);
    if (!selected) selected = SelectFirstHit(c, c.faces, c.selectedFaces, p, kHitFace);
    if (!selected) selected = SelectFirstHit(c, c.polyhedra, c.selectedPolyhedra, p, kHitWhole);
    if (!selected) selected = SelectFirstHit(c, c.otherShapes, c.selectedOthers, p, kHitWhole);
    return selected;
}

int Selection::ClickInOrder(const Point3D& p) {
    Container& c = scene_;
    if (DeselectFirstHit(c.selectedPoints, p, kPickSegments) || DeselectFirstHit(c.selectedLines, p, kPickSegments))
        return 1;
    for (const auto& point : c.points) {
        if (point->Pick(p, kPickSegments)) {
            c.currentPoint = point;
            AppendUnlessPresent(c.selectedPoints, point);
            return 1;
        }
    }
    for (const auto& line : c.lines) {
        if (line->Pick(p, kPickSegments)) {
            AppendUnlessPresent(c.selectedLines, line);
            return kHitSegment;
        }
    }
    int result = kNoHit;
    if (SelectFirstEdge(c, c.faces, p, result) || SelectFirstEdge(c, c.polyhedra, p, result)) return result;
    if (DeselectFirstHit(c.selectedOthers, p, kPickSegments)) return 1;
    if (SelectFirstEdge(c, c.otherShapes, p, result, &c.selectedOthers)) return result;
    return ToggleFrontFace(p);
}

int Selection::ToggleFrontFace(const Point3D& p) {
    Container& c = scene_;
    boost::shared_ptr<Face> front;
    boost::shared_ptr<Polyhedron> owner;
    float nearest = 0.0f;
    auto consider = [&](const boost::shared_ptr<Face>& face, const boost::shared_ptr<Polyhedron>& solid) {
        float depth = 0.0f;
        if (!DepthInside(*face, p, depth) || (front && depth <= nearest)) return;
        front = face;
        owner = solid;
        nearest = depth;
    };
    for (const auto& face : c.faces) consider(face, nullptr);
    for (const auto& solid : c.polyhedra)
        if (solid->visible)
            for (const auto& face : solid->faces) consider(face, solid);
    if (!front) return kNoHit;

    if (owner && Contains(c.selectedPolyhedra, owner)) {
        owner->SetSelected(0);
        RemoveEntries(c.selectedPolyhedra, owner);
        return 1;
    }
    if (Contains(c.selectedFaces, front)) {
        front->SetSelected(0);
        RemoveEntries(c.selectedFaces, front);
        if (!owner) return 1;
        owner->SetSelected(1);
        c.selectedPolyhedra.push_back(owner);
        return kHitWhole;
    }
    front->SetSelected(1);
    c.selectedFaces.push_back(front);
    return kHitFace;
}

void Selection::SelectAll() {
    Container& c = scene_;
    c.ClearSelected();
    if (!c.points.empty()) c.currentPoint = c.points.back();
    SelectEvery(c.points, c.selectedPoints);
    SelectEvery(c.lines, c.selectedLines);
    SelectEvery(c.faces, c.selectedFaces);
    SelectEvery(c.polyhedra, c.selectedPolyhedra);
    SelectEvery(c.otherShapes, c.selectedOthers);
}
