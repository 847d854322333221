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

    // A point part ends the search at once; segment and face parts are
    // added (unchecked) and the search goes on.
    auto takePointPart = [&c](Shape& s) {
        const auto q = boost::dynamic_pointer_cast<Point>(s.pickedPart);
        if (!q) return false;
        c.currentPoint = q;
        c.selectedPoints.push_back(q);
        return true;
    };
    auto takeSegmentPart = [&c](Shape& s) {
        if (const auto e = boost::dynamic_pointer_cast<CLine>(s.pickedPart)) c.selectedLines.push_back(e);
    };
    auto takeFacePart = [&c](Shape& s) {
        if (const auto g = boost::dynamic_pointer_cast<Face>(s.pickedPart)) c.selectedFaces.push_back(g);
    };

    for (const auto& line : c.lines) {
        const int hit = line->Pick(p, mode);
        if (hit == kHitPoint && takePointPart(*line)) return 1;
        if (hit == kHitSegment) {
            AppendUnlessPresent(c.selectedLines, line);
            return 2;
        }
    }
    for (const auto& face : c.faces) {
        const int hit = face->Pick(p, mode);
        if (hit == kHitPoint && takePointPart(*face)) return 1;
        if (hit == kHitSegment) takeSegmentPart(*face);
        if (hit == kHitFace) {
            AppendUnlessPresent(c.selectedFaces, face);
            return 3;
        }
    }
    for (const auto& solid : c.polyhedra) {
        const int hit = solid->Pick(p, mode);
        if (hit == kHitPoint && takePointPart(*solid)) return 1;
        if (hit == kHitSegment) takeSegmentPart(*solid);
        if (hit == kHitFace) takeFacePart(*solid);
        if (hit == kHitWhole) {
            AppendUnlessPresent(c.selectedPolyhedra, solid);
            return 4;
        }
    }
    for (const auto& other : c.otherShapes) {
        const int hit = other->Pick(p, mode);
        if (hit == kHitPoint && takePointPart(*other)) return 1;
        if (hit == kHitSegment) takeSegmentPart(*other);
        if (hit == kHitFace) takeFacePart(*other);
        if (hit == kHitWhole) {
            AppendUnlessPresent(c.selectedOthers, other);
            return 4;
        }
    }
    return 0;
}

void Selection::SelectAll() {
    Container& c = scene_;
    c.ClearSelected();
    for (const auto& point : c.points) {
        c.currentPoint = point;
        point->SetSelected(1);
        c.selectedPoints.push_back(point);
    }
    for (const auto& line : c.lines) {
        line->SetSelected(1);
        c.selectedLines.push_back(line);
    }
    for (const auto& face : c.faces) {
        face->SetSelected(1);
        c.selectedFaces.push_back(face);
    }
    for (const auto& solid : c.polyhedra) {
        solid->SetSelected(1);
        c.selectedPolyhedra.push_back(solid);
    }
    for (const auto& other : c.otherShapes) {
        other->SetSelected(1);
        c.selectedOthers.push_back(other);
    }
}
