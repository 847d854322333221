// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/MarkText.h"

#include "draw/DC.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/Label.h"
#include "shapes/Point.h"

// Checks and places a mark that consists of text alone, anchored at the centre of what it is put
// on. Lay runs for each pick, hidden test and draw: it requires Fits and Shown, then asks Anchor
// for a view position and turns it into window pixels. The anchor is worked out afresh each time,
// so the text follows its parents.
bool MarkText::Fits() const {
    if (on.empty() || count != 0 || !text || text->text.empty()) return false;
    if (on.size() > 1) {
        for (std::size_t k = 0; k < on.size(); ++k)
            if (!PointAt(k)) return false;
        return true;
    }
    const Shape* s = on[0].get();
    return dynamic_cast<const Point*>(s) || dynamic_cast<const CLine*>(s) || dynamic_cast<const Face*>(s);
}

bool MarkText::Anchor(Point3D& view) const {
    if (on.empty()) return false;
    if (on.size() > 1) {
        Point3D sum(0, 0, 0, 0);
        for (std::size_t k = 0; k < on.size(); ++k) {
            Point* p = PointAt(k);
            if (!p) return false;
            sum = Add(sum, p->Position());
        }
        // The plain mean of the corners, not an area centroid: corners at y = 0, 0 and 6 give y =
        // 2.
        view = Scale(sum, 1.0f / static_cast<float>(on.size()));
        return true;
    }
    Shape* s = on[0].get();
    if (auto* p = dynamic_cast<Point*>(s)) {
        view = p->Position();
        return true;
    }
    if (auto* line = dynamic_cast<CLine*>(s)) {
        if (!line->start || !line->end) return false;
        view = Scale(Add(line->start->Position(), line->end->Position()), 0.5f);
        return true;
    }
    if (auto* face = dynamic_cast<Face*>(s)) {
        if (face->vertices.empty()) return false;
        Point3D sum(0, 0, 0, 0);
        for (const auto& v : face->vertices) sum = Add(sum, v->Position());
        view = Scale(sum, 1.0f / static_cast<float>(face->vertices.size()));
        return true;
    }
    return false;
}

bool MarkText::Lay(float, Drawing& out) {
    if (!Fits() || !Shown()) return false;
    Point3D at;
    if (!Anchor(at)) return false;
    // No strokes or probe ends are set, so HideBehind finds a stretch of zero length and leaves
    // the mark unhidden.
    out.hasText = true;
    out.textAt = ToPixel(at);
    return true;
}
