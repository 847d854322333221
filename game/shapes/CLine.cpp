// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/CLine.h"

#include <algorithm>

#include "draw/DC.h"
#include "geometry/AxisRotation.h"
#include "shapes/Face.h"
#include "shapes/PointNormal.h"
#include "shapes/PositionCache.h"

namespace {
// Keeps a segment's endpoints, bounding box and hidden stretches, and uses them for picking and
// drawing. In a hidden-line pass, ResetHiddenParts clears the stretches and refreshes the box,
// ApplyOccluder tests that box and asks the other shape to record what it covers, and Draw turns
// the result into solid and dashed strokes. The reset has to come first, or occluders are tested
// against an old box. The screen plane is (y, z) and x is depth, so picking drops x.
Point3D OnScreenPlane(Point3D v) {
    v.x = 0.0f;
    return v;
}
}  // namespace

void CLine::SetEndpoints(const boost::shared_ptr<Point>& a, const boost::shared_ptr<Point>& b) {
    start = a;
    end = b;
}

void CLine::SetEndpointsAt(const Point3D& a, const Point3D& b) {
    BeforeRedefine();
    // New point objects replace the old ones, so another shape sharing a former endpoint keeps it
    // and does not move.
    start.reset(new PointNormal(a));
    end.reset(new PointNormal(b));
}

Point3D CLine::Direction() const {
    if (!start || !end) return Point3D(0, 0, 0, 0);
    return Subtract(end->Position(), start->Position());
}

const SegmentEnds& CLine::Ends() {
    const PositionCache::Scope scope;
    // Positions are read again only when the scope's generation has changed. Both endpoints are
    // dereferenced unchecked, so callers test them first, as UpdateBounds does.
    if (endsGeneration_ != scope.Generation()) {
        const Point3D a = start->Position(), b = end->Position();
        ends_ = SegmentEnds{a, b, Subtract(b, a)};
        endsGeneration_ = scope.Generation();
    }
    return ends_;
}

int CLine::HasVisiblePart() const {
    if (!start || !end) return 0;
    // Both faces must be strictly turned away; a face seen edge-on (facing 0) leaves the edge
    // visible.
    if (face1 && face2 && face1->facing < 0.0f && face2->facing < 0.0f) return 0;
    // The exact comparison relies on AddHiddenPart merging: [0, 0.5] followed by [0.5, 1] becomes
    // the single stretch [0, 1].
    if (hiddenParts.size() == 1 && hiddenParts.front().lo == 0.0f && hiddenParts.front().hi == 1.0f)
        return 0;
    return 1;
}

void CLine::AddHiddenPart(float lo, float hi) {
    // After every stretch there is (the common case): the loop below would
    // pass them all.
    if (hiddenParts.empty() || lo > hiddenParts.back().hi) {
        hiddenParts.push_back(HiddenInterval{lo, hi});
        return;
    }
    // Absorbs overlapped stretches into lo and hi. With [0.1, 0.3] and [0.5, 0.7] stored, adding
    // [0.2, 0.6] erases the first and takes its lo, then extends the second to [0.1, 0.7]. After
    // an erase, i stays put because the next stretch has moved into its place.
    std::size_t i = 0;
    while (i < hiddenParts.size()) {
        HiddenInterval& part = hiddenParts[i];
        const auto at = hiddenParts.begin() + static_cast<std::ptrdiff_t>(i);
        if (lo < part.lo) {
            if (hi < part.lo) {
                hiddenParts.insert(at, HiddenInterval{lo, hi});
                return;
            }
            if (hi <= part.hi) {
                part.lo = lo;
                return;
            }
            hiddenParts.erase(at);  // the new stretch covers it
        } else {
            if (lo > part.hi) {
                ++i;
                continue;
            }
            if (hi <= part.hi) return;  // already covered
            lo = part.lo;
            hiddenParts.erase(at);
        }
    }
    // Reached when the new stretch runs past the last one left; what remains lies before lo, so
    // appending keeps the order.
    hiddenParts.push_back(HiddenInterval{lo, hi});
}

bool CLine::SameEdge(const CLine& other) const {
    if (start && end && other.start && other.end) {
        if ((start == other.start && end == other.end) || (start == other.end && end == other.start))
            return true;
    }
    // Testing this edge's own faces for null keeps two edges without faces from matching on null
    // pointers.
    if (face1 && face2) {
        if ((face1 == other.face1 && face2 == other.face2) ||
            (face1 == other.face2 && face2 == other.face1))
            return true;
    }
    return false;
}

void CLine::DrawDashed(DC* dc, int selectionColour) {
    if (!visible || !start || !end || IsUndefined()) return;
    const int colour = DrawColour(selectionColour);
    const Point3D a = start->Position(), b = end->Position();
    dc->MoveTo(a.x, a.y, a.z);
    dc->DashedLineTo(b.x, b.y, b.z, colour);
}

void CLine::UpdateBounds() {
    if (!start || !end) return;
    const SegmentEnds& ends = Ends();
    const Point3D& a = ends.P1;
    const Point3D& b = ends.P2;
    lineMin.x = std::min(std::min(kBoxStart, a.x), b.x);
    lineMin.y = std::min(std::min(kBoxStart, a.y), b.y);
    lineMin.z = std::min(std::min(kBoxStart, a.z), b.z);
    lineMax.x = std::max(std::max(-kBoxStart, a.x), b.x);
    lineMax.y = std::max(std::max(-kBoxStart, a.y), b.y);
    lineMax.z = std::max(std::max(-kBoxStart, a.z), b.z);
}

int CLine::Pick(Point3D p, int mode) {
    if (!visible) return kNoHit;
    pickedPart.reset();
    if (!start || !end || IsUndefined()) return kNoHit;
    if (mode == kPickPoints) {
        if (start->Pick(p, kPickPoints)) {
            pickedPart = start;
            return kHitPoint;
        }
        if (end->Pick(p, kPickPoints)) {
            pickedPart = end;
            return kHitPoint;
        }
        return kNoHit;
    }
    if (mode < kPickSegments) return kNoHit;
    const Point3D n = Normalize(OnScreenPlane(Direction()));
    // A segment with no length on screen has no direction to be near.
    if (n.y == 0.0f && n.z == 0.0f) return kNoHit;
    const Point3D g = OnScreenPlane(Subtract(p, start->Position()));
    // u is the distance along the segment from start, and q the offset across it. For a segment
    // from (0, 0) to (2, 0) in (y, z), p = (1, 0.02) gives u = 1 and a squared offset of 0.0004, a
    // hit; an offset of 0.04 gives 0.0016, a miss.
    const float u = Dot(g, n);
    if (u < 0.0f) return kNoHit;
    const Point3D q = Subtract(g, Scale(n, u));
    if (q.x * q.x + q.y * q.y + q.z * q.z >= kSegmentPickTolerance) return kNoHit;
    const Point3D h = OnScreenPlane(Subtract(p, end->Position()));
    if (Dot(h, n) > 0.0f) return kNoHit;
    selected = 1;
    return kHitSegment;
}

void CLine::SetGeometry(Point3D* records, int count) {
    if (count > 1) SetEndpointsAt(records[0], records[1]);
}

void CLine::ResetHiddenParts() {
    if (!visible) return;
    hiddenParts.clear();
    UpdateBounds();
}

int CLine::ApplyOccluder(Shape* other) {
    if (!visible || IsUndefined() || other->IsUndefined()) return 0;
    // No test on other.boundsMin.x: a shape wholly in front still hides.
    if (other->boundsMax.x <= lineMin.x || other->boundsMax.y <= lineMin.y ||
        other->boundsMax.z <= lineMin.z || other->boundsMin.y >= lineMax.y ||
        other->boundsMin.z >= lineMax.z)
        return 0;
    return ApplyNearOccluder(other);
}

int CLine::ApplyNearOccluder(Shape* other) {
    // A segment already fully hidden skips the costlier occlusion test.
    if (!HasVisiblePart()) return 0;
    return other->OccludeSegment(this);
}

int CLine::ApplyNearOccluder(Shape* other, const SegmentEnds& ends) {
    if (!HasVisiblePart()) return 0;
    return other->OccludeSegmentAt(*this, ends);
}

void CLine::Draw(DC* dc, int selectionColour) {
    if (!visible) return;
    const int colour = DrawColour(selectionColour);
    if (!start || !end || IsUndefined()) return;
    const Point3D a = start->Position(), b = end->Position();
    dc->MoveTo(a.x, a.y, a.z);
    if (!HasVisiblePart()) {
        dc->DashedLineTo(b.x, b.y, b.z, colour);
        return;
    }
    if (hiddenParts.empty()) {
        dc->LineTo(b.x, b.y, b.z, colour);
        return;
    }
    const Point3D d = Subtract(b, a);
    // Needs the stretches sorted and disjoint, since the pen only moves forward: [0.2, 0.4] gives
    // solid to 0.2, dashed to 0.4, then solid to the end.
    for (const HiddenInterval& part : hiddenParts) {
        const Point3D from = Add(a, Scale(d, part.lo));
        const Point3D to = Add(a, Scale(d, part.hi));
        dc->LineTo(from.x, from.y, from.z, colour);
        dc->DashedLineTo(to.x, to.y, to.z, colour);
    }
    dc->LineTo(b.x, b.y, b.z, colour);
}

int CLine::RotateAbout(CLine* axis, int angle) {
    SetAxisRotation(axis->Direction(), angle);
    // Each free endpoint turns about the axis start with the matrix just set.
    const Point3D axisStart = axis->StartPosition();
    // The cast gives null for a missing endpoint and for a constructed point, whose position
    // follows from its parents.
    for (const boost::shared_ptr<Point>& endpoint : {start, end})
        if (PointNormal* free = dynamic_cast<PointNormal*>(endpoint.get())) free->TurnAbout(axisStart);
    return 1;
}

void CLine::ForEachParent(const ShapeVisitor& visit) const {
    // The visitor receives null for a missing endpoint; the faces are not reported as parents.
    visit(start.get());
    visit(end.get());
}

void CLine::ReleaseLinks() {
    Shape::ReleaseLinks();
    start.reset();
    end.reset();
    face1.reset();
    face2.reset();
}

CLine::~CLine() = default;
