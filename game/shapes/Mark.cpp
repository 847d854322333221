// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/Mark.h"

#include "draw/DC.h"
#include "draw/LabelLayout.h"
#include "geometry/Projection.h"
#include "shapes/CLine.h"
#include "shapes/HiddenLines.h"
#include "shapes/Label.h"
#include "shapes/MarkArc.h"
#include "shapes/MarkRightAngle.h"
#include "shapes/MarkText.h"
#include "shapes/MarkTicks.h"
#include "shapes/Point.h"

namespace {
// An end of the hidden test's stretch: a view position held as given, no
// part of the figure's lists or documents.
class HeldPoint : public Point {
public:
    Point3D at;
    Point3D Position() override { return at; }
};

// The share of the test stretch that must lie behind for the mark to be
// hidden: its middle.
constexpr float kProbeMiddle = 0.5f;
// A mark lies on the faces it marks, where the hidden test counts a point
// as behind the face: its stretch is tried this far (view units) toward
// the viewer, so a mark on a face or edge in front is not hidden by the
// solid it belongs to.
constexpr float kTowardViewer = 0.01f;
}  // namespace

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
    if (probe_) probe_->ReleaseLinks();
    probe_.reset();
}

int Mark::Pick(Point3D position, int) {
    Drawing drawing;
    if (!Lay(1.0f, drawing)) return kNoHit;
    for (const Stroke& s : drawing.strokes)
        if (NearScreenStroke(position, Point3D(0.0f, s.y0, s.z0, 0.0f), Point3D(0.0f, s.y1, s.z1, 0.0f)))
            return kHitMark;
    if (!drawing.hasText || !text || !text->drawn) return kNoHit;
    // The box as the last frame showed it, in screen pixels.
    const Pixel at = ToPixel(position);
    const LabelLayout::Box box = LabelLayout::TextBox(text->text);
    const float left = drawing.textAt.x + text->shownX + box.left, top = drawing.textAt.y + text->shownY + box.top;
    const bool inside =
        at.x >= left && at.x <= left + (box.right - box.left) && at.y >= top && at.y <= top + (box.bottom - box.top);
    return inside ? kHitMark : kNoHit;
}

void Mark::HideBehind(const std::vector<Shape*>& occluders) {
    hidden_ = false;
    Drawing drawing;
    if (!Lay(1.0f, drawing) || !(Length(Subtract(drawing.probeTo, drawing.probeFrom)) > 0.0f)) return;
    if (!probe_) {
        probe_.reset(new CLine());
        probe_->SetEndpoints(boost::shared_ptr<Point>(new HeldPoint()), boost::shared_ptr<Point>(new HeldPoint()));
    }
    static_cast<HeldPoint&>(*probe_->start).at = Add(drawing.probeFrom, Scale(kDepthDirection, kTowardViewer));
    static_cast<HeldPoint&>(*probe_->end).at = Add(drawing.probeTo, Scale(kDepthDirection, kTowardViewer));
    probe_->visible = 1;
    probe_->ResetHiddenParts();
    for (Shape* occluder : occluders) probe_->ApplyOccluder(occluder);
    for (const HiddenInterval& part : probe_->hiddenParts)
        if (part.lo <= kProbeMiddle && kProbeMiddle <= part.hi) hidden_ = true;
}

void Mark::Draw(DC* dc, int selectionColour) {
    Drawing drawing;
    if (!Lay(static_cast<float>(dc->frameScale), drawing)) return;
    const int colour = DrawColour(selectionColour);
    const Stroke* last = nullptr;
    for (const Stroke& s : drawing.strokes) {
        // A stroke going on from the last one's end keeps the pen there.
        if (!last || last->y1 != s.y0 || last->z1 != s.z0) dc->MoveTo(0.0f, s.y0, s.z0);
        if (hidden_) dc->DashedLineTo(0.0f, s.y1, s.z1, colour);
        else dc->LineTo(0.0f, s.y1, s.z1, colour);
        last = &s;
    }
    BeforeText();
    if (!drawing.hasText || !text || text->text.empty()) return;
    const Pixel at = drawing.textAt;
    const ViewState& v = ViewInForce();
    dc->QueueLabel(text.get(), (at.x - v.originX) / v.unitX, (v.originY - at.y) / v.unitY, text->text, colour);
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

Mark::Stroke Mark::StrokeBetween(Pixel a, Pixel b) {
    // Through view coordinates, so the line counts for the label layout.
    const ViewState& v = ViewInForce();
    return Stroke{(a.x - v.originX) / v.unitX, (v.originY - a.y) / v.unitY, (b.x - v.originX) / v.unitX,
                  (v.originY - b.y) / v.unitY};
}
