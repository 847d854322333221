// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/Label.h"

#include <algorithm>
#include <atomic>

#include "draw/DC.h"
#include "shapes/PointNormal.h"

namespace {
// Shown names made by every label, so that each has a number of its own.
std::atomic<std::uint64_t> shownNamesMade{0};
}  // namespace

Label::Label(const boost::shared_ptr<Point>& point, const std::string& name)
    : anchor(point), text(name) {}

int Label::Pick(Point3D position, int mode) {
    const boost::shared_ptr<Point> point = Anchor();
    if (!visible || !point) return kNoHit;
    return point->Pick(position, mode);
}

// The count is ignored, so the caller must pass at least one record; only the first is read.
void Label::SetGeometry(Point3D* records, int) {
    SetPosition(records[0].x, records[0].y, records[0].z, records[0].w);
}

void Label::Draw(DC* dc, int selectionColour) {
    const int colour = DrawColour(selectionColour);
    const boost::shared_ptr<Point> point = Anchor();
    if (!point || point->IsUndefined()) return;
    const Point3D p = point->Position();
    dc->QueueLabel(this, p.y, p.z, ShownName(), colour);
}

std::string Label::ShownText(const std::string& name) {
    // Scans back from the end, so only the trailing run of digits is lowered: "A1B2" stops with
    // digits at 3 and keeps its inner 1.
    std::size_t digits = name.size();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
    if (digits == 0 || digits == name.size()) return name;
    // U+2080 … U+2089, SUBSCRIPT ZERO … NINE, in UTF-8.
    static const char kSubscriptLead[] = "\xE2\x82";
    // Adding the digit's value gives the last UTF-8 byte: '2' becomes 0x82, after the two lead
    // bytes.
    constexpr unsigned char kSubscriptZero = 0x80;
    std::string shown = name.substr(0, digits);
    for (std::size_t i = digits; i < name.size(); ++i) {
        shown += kSubscriptLead;
        shown += static_cast<char>(kSubscriptZero + (name[i] - '0'));
    }
    return shown;
}

const std::string& Label::ShownName() const {
    // The revision test matters for an empty text: it equals the fresh shownFrom_, so comparison
    // alone would leave the revision at 0.
    if (shownRevision_ == 0 || shownFrom_ != text) {
        shownFrom_ = text;
        shownName_ = ShownText(text);
        shownRevision_ = ++shownNamesMade;
    }
    return shownName_;
}

void Label::ForEachParent(const ShapeVisitor& visit) const {
    if (const boost::shared_ptr<Point> point = Anchor()) visit(point.get());
}

void Label::ReleaseLinks() {
    Shape::ReleaseLinks();
    anchor.reset();
    ownAnchor.reset();
}

Label::~Label() = default;

void Label::PlaceAt(float dx, float dy) {
    // Each axis is clamped separately: (300, -50) is kept as (200, -50).
    const auto clamp = [](float v) { return std::max(-kMostOffset, std::min(kMostOffset, v)); };
    placed = true;
    offsetX = clamp(dx);
    offsetY = clamp(dy);
}

void Label::SetText(const std::string& newText) { text = newText; }

void Label::SetPosition(float x, float y, float z, float w) {
    // The anchor is a weak reference, so ownAnchor has to hold the new point; otherwise it would
    // be freed at once and Anchor() would return null.
    ownAnchor.reset(new PointNormal(Point3D(x, y, z, w)));
    anchor = ownAnchor;
}
