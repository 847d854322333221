// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/Mark.h"

#include "draw/DC.h"
#include "geometry/Projection.h"
#include "shapes/Label.h"
#include "shapes/MarkArc.h"
#include "shapes/MarkRightAngle.h"
#include "shapes/MarkText.h"
#include "shapes/MarkTicks.h"
#include "shapes/Point.h"

boost::shared_ptr<Mark> Mark::Make(int kind) {
    switch (kind) {
        case kRightAngle: return boost::shared_ptr<Mark>(new MarkRightAngle());
        case kArc: return boost::shared_ptr<Mark>(new MarkArc());
        case kTicks: return boost::shared_ptr<Mark>(new MarkTicks());
        case kText: return boost::shared_ptr<Mark>(new MarkText());
        default: return boost::shared_ptr<Mark>();
    }
}

std::string Mark::Text() const { return text ? text->text : std::string(); }

void Mark::SetText(const std::string& value, float dx, float dy) {
    if (value.empty()) {
        text.reset();
        return;
    }
    if (!text) text.reset(new Label());
    text->text = value;
    text->PlaceAt(dx, dy);
}

void Mark::SetFreeText(const std::string& value) {
    SetText(value, 0.0f, 0.0f);
    if (text) text->Unplace();
}

void Mark::ForEachParent(const ShapeVisitor& visit) const {
    for (const auto& s : on) visit(s.get());
}

void Mark::ReleaseLinks() {
    Shape::ReleaseLinks();
    on.clear();
    text.reset();
}

Mark::~Mark() = default;

bool Mark::Shown() {
    if (!visible || IsUndefined()) return false;
    for (const auto& s : on)
        if (!s || !s->visible) return false;
    return true;
}

Point* Mark::PointAt(std::size_t k) const { return k < on.size() ? dynamic_cast<Point*>(on[k].get()) : nullptr; }

Mark::Pixel Mark::ToPixel(const Point3D& view) {
    const ViewState& v = ViewInForce();
    return Pixel{v.originX + v.unitX * view.y, v.originY - v.unitY * view.z};
}

void Mark::LineBetween(DC* dc, Pixel a, Pixel b, int colour) {
    // Through view coordinates, so the line counts for the label layout.
    const ViewState& v = ViewInForce();
    dc->MoveTo(0.0f, (a.x - v.originX) / v.unitX, (v.originY - a.y) / v.unitY);
    dc->LineTo(0.0f, (b.x - v.originX) / v.unitX, (v.originY - b.y) / v.unitY, colour);
}

void Mark::QueueTextAt(DC* dc, Pixel anchor, int colour) {
    if (!text || text->text.empty()) return;
    const ViewState& v = ViewInForce();
    dc->QueueLabel(text.get(), (anchor.x - v.originX) / v.unitX, (v.originY - anchor.y) / v.unitY, text->text, colour);
}
