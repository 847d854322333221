// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/IncidenceConstruction.h"

#include <iterator>

#include "scene/Container.h"
#include "scene/MarkBuilder.h"
#include "shapes/FootOnLine.h"
#include "shapes/IncidencePoint.h"
#include "shapes/Plane.h"
#include "shapes/StraightLine.h"

namespace {
using PointHandle = boost::shared_ptr<Point>;
using LineHandle = boost::shared_ptr<CLine>;
using FaceHandle = boost::shared_ptr<Face>;

// From this many selected faces, kPlanesMeet gives a point instead of a line.
constexpr std::size_t kThree = 3;

// These three answer a null handle for an empty selection, and the tests in Construct rest on
// that.
PointHandle FirstPoint(const Container& c) { return c.selectedPoints.empty() ? PointHandle() : c.selectedPoints.front(); }
LineHandle FirstLine(const Container& c) { return c.selectedLines.empty() ? LineHandle() : c.selectedLines.front(); }
FaceHandle FirstFace(const Container& c) { return c.selectedFaces.empty() ? FaceHandle() : c.selectedFaces.front(); }

// Hands just the line to the scene. Its two points are not passed to AddPoint here, so a helper
// point that merely gives the direction is not added by this function.
void AddLineThrough(Container& c, const PointHandle& a, const PointHandle& b) {
    boost::shared_ptr<StraightLine> line(new StraightLine());
    line->Set(a, b, StraightLine::kLine);
    c.AddLine(line);
}

void AddSegment(Container& c, const PointHandle& a, const PointHandle& b) {
    LineHandle segment(new CLine());
    segment->SetEndpoints(a, b);
    c.AddLine(segment);
}

// The plane through p and its two helpers across the line's direction or
// the plane's normal.
void AddPlaneAcross(Container& c, const PointHandle& p, const LineHandle& line, const FaceHandle& face,
                    const std::string& name) {
    // The callers give either a line or a face and null for the other. That one sets the
    // directions of both helpers, so p and the two of them span the plane.
    boost::shared_ptr<Plane> plane(new Plane());
    plane->Set(p, IncidencePoint::Directed(IncidencePoint::kAcrossU, p, line, face),
               IncidencePoint::Directed(IncidencePoint::kAcrossV, p, line, face),
               name.empty() ? Plane::NextName(c.faces) : name);
    c.AddFace(plane);
}
}  // namespace

// The handles are copied before anything is added, so they keep naming the shapes first picked
// even if adding changes the selection.
void IncidenceConstruction::Construct(int kind, const std::string& name) {
    Container& c = scene_;
    const PointHandle p = FirstPoint(c);
    const LineHandle line = FirstLine(c);
    const FaceHandle face = FirstFace(c);
    switch (kind) {
        case kParallelLine:
            if (p && line) AddLineThrough(c, p, IncidencePoint::Directed(IncidencePoint::kAlong, p, line, nullptr));
            return;
        case kPerpendicular:
            // A face wins over a line when both are selected; the foot is built just for a line
            // without a face.
            if (p && face) {
                AddLineThrough(c, p, IncidencePoint::Directed(IncidencePoint::kAlong, p, nullptr, face));
            } else if (p && line) {
                boost::shared_ptr<FootOnLine> foot(new FootOnLine());
                foot->Set(p, line);
                // The foot goes in before the segment that ends on it and the mark that stands at
                // it.
                c.AddPoint(foot);
                AddSegment(c, p, foot);
                c.AddMark(MarkBuilder(c).AtFoot(foot));
            }
            return;
        case kParallelPlane:
            if (p && face) AddPlaneAcross(c, p, nullptr, face, name);
            return;
        case kPerpendicularPlane:
            if (p && line) AddPlaneAcross(c, p, line, nullptr, name);
            return;
        case kCommonPerpendicular: {
            // With two lines present, `line` cannot come from an empty list and std::next has an
            // element to reach.
            if (c.selectedLines.size() < 2) return;
            const LineHandle other = *std::next(c.selectedLines.begin());
            // Swapping the arguments swaps the line the foot lies on: m belongs to the first line
            // and n to the second, and the marks below pair them the same way.
            const PointHandle m = IncidencePoint::Foot(line, other), n = IncidencePoint::Foot(other, line);
            c.AddPoint(m);
            c.AddPoint(n);
            AddSegment(c, m, n);
            // A right angle at each foot.
            c.AddMark(MarkBuilder(c).AtCorner(m, n, line.get()));
            // One arm of the angle runs to the opposite foot, the other along the line this foot
            // lies on.
            c.AddMark(MarkBuilder(c).AtCorner(n, m, other.get()));
            return;
        }
        case kPlanesMeet: {
            // Two faces give their common line and three give a point; a fourth or later one is
            // ignored.
            if (c.selectedFaces.size() < 2) return;
            const FaceHandle second = *std::next(c.selectedFaces.begin());
            if (c.selectedFaces.size() >= kThree) {
                c.AddPoint(IncidencePoint::Meeting(IncidencePoint::kThreePlanes, face, second,
                                                   *std::next(c.selectedFaces.begin(), 2)));
                return;
            }
            // The line is fixed by a point where the planes meet and a second point along their
            // meeting. The unused third face is null.
            AddLineThrough(c, IncidencePoint::Meeting(IncidencePoint::kMeetPoint, face, second, nullptr),
                           IncidencePoint::Meeting(IncidencePoint::kMeetAlong, face, second, nullptr));
            return;
        }
        default:
            return;
    }
}
