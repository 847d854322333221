#include "scene/Selection.h"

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
