// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/Selection.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_set>
#include <utility>
#include <vector>

#include <boost/pointer_cast.hpp>

#include "scene/Container.h"
#include "scene/PickIndex.h"
#include "shapes/CCoordinate.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/Mark.h"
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

namespace {
// The selected flags a hit test may set, put back when the keeper goes:
// building the stack asks every shape under the cursor, but only the one
// selected may show it.
class FlagKeeper {
public:
    template <class List>
    void Keep(const List& shapes) {
        for (const auto& s : shapes)
            if (s) kept_.emplace_back(s.get(), s->selected);
    }
    ~FlagKeeper() {
        for (const auto& [shape, flag] : kept_) shape->selected = flag;
    }

private:
    std::vector<std::pair<Shape*, unsigned char>> kept_;
};

void Push(ClickCycle& stack, const boost::shared_ptr<Shape>& shape, int kind) {
    stack.stack.push_back(shape);
    stack.kinds.push_back(kind);
}

// True when the stack already holds a segment between the same two points
// (a face's edge over one of the scene's segments is one line to a user).
bool HasSegmentBetween(const ClickCycle& stack, const CLine& line) {
    for (std::size_t i = 0; i < stack.stack.size(); ++i) {
        if (stack.kinds[i] != kHitSegment) continue;
        const auto other = boost::static_pointer_cast<CLine>(stack.stack[i].lock());
        if (other && ((other->start == line.start && other->end == line.end) ||
                      (other->start == line.end && other->end == line.start)))
            return true;
    }
    return false;
}

// The edge a face or solid reports under the cursor in segment mode.
template <class T>
void StackEdges(const std::list<boost::shared_ptr<T>>& kind, const Point3D& p, ClickCycle& stack) {
    for (const auto& s : kind) {
        if (s->Pick(p, kPickSegments) != kHitSegment) continue;
        const auto edge = boost::dynamic_pointer_cast<CLine>(s->pickedPart);
        if (edge && !HasSegmentBetween(stack, *edge)) Push(stack, edge, kHitSegment);
    }
}

bool SameShapes(const ClickCycle& a, const ClickCycle& b) {
    if (a.stack.size() != b.stack.size()) return false;
    for (std::size_t i = 0; i < a.stack.size(); ++i) {
        const auto shape = a.stack[i].lock();
        if (!shape || shape != b.stack[i].lock()) return false;
    }
    return true;
}

// Adds a shape of the stack to the selection list of its kind, or takes
// it out; `on` tells which.
void SetInSelection(Container& c, const boost::shared_ptr<Shape>& shape, int kind, bool on) {
    auto apply = [&](auto& selection, const auto& typed) {
        typed->SetSelected(on ? 1 : 0);
        if (on) AppendUnlessPresent(selection, typed);
        else RemoveEntries(selection, typed);
    };
    switch (kind) {
        case kHitPoint: {
            const auto point = boost::static_pointer_cast<Point>(shape);
            apply(c.selectedPoints, point);
            if (on) c.currentPoint = point;
            break;
        }
        case kHitSegment: apply(c.selectedLines, boost::static_pointer_cast<CLine>(shape)); break;
        case kHitFace: apply(c.selectedFaces, boost::static_pointer_cast<Face>(shape)); break;
        case kHitMark: apply(c.selectedMarks, boost::static_pointer_cast<Mark>(shape)); break;
        default: apply(c.selectedPolyhedra, boost::static_pointer_cast<Polyhedron>(shape)); break;
    }
}

bool InSelection(const Container& c, const boost::shared_ptr<Shape>& shape, int kind) {
    switch (kind) {
        case kHitPoint: return Contains(c.selectedPoints, shape);
        case kHitSegment: return Contains(c.selectedLines, shape);
        case kHitFace: return Contains(c.selectedFaces, shape);
        case kHitMark: return Contains(c.selectedMarks, shape);
        default: return Contains(c.selectedPolyhedra, shape);
    }
}
}  // namespace

int Selection::ClickInOrder(const Point3D& p, const PickIndex* index) {
    Container& c = scene_;
    ClickCycle now;
    {
        // The points and segments near the click, or all of them.
        std::vector<boost::shared_ptr<Point>> nearPoints;
        std::vector<boost::shared_ptr<CLine>> nearLines;
        const bool indexed = index && index->PointsNear(p, kPointPickTolerance, kPointPickTolerance, nearPoints) &&
                             index->LinesAt(p, nearLines);
        FlagKeeper keeper;
        if (indexed) {
            keeper.Keep(nearPoints);
            keeper.Keep(nearLines);
        } else {
            keeper.Keep(c.points);
            keeper.Keep(c.lines);
        }
        for (const auto& face : c.faces) keeper.Keep(face->edges);
        for (const auto& solid : c.polyhedra) keeper.Keep(solid->edges);
        if (c.axes) keeper.Keep(c.axes->axisLines);
        // Marks first, the last drawn (on top) first: their strokes are thin
        // and sit within a point's reach, so a click right on one means it.
        for (auto it = c.marks.rbegin(); it != c.marks.rend(); ++it)
            if ((*it)->Pick(p, kPickSegments) == kHitMark) Push(now, *it, kHitMark);
        auto stackPoints = [&](const auto& points) {
            for (const auto& point : points)
                if (point->Pick(p, kPickSegments)) Push(now, point, kHitPoint);
        };
        auto stackLines = [&](const auto& lines) {
            for (const auto& line : lines)
                if (line->Pick(p, kPickSegments)) Push(now, line, kHitSegment);
        };
        if (indexed) {
            stackPoints(nearPoints);
            stackLines(nearLines);
        } else {
            stackPoints(c.points);
            stackLines(c.lines);
        }
        StackEdges(c.faces, p, now);
        StackEdges(c.polyhedra, p, now);
        if (c.axes && Contains(c.otherShapes, c.axes)) StackEdges(std::list<boost::shared_ptr<CCoordinate>>{c.axes}, p, now);
    }
    if (now.stack.empty()) {
        // Buttons toggle inside their Pick; the axes give a segment.
        int result = 1;
        if (DeselectFirstHit(c.selectedOthers, p, kPickSegments) || SelectFirstEdge(c, c.otherShapes, p, result, &c.selectedOthers)) {
            c.clickCycle = ClickCycle();
            return result;
        }
    }
    StackFaces(p, now);
    if (now.stack.empty()) {
        c.clickCycle = ClickCycle();
        return kNoHit;
    }

    ClickCycle& last = c.clickCycle;
    // The cycle goes on while the same shapes are under the cursor and the
    // one it stands at is as the last click left it.
    const bool goesOn = last.active && SameShapes(last, now) &&
                        InSelection(c, now.stack[last.at].lock(), now.kinds[last.at]) == last.holding;
    std::size_t next = 0;
    if (goesOn) {
        if (last.holding) SetInSelection(c, now.stack[last.at].lock(), now.kinds[last.at], false);
        next = last.at + 1;
        // What was selected before the cycle came to it stays, passed over.
        while (next < now.stack.size() && InSelection(c, now.stack[next].lock(), now.kinds[next])) ++next;
    } else if (InSelection(c, now.stack.front().lock(), now.kinds.front())) {
        // A selected shape is taken back; the next click goes on after it.
        SetInSelection(c, now.stack.front().lock(), now.kinds.front(), false);
        now.active = true;
        last = now;
        return 1;
    }
    now.active = next < now.stack.size();
    now.holding = now.active;
    now.at = now.active ? next : 0;
    last = now;
    if (!now.holding) return 1;
    SetInSelection(c, now.stack[next].lock(), now.kinds[next], true);
    return now.kinds[next] == kHitPoint ? 1 : now.kinds[next];
}

void Selection::StackFaces(const Point3D& p, ClickCycle& stack) {
    Container& c = scene_;
    struct Hit {
        float depth;
        boost::shared_ptr<Face> face;
        boost::shared_ptr<Polyhedron> solid;
    };
    std::vector<Hit> hits;
    auto consider = [&](const boost::shared_ptr<Face>& face, const boost::shared_ptr<Polyhedron>& solid) {
        float depth = 0.0f;
        if (DepthInside(*face, p, depth)) hits.push_back(Hit{depth, face, solid});
    };
    for (const auto& face : c.faces) consider(face, nullptr);
    for (const auto& solid : c.polyhedra)
        if (solid->visible)
            for (const auto& face : solid->faces) consider(face, solid);
    // Nearest first (larger depth is nearer); equal depths keep list order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });
    for (const Hit& hit : hits) Push(stack, hit.face, kHitFace);
    for (const Hit& hit : hits) {
        if (!hit.solid) continue;
        bool stacked = false;
        for (std::size_t i = 0; i < stack.stack.size() && !stacked; ++i)
            stacked = stack.kinds[i] == kHitWhole && stack.stack[i].lock() == hit.solid;
        if (!stacked) Push(stack, hit.solid, kHitWhole);
    }
}

int Selection::SelectOnlyAdded(std::size_t tally) {
    Container& c = scene_;
    if (c.allShapes.size() <= tally) return 0;
    std::unordered_set<const Shape*> added;
    for (auto it = c.allShapes.rbegin(); added.size() < c.allShapes.size() - tally; ++it) added.insert(it->get());
    c.ClearSelected();
    // New shapes are at the ends of their lists.
    auto reselect = [&added](const auto& kind, auto& selection) {
        auto from = kind.end();
        while (from != kind.begin() && added.count(std::prev(from)->get())) --from;
        for (auto it = from; it != kind.end(); ++it) {
            (*it)->SetSelected(1);
            selection.push_back(*it);
        }
        return static_cast<int>(std::distance(from, kind.end()));
    };
    const int points = reselect(c.points, c.selectedPoints);
    reselect(c.lines, c.selectedLines);
    reselect(c.faces, c.selectedFaces);
    reselect(c.polyhedra, c.selectedPolyhedra);
    reselect(c.otherShapes, c.selectedOthers);
    if (points > 0) c.currentPoint = c.selectedPoints.back();
    return points;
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
    SelectEvery(c.marks, c.selectedMarks);
}
