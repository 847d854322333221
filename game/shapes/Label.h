// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name text of a point, drawn beside the point's window position (the
// drawing context places it up and to the right of the marker).
// The point owns its label; the label refers back to its point without
// owning it, so the pair is freed with the point. A label anchored at a
// point of its own (SetPosition) owns that point.
#include <cstddef>
#include <cstdint>
#include <string>

#include <boost/weak_ptr.hpp>

#include "shapes/Shape.h"

class Point;

class Label : public Shape {
public:
    boost::weak_ptr<Point> anchor;
    boost::shared_ptr<Point> ownAnchor;  // set only when the label made its anchor
    std::string text;                    // bytes passed to the renderer unchanged
    // A place the user dragged the label to: its box's top-left corner this
    // many pixels (at export scale 1) right of and below its point. Unset,
    // the label takes the free place the frame finds for it.
    bool placed = false;
    float offsetX = 0.0f, offsetY = 0.0f;
    // The farthest a dragged label may sit from its point, in pixels.
    static constexpr float kMostOffset = 200.0f;

    Label() = default;
    Label(const boost::shared_ptr<Point>& point, const std::string& name);

    // Answers for its anchor; 0 when hidden or unanchored.
    int Pick(Point3D position, int mode) override;
    void SetGeometry(Point3D* records, int count) override;  // SetPosition(records[0])
    // Drawn whether visible or not, in its own colour unless itself selected.
    void Draw(DC* dc, int selectionColour) override;
    void ForEachParent(const ShapeVisitor& visit) const override;  // the anchor, when set
    void ReleaseLinks() override;
    ~Label() override;
    virtual void SetText(const std::string& newText);
    // The anchor becomes a new free point at these model coordinates.
    virtual void SetPosition(float x, float y, float z, float w);

    // Keeps the label at this offset (clamped to kMostOffset), or, with
    // placed false, lets the frame place it again.
    void PlaceAt(float dx, float dy);
    void Unplace() { placed = false; }
    // Told by the frame's layout where it put the label: its top-left
    // offset from the point in pixels at scale 1.
    void Shown(float dx, float dy) {
        shownX = dx;
        shownY = dy;
        drawn = true;
    }
    // Told that the frame left it out (a crowd of labels).
    void NotShown() { drawn = false; }
    float shownX = 0.0f, shownY = 0.0f;
    bool drawn = false;  // the last frame that placed it drew it
    // While the user drags the label: drawn at this offset, not yet kept.
    bool dragging = false;
    float dragX = 0.0f, dragY = 0.0f;

    boost::shared_ptr<Point> Anchor() const { return anchor.lock(); }

    // The text as drawn: digits ending a name are lowered, so "A1" shows as
    // "A₁" and "P12" as "P₁₂". A text of digits only is drawn as it is.
    static std::string ShownText(const std::string& text);
    // ShownText(text), made again only when `text` changed since the last
    // call: a large figure draws thousands of names every frame.
    const std::string& ShownName() const;
    // Whether `s` is the string ShownName() returned last (not compared).
    bool IsShownName(const std::string& s) const { return &s == &shownName_; }

    // A number no other shown name of any label had: changes whenever
    // ShownName() does (0 before the first).
    std::uint64_t ShownRevision() const { return shownRevision_; }

    // Which frame of a label layout asked for this label, and its place in
    // that frame's requests; the box of its shown name as made for
    // layoutBoxRevision (see LabelLayout::AddLabel).
    std::uint64_t layoutFrame = 0;
    std::size_t layoutRequest = 0;
    float layoutBox[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    std::uint64_t layoutBoxRevision = 0;

private:
    mutable std::string shownFrom_;  // the text ShownName last saw
    mutable std::string shownName_;
    mutable std::uint64_t shownRevision_ = 0;  // 0: not made yet
};

using LabelPtr = boost::shared_ptr<Label>;
