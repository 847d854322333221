// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts textbook marks on the figure: the right-angle mark a foot of a
// perpendicular gets, and the marks the 标注 commands build from the
// selection. Marks go on points of the figure's list (never on the hidden
// corners of a plane or a section), so a document can name them.
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

class CLine;
class Container;
class Mark;
class Point;

class MarkBuilder {
public:
    explicit MarkBuilder(Container& scene) : scene_(scene) {}

    // The right-angle mark at a foot (FootOnLine or FootOnPlane): between
    // the perpendicular and the line or plane, toward the point of the line
    // or face farthest from the foot; null for another kind of point or
    // when the line or face has no such point.
    boost::shared_ptr<Mark> AtFoot(const boost::shared_ptr<Point>& foot) const;
    // The right-angle mark at `corner` between the directions to `from`
    // and to the farther of the points the figure lists on `along` (a
    // segment's ends, a line's two points); null when it has none.
    boost::shared_ptr<Mark> AtCorner(const boost::shared_ptr<Point>& corner, const boost::shared_ptr<Point>& from,
                                     const CLine* along) const;

    // A mark (GameApi's MarkKind) from the selection; true when one was
    // added. A right angle or an arc takes three points (the corner or
    // vertex first for a right angle, in the middle for an arc) or two
    // segments with a common end, a right angle also a segment and a face
    // meeting at one of the segment's ends; ticks go on every selected
    // segment; a text on the first selected point, else segment, else face.
    bool FromSelection(int kind, int count, const std::string& text);

private:
    // The mark at `foot` toward the point of `along` the figure lists that
    // lies farthest from it.
    boost::shared_ptr<Mark> Toward(const boost::shared_ptr<Point>& foot, const boost::shared_ptr<Point>& from,
                                   const std::vector<boost::shared_ptr<Point>>& along) const;

    Container& scene_;
};
