// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A textbook mark drawn on the figure: a right-angle mark, an angle arc,
// equal-length ticks or a free text. A mark follows the shapes it is put on
// (its parents, in the order its kind gives them roles) and draws nothing
// while one of them is undefined or hidden. Its size is fixed in pixels at
// export scale 1, so it looks the same on screen and in every file. Where
// a face or solid stands in front of it, its strokes are dashed as a hidden
// line is (a text never is). The scene keeps marks in a list of their own,
// outside the kind lists, and documents hold them in a record after the
// appearance record.
#include <string>
#include <vector>

#include "shapes/Shape.h"

class CLine;
class Label;
class Point;

class Mark : public Shape {
public:
    // The kinds, as documents and the facade (GameApi's MarkKind) number them.
    enum Kind { kRightAngle = 1, kArc = 2, kTicks = 3, kText = 4 };

    // The shapes it is put on, in the roles of its kind.
    std::vector<ShapePtr> on;
    // Ticks: how many strokes; an arc: 1 when it shows the measured value.
    int count = 0;
    // A free text's text or an arc's letter; drawn through this label,
    // which keeps a text's offset from its anchor (pixels at scale 1).
    boost::shared_ptr<Label> text;

    virtual Kind MarkKind() const = 0;
    // A mark of the kind, or null for an unknown kind.
    static boost::shared_ptr<Mark> Make(int kind);
    // True when `on`, `count` and the text suit the kind (the reader's check).
    virtual bool Fits() const = 0;
    // The label's text, empty without one.
    std::string Text() const;
    // Gives the mark a text label with the offset (dx, dy) of its top-left
    // corner from the anchor; an empty text removes it.
    void SetText(const std::string& value, float dx, float dy);
    // A text label that the frame places clear of the lines until dragged.
    void SetFreeText(const std::string& value);

    void ForEachParent(const ShapeVisitor& visit) const override;  // `on`, in order
    // kHitMark when the position (view y, z) lies near one of its strokes as
    // the screen draws them, or inside its text's box as last shown; in
    // every mode. Never while it draws nothing.
    int Pick(Point3D position, int mode) override;
    void Draw(DC* dc, int selectionColour) override;
    // Settles, for the frame about to draw it, whether the place the mark
    // stands for (a right angle's square, an arc's corner, the ticks'
    // stretch of the segment) lies behind one of the occluders (defined
    // faces, solids and round solids that hide lines; planes and settled
    // for this frame): its strokes are then dashed.
    void HideBehind(const std::vector<Shape*>& occluders) override;
    bool Hidden() const { return hidden_; }
    int RotateAbout(CLine*, int) override { return 0; }
    void ReleaseLinks() override;
    ~Mark() override;

    // Pixels at scale 1 of the marks' strokes.
    static constexpr float kRightAngleSide = 9.0f;
    static constexpr float kArcRadius = 14.0f;
    static constexpr float kTickLength = 8.0f;
    static constexpr float kTickGap = 3.0f;
    static constexpr int kMostTicks = 3;
    // A mark never takes more than this share of a leg's length.
    static constexpr float kMostOfLeg = 0.4f;

protected:
    // Window pixels at the frame's scale of a view position.
    struct Pixel {
        float x, y;
    };
    // A stroke in view coordinates (y right, z up; the depth is unused).
    struct Stroke {
        float y0, z0, y1, z1;
    };
    // What a mark draws at a scale (window pixels per screen pixel): its
    // strokes, where its text goes (when it has one to show) and the
    // stretch in view space that stands for it in the hidden test (none
    // when from == to).
    struct Drawing {
        std::vector<Stroke> strokes;
        bool hasText = false;
        Pixel textAt{0.0f, 0.0f};
        Point3D probeFrom{0.0f, 0.0f, 0.0f, 0.0f}, probeTo{0.0f, 0.0f, 0.0f, 0.0f};
    };
    // Fills `out` for the frame's projection; false when the mark draws
    // nothing (it does not fit, a parent is hidden or undefined, a leg has
    // no length on the picture).
    virtual bool Lay(float scale, Drawing& out) = 0;
    // Before the text is queued: an arc showing its value writes it.
    virtual void BeforeText() {}

    // True when every parent is visible and defined.
    bool Shown();
    // The point of role `k`, or null.
    Point* PointAt(std::size_t k) const;
    static Pixel ToPixel(const Point3D& view);
    // The stroke between two window pixels, through view coordinates.
    static Stroke StrokeBetween(Pixel a, Pixel b);

private:
    bool hidden_ = false;
    // The stretch the hidden test tries, with two ends held at its place.
    boost::shared_ptr<CLine> probe_;
};

using MarkPtr = boost::shared_ptr<Mark>;
