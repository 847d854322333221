// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/MarkBuilder.h"

#include <iterator>
#include <vector>

#include "GameApi.h"
#include "scene/Container.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/FootOnLine.h"
#include "shapes/FootOnPlane.h"
#include "shapes/Mark.h"
#include "shapes/Plane.h"
#include "shapes/Point.h"
#include "shapes/StraightLine.h"

namespace {
using PointPtr = boost::shared_ptr<Point>;

// Squared view distance of two points.
float Apart(Point& a, Point& b) {
    // Clearing w keeps the homogeneous coordinate out of the product. A difference of (3, 4, 0)
    // gives 25; the root is not taken because the results are merely compared with one another.
    Point3D d = Subtract(a.Position(), b.Position());
    d.w = 0.0f;
    return Dot(d, d);
}

// The points of a face that the figure lists: a plane's own three points,
// else its corners.
std::vector<PointPtr> FacePoints(const Face& face) {
    // Plane is a Face too, so it must be recognised before the corner list is used.
    if (const auto* plane = dynamic_cast<const Plane*>(&face))
        return std::vector<PointPtr>(std::begin(plane->through), std::end(plane->through));
    return std::vector<PointPtr>(face.vertices.begin(), face.vertices.end());
}

// The end the two segments share, with their other ends; false without one.
bool CommonEnd(const CLine& s, const CLine& t, PointPtr& corner, PointPtr& a, PointPtr& b) {
    // Ends are matched by identity, not position. For AB and BC the corner is B, with a = A and b
    // = C. If both ends are shared, s.start is taken.
    for (const PointPtr& c : {s.start, s.end})
        if (c && (c == t.start || c == t.end)) {
            corner = c;
            a = c == s.start ? s.end : s.start;
            b = c == t.start ? t.end : t.start;
            return a && b;
        }
    return false;
}

// The order of `on` carries meaning: a right angle lists its corner first, an arc its vertex in
// the middle.
boost::shared_ptr<Mark> MarkOn(int kind, std::vector<boost::shared_ptr<Shape>> on, int count = 0) {
    boost::shared_ptr<Mark> mark = Mark::Make(kind);
    mark->on = std::move(on);
    mark->count = count;
    return mark;
}
}  // namespace

// Answers a null handle for a point that is neither kind of foot. For a foot on a line the second
// arm follows that line; for one on a plane it heads for one of the face's listed points.
boost::shared_ptr<Mark> MarkBuilder::AtFoot(const PointPtr& foot) const {
    if (const auto* onLine = dynamic_cast<const FootOnLine*>(foot.get()))
        return AtCorner(foot, onLine->point, onLine->line.get());
    const auto* onPlane = dynamic_cast<const FootOnPlane*>(foot.get());
    if (!onPlane || !onPlane->face) return boost::shared_ptr<Mark>();
    return Toward(foot, onPlane->point, FacePoints(*onPlane->face));
}

// A straight line offers its two defining points as directions for the arm, a segment its ends.
boost::shared_ptr<Mark> MarkBuilder::AtCorner(const PointPtr& corner, const PointPtr& from, const CLine* along) const {
    if (!along) return boost::shared_ptr<Mark>();
    if (const auto* line = dynamic_cast<const StraightLine*>(along))
        return Toward(corner, from, {line->through1, line->through2});
    return Toward(corner, from, {along->start, along->end});
}

// Picks the farthest usable point as the arm's direction. With candidates at distances 2 and 5 the
// one at 5 is taken, so an end lying right at the foot loses to the other end. On a tie the
// earlier one stays.
boost::shared_ptr<Mark> MarkBuilder::Toward(const PointPtr& foot, const PointPtr& from,
                                            const std::vector<PointPtr>& along) const {
    PointPtr toward;
    for (const PointPtr& p : along) {
        // The mark is built on the chosen point, so points outside the scene's list are passed
        // over, as are the two the mark already uses.
        if (!p || p == foot || p == from || !Contains(scene_.points, p)) continue;
        if (!toward || Apart(*p, *foot) > Apart(*toward, *foot)) toward = p;
    }
    if (!from || !toward) return boost::shared_ptr<Mark>();
    return MarkOn(Mark::kRightAngle, {foot, from, toward});
}

bool MarkBuilder::FromSelection(int kind, int count, const std::string& text) {
    Container& c = scene_;
    const std::vector<PointPtr> points(c.selectedPoints.begin(), c.selectedPoints.end());
    std::vector<boost::shared_ptr<CLine>> segments;
    // Lines lacking an end among the scene's points are left out, so segments[0] need not be the
    // first line selected.
    for (const auto& s : c.selectedLines)
        if (s->start && s->end && Contains(c.points, s->start) && Contains(c.points, s->end)) segments.push_back(s);
    const std::size_t before = c.marks.size();
    switch (kind) {
        case kMarkRightAngle:
        case kMarkArc: {
            PointPtr corner, a, b;
            // Three points take precedence over segments, and points after the third are ignored.
            if (points.size() >= 3) {
                // The right angle's corner is selected first; an arc's vertex in the middle.
                corner = kind == kMarkRightAngle ? points[0] : points[1];
                a = kind == kMarkRightAngle ? points[1] : points[0];
                b = points[2];
            } else if (segments.size() >= 2) {
                // The answer can be dropped: without a shared end corner stays null, and the test
                // after these branches refuses it.
                CommonEnd(*segments[0], *segments[1], corner, a, b);
            } else if (kind == kMarkRightAngle && segments.size() == 1 && !c.selectedFaces.empty()) {
                // A segment standing on a face: the corner is its end in the face.
                const auto& s = segments[0];
                const std::vector<PointPtr> face = FacePoints(*c.selectedFaces.front());
                for (const PointPtr& end : {s->start, s->end})
                    for (const PointPtr& q : face)
                        if (q == end) corner = end;
                if (corner) {
                    // One arm is the segment's other end; the second goes to the scene point of
                    // the face farthest from the corner.
                    a = corner == s->start ? s->end : s->start;
                    for (const PointPtr& q : face)
                        if (q != corner && Contains(c.points, q) && (!b || Apart(*q, *corner) > Apart(*b, *corner)))
                            b = q;
                }
            }
            // Catches what the branches let through. Two segments both joining A and B give corner
            // A with a and b both B, which makes no angle.
            if (!corner || !a || !b || corner == a || corner == b || a == b) return false;
            c.AddMark(kind == kMarkRightAngle ? MarkOn(Mark::kRightAngle, {corner, a, b})
                                              : MarkOn(Mark::kArc, {a, corner, b}, count ? 1 : 0));
            // Text goes on an arc just when count is zero. It is set through marks.back(), so it
            // relies on AddMark having put this arc last.
            if (kind == kMarkArc && !count && !text.empty()) c.marks.back()->SetText(text, 0.0f, 0.0f);
            break;
        }
        case kMarkTicks:
            // The range is checked before the loop, so a bad count adds no mark. The usable
            // segments share one count.
            if (count < 1 || count > Mark::kMostTicks) return false;
            for (const auto& s : segments) c.AddMark(MarkOn(Mark::kTicks, {s->start, s->end}, count));
            break;
        case kMarkText: {
            if (text.empty() || !GameApi::NameFits(text.c_str())) return false;
            // The text hangs on the first point, else the first line, else the first face, the
            // latter two if they are in the scene's own lists. A line that is not, but whose ends
            // are scene points, is replaced by those two ends.
            boost::shared_ptr<Shape> anchor;
            if (!points.empty()) anchor = points[0];
            else if (!c.selectedLines.empty() && Contains(c.lines, c.selectedLines.front())) anchor = c.selectedLines.front();
            else if (!c.selectedFaces.empty() && Contains(c.faces, c.selectedFaces.front())) anchor = c.selectedFaces.front();
            std::vector<boost::shared_ptr<Shape>> on;
            if (anchor) on = {anchor};
            else if (!segments.empty()) on = {segments[0]->start, segments[0]->end};
            else if (!c.selectedFaces.empty())
                for (const PointPtr& q : FacePoints(*c.selectedFaces.front()))
                    if (Contains(c.points, q)) on.push_back(q);
            if (on.empty()) return false;
            boost::shared_ptr<Mark> mark = MarkOn(Mark::kText, on);
            mark->SetFreeText(text);
            // Checked once the text is set and before adding, so a mark that does not fit stays
            // out of the scene.
            if (!mark->Fits()) return false;
            c.AddMark(mark);
            break;
        }
        default:
            return false;
    }
    // Ticks with no usable segment get here without adding anything, and the unchanged size then
    // answers false.
    return c.marks.size() != before;
}
