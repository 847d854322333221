// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/RoundSolid.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <functional>

#include "draw/DC.h"
#include "geometry/AxisRotation.h"
#include "geometry/Projection.h"
#include "shapes/CLine.h"
#include "shapes/PointNormal.h"

namespace {
constexpr double kTwoPi = 6.28318530717958647692;

Vec3 ModelOf(const Point3D& view) {
    Point3D p = view;
    Unrotate(p);
    return Vec3(p);
}

Vec3 ModelOf(Point& point) { return ModelOf(point.Position()); }

// Model → view in double, with the float matrix of the view.
Point3D ViewOf(const Vec3& m) {
    double out[3];
    const Matrix3& matrix = ViewInForce().viewMatrix;
    for (int r = 0; r < 3; ++r) out[r] = matrix[r][0] * m.x + matrix[r][1] * m.y + matrix[r][2] * m.z;
    return Point3D(static_cast<float>(out[0]), static_cast<float>(out[1]), static_cast<float>(out[2]), 1.0f);
}

// Half the extent along view axis `row` of a circle of radius r spanned
// by the model unit vectors u and v.
double CircleExtent(int row, const Vec3& u, const Vec3& v, double r) {
    const Matrix3& matrix = ViewInForce().viewMatrix;
    const Vec3 m(matrix[row][0], matrix[row][1], matrix[row][2]);
    return r * std::hypot(DotOf(m, u), DotOf(m, v));
}

using Curve = std::function<Vec3(double)>;

using Chords = std::vector<RoundSolid::Chord>;

// The arc of a curve of radius r from angle `from` to `to` (from < to):
// solid chords of at most kArcStep, or dashed chords of about kDashLength.
void AddArc(Chords& out, const Curve& at, double r, double from, double to, bool dashed) {
    if (!(to > from)) return;
    // Dividing the dash length by r turns it into an angle, so r must be above 0. On a large
    // circle that angle drops below kArcStep, which then takes over.
    const double step = dashed ? std::max(RoundSolid::kArcStep, RoundSolid::kDashLength / r) : RoundSolid::kArcStep;
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / step)));
    Point3D last = ViewOf(at(from));
    for (int i = 1; i <= steps; ++i) {
        // The last chord ends at exactly `to`, not at a rounded sum, so adjoining arcs meet. An
        // arc of 0.25 with a step of 0.1 gives three equal chords.
        const Point3D p = ViewOf(at(i == steps ? to : from + (to - from) * i / steps));
        out.push_back(RoundSolid::Chord{last, p, dashed, {}});
        last = p;
    }
}

// A whole circle split at two angles, each part solid where `shows` holds
// at its middle and dashed elsewhere.
void AddSplitCircle(Chords& out, const Curve& at, double r, double a, double b,
                    const std::function<bool(double)>& shows) {
    // Needs a < b < a + 2π. The second part runs from b round to a + 2π, and its middle lies half
    // a turn from the first: for a = 1 and b = 3 the middles are 2 and about 5.14.
    const double mid1 = 0.5 * (a + b), mid2 = mid1 + 0.5 * kTwoPi;
    AddArc(out, at, r, a, b, !shows(mid1));
    AddArc(out, at, r, b, a + kTwoPi, !shows(mid2));
}

void AddSilhouette(Chords& out, const Vec3& a, const Vec3& b) {
    RoundSolid::Chord line{ViewOf(a), ViewOf(b), false, {}};
    line.silhouette = true;
    out.push_back(line);
}

// A point at a fixed view position, for handing a chord to an occluder.
class ChordEnd : public Point {
public:
    explicit ChordEnd(const Point3D& p) : at_(p) {}
    Point3D Position() override { return at_; }

private:
    Point3D at_;
};
}  // namespace

double RoundSolid::TopRadius() const {
    if (kind == kRoundCylinder) return radius;
    if (kind == kRoundConeFrustum) return topRadius;
    return 0.0;
}

RoundFrame RoundSolid::Frame() const {
    // Needs base to be set. A solid without a top is framed as a sphere, so callers that want
    // nothing in that case test for it first.
    if (kind == kRoundSphere || !top) return RoundFrame::Sphere(ModelOf(*base), radius);
    return RoundFrame::Frustum(ModelOf(*base), ModelOf(*top), radius, TopRadius());
}

void RoundSolid::UpdateBounds() {
    if (!base || (!OnCentreAlone() && !top)) return;
    const RoundFrame f = Frame();
    const Point3D c1 = ViewOf(f.base), c2 = ViewOf(f.top);
    float lo[3], hi[3];
    for (int row = 0; row < 3; ++row) {
        const float a = row == 0 ? c1.x : (row == 1 ? c1.y : c1.z);
        const float b = row == 0 ? c2.x : (row == 1 ? c2.y : c2.z);
        double e1, e2;
        if (f.sphere) {
            const Matrix3& matrix = ViewInForce().viewMatrix;
            e1 = e2 = f.r1 * Norm(Vec3(matrix[row][0], matrix[row][1], matrix[row][2]));
        } else {
            e1 = CircleExtent(row, f.u, f.v, f.r1);
            e2 = CircleExtent(row, f.u, f.v, f.r2);
        }
        lo[row] = static_cast<float>(std::min(a - e1, b - e2));
        hi[row] = static_cast<float>(std::max(a + e1, b + e2));
    }
    boundsMin = Point3D(lo[0], lo[1], lo[2], boundsMin.w);
    boundsMax = Point3D(hi[0], hi[1], hi[2], boundsMax.w);
}

int RoundSolid::Pick(Point3D position, int mode) {
    if (!visible || mode == kPickPoints || IsUndefined()) return kNoHit;
    std::vector<Chord> chords;
    Outline(chords);
    // Near a drawn line of the outline on screen, as a segment is picked.
    for (const Chord& c : chords) {
        if (NearScreenStroke(position, c.from, c.to)) {
            SetSelected(1);
            return kHitWhole;
        }
    }
    return kNoHit;
}

void RoundSolid::ResetHiddenParts() {
    if (!visible) return;
    UpdateBounds();
    // Rebuilding also drops the hidden intervals of the previous pass, so occluders must be
    // applied after this.
    Outline(chords_);
    chordsKey_ = OutlineKey();
}

RoundSolid::Key RoundSolid::OutlineKey() const {
    Key k;
    const Point3D b = base ? base->Position() : Point3D(), t = top ? top->Position() : Point3D();
    const float values[] = {b.x, b.y, b.z, t.x, t.y, t.z, radius, topRadius};
    std::memcpy(k.values, values, sizeof values);
    std::memcpy(k.matrix, ViewInForce().viewMatrix, sizeof k.matrix);
    k.kind = kind;
    k.equator = showEquator;
    return k;
}

bool RoundSolid::Key::operator==(const Key& o) const {
    // Floats are compared by their bytes: 0 and -0 count as different, which costs just a rebuild,
    // while an unchanged NaN still matches.
    return std::memcmp(values, o.values, sizeof values) == 0 && std::memcmp(matrix, o.matrix, sizeof matrix) == 0 &&
           kind == o.kind && equator == o.equator;
}

int RoundSolid::OccludeSegment(Shape* segment) {
    auto* line = dynamic_cast<CLine*>(segment);
    if (!line || !line->start || !line->end || !visible || IsUndefined()) return 0;
    // A segment along a silhouette lies on the outline's surface: seen.
    if (CoverSilhouettes(line->start->Position(), line->end->Position()) || seeThrough) return 0;
    const RoundFrame f = Frame();
    if (!f.Valid() || f.circle) return 0;  // a curve hides nothing
    const Vec3 p = ModelOf(*line->start);
    const Vec3 h = ModelOf(*line->end) - p;
    double lo = 0.0, hi = 0.0;
    if (!f.HiddenStretch(p, h, kFrontSlack * f.Size(), lo, hi) || !(hi > lo)) return 0;
    line->AddHiddenPart(static_cast<float>(lo), static_cast<float>(hi));
    return 1;
}

bool RoundSolid::CoverSilhouettes(const Point3D& a, const Point3D& b) {
    const double dy = b.y - a.y, dz = b.z - a.z, len2 = dy * dy + dz * dz;
    if (!(len2 > 0.0) || !(ViewInForce().unitX > 0.0f)) return false;
    const double tolerance = kCoverPixels / ViewInForce().unitX;
    // Where a view point falls along the segment on screen, and how far off it.
    const auto covers = [&](const Point3D& p) {
        const double t = ((p.y - a.y) * dy + (p.z - a.z) * dz) / len2;
        const double ey = a.y + t * dy - p.y, ez = a.z + t * dz - p.z;
        const double slack = tolerance / std::sqrt(len2);
        return t >= -slack && t <= 1.0 + slack && ey * ey + ez * ez <= tolerance * tolerance;
    };
    bool any = false;
    for (Chord& c : chords_)
        if (c.silhouette && covers(c.from) && covers(c.to)) any = c.covered = true;
    return any;
}

void RoundSolid::Outline(std::vector<Chord>& out) const {
    out.clear();
    if (!base || (!OnCentreAlone() && !top)) return;
    const RoundFrame f = Frame();
    if (!f.Valid()) return;
    if (f.sphere)
        SphereOutline(f, out);
    else if (f.circle)
        CircleOutline(f, out);
    else
        FrustumOutline(f, out);
}

void RoundSolid::Draw(DC* dc, int selectionColour) {
    if (!visible || IsUndefined()) return;
    const int colour = DrawColour(selectionColour);
    // The outline of this frame's pass, with what other shapes hide of it,
    // while nothing it depends on has changed since.
    std::vector<Chord> now;
    if (!(OutlineKey() == chordsKey_)) Outline(now);
    const std::vector<Chord>& chords = now.empty() ? chords_ : now;
    std::vector<Piece> pieces;
    Pieces(chords, pieces);
    DrawPieces(dc, pieces, colour);
}

void RoundSolid::Pieces(const std::vector<Chord>& chords, std::vector<Piece>& out) {
    out.clear();
    const auto add = [&out](const Point3D& from, const Point3D& to, bool dashed, bool own) {
        if (from.x == to.x && from.y == to.y && from.z == to.z) return;  // nothing to draw
        out.push_back(Piece{from, to, dashed, own});
    };
    for (const Chord& c : chords) {
        if (c.covered) continue;
        if (c.dashed || c.hidden.empty()) {
            add(c.from, c.to, c.dashed, true);
            continue;
        }
        const Point3D d = Subtract(c.to, c.from);
        // A seen stretch within a speck of a pixel between hidden ones (or
        // at a chord's end) would draw a dot of solid line: it goes with them.
        const auto seen = [&](const Point3D& from, const Point3D& to) {
            const Point3D e = Subtract(to, from);
            const bool speck = std::hypot(e.y, e.z) * ViewInForce().unitX < kSpeckPixels;
            add(from, to, speck, !speck);
        };
        Point3D at = c.from;
        for (const HiddenInterval& part : c.hidden) {
            // The chord's own ends at 0 and 1, so the pieces join exactly.
            const Point3D a = part.lo <= 0.0f ? c.from : Add(c.from, Scale(d, part.lo));
            const Point3D b = part.hi >= 1.0f ? c.to : Add(c.from, Scale(d, part.hi));
            seen(at, a);
            add(a, b, true, false);
            at = b;
        }
        seen(at, c.to);
    }
}

void RoundSolid::DrawPieces(DC* dc, const std::vector<Piece>& pieces, int colour) {
    bool penAt = false;
    Point3D pen;
    const auto moveTo = [&](const Point3D& p) {
        if (penAt && p.x == pen.x && p.y == pen.y && p.z == pen.z) return;
        dc->MoveTo(p.x, p.y, p.z);
    };
    for (std::size_t i = 0; i < pieces.size();) {
        const Piece& first = pieces[i];
        moveTo(first.from);
        if (!first.dashed) {
            dc->LineTo(first.to.x, first.to.y, first.to.z, colour);
            pen = first.to;
            penAt = true;
            ++i;
            continue;
        }
        // A run of dashed pieces that continue each other. One of the
        // outline's own dashed arcs is already cut into dash-long chords;
        // a run that other shapes hide is cut again into chords of about
        // kDashLength, so its dashes show as on any other hidden line
        // instead of starting again on every short piece of the curve.
        std::size_t end = i + 1;
        bool own = first.own;
        while (end < pieces.size() && pieces[end].dashed) {
            const Point3D& joint = pieces[end - 1].to;
            const Point3D& next = pieces[end].from;
            if (!(joint.x == next.x && joint.y == next.y && joint.z == next.z)) break;
            own = own && pieces[end].own;
            ++end;
        }
        if (own) {
            for (std::size_t k = i; k < end; ++k) dc->DashedLineTo(pieces[k].to.x, pieces[k].to.y, pieces[k].to.z, colour);
        } else {
            double carried = 0.0;  // run length since the last drawn joint
            for (std::size_t k = i; k < end; ++k) {
                const Point3D d = Subtract(pieces[k].to, pieces[k].from);
                const double length = std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z);
                double along = kDashLength - carried;
                while (along < length) {
                    const Point3D p = Add(pieces[k].from, Scale(d, static_cast<float>(along / length)));
                    dc->DashedLineTo(p.x, p.y, p.z, colour);
                    along += kDashLength;
                }
                carried = length - (along - kDashLength);
                const bool last = k + 1 == end;
                if (last) dc->DashedLineTo(pieces[k].to.x, pieces[k].to.y, pieces[k].to.z, colour);
            }
        }
        pen = pieces[end - 1].to;
        penAt = true;
        i = end;
    }
}

int RoundSolid::ApplyOccluder(Shape* other) {
    if (seeThrough || other->seeThrough) return 0;
    if (!visible || IsUndefined() || other->IsUndefined() || chords_.empty()) return 0;
    if (other->boundsMax.x <= boundsMin.x || other->boundsMax.y <= boundsMin.y || other->boundsMax.z <= boundsMin.z ||
        other->boundsMin.y >= boundsMax.y || other->boundsMin.z >= boundsMax.z)
        return 0;
    for (Chord& c : chords_) {
        if (c.dashed) continue;
        // The segment's own box test, before building one for the chord.
        if (other->boundsMax.x <= std::min(c.from.x, c.to.x) || other->boundsMax.y <= std::min(c.from.y, c.to.y) ||
            other->boundsMax.z <= std::min(c.from.z, c.to.z) || other->boundsMin.y >= std::max(c.from.y, c.to.y) ||
            other->boundsMin.z >= std::max(c.from.z, c.to.z))
            continue;
        CLine line;
        line.SetEndpoints(boost::shared_ptr<Point>(new ChordEnd(c.from)), boost::shared_ptr<Point>(new ChordEnd(c.to)));
        line.UpdateBounds();
        if (!line.ApplyOccluder(other)) continue;
        for (const HiddenInterval& part : line.hiddenParts) {
            CLine merged;  // the chord's own list, merged as a segment merges
            merged.hiddenParts = c.hidden;
            merged.AddHiddenPart(part.lo, part.hi);
            c.hidden = merged.hiddenParts;
        }
    }
    return 1;
}

void RoundSolid::FrustumOutline(const RoundFrame& f, std::vector<Chord>& out) const {
    const Curve baseAt = [&f](double t) { return f.BaseAt(t); };
    const Curve topAt = [&f](double t) { return f.TopAt(t); };
    double a = 0.0, b = 0.0;
    if (!f.SilhouetteAngles(a, b)) {
        // Seen along the axis: the side faces one way all round.
        const bool side = f.SideFaces(0.0);
        if (f.r1 > 0.0) AddArc(out, baseAt, f.r1, 0.0, kTwoPi, !(side || f.BaseFaces()));
        if (f.r2 > 0.0) AddArc(out, topAt, f.r2, 0.0, kTwoPi, !(side || f.TopFaces()));
        return;
    }
    AddSilhouette(out, f.BaseAt(a), f.TopAt(a));
    AddSilhouette(out, f.BaseAt(b), f.TopAt(b));
    const auto side = [&f](double t) { return f.SideFaces(t); };
    if (f.r1 > 0.0) AddSplitCircle(out, baseAt, f.r1, a, b, [&](double t) { return f.BaseFaces() || side(t); });
    if (f.r2 > 0.0) AddSplitCircle(out, topAt, f.r2, a, b, [&](double t) { return f.TopFaces() || side(t); });
}

void RoundSolid::SphereOutline(const RoundFrame& f, std::vector<Chord>& out) const {
    AddArc(out, [&f](double t) { return f.OutlineAt(t); }, f.r1, 0.0, kTwoPi, false);
    if (!showEquator) return;
    const Curve equator = [&f](double t) { return f.BaseAt(t); };
    // The equator turns away where it crosses the outline.
    const double A = DotOf(f.u, f.toViewer), B = DotOf(f.v, f.toViewer);
    // With both products 0 the equator lies in the outline's plane, so there is no crossing and
    // atan2 would give no meaningful angle.
    if (std::hypot(A, B) == 0.0) {
        AddArc(out, equator, f.r1, 0.0, kTwoPi, false);  // seen from straight above or below
        return;
    }
    // A·cos θ + B·sin θ equals hypot(A, B)·cos(θ − phi), which is positive within a quarter turn
    // of phi. For A = 0 and B = 1, phi is π/2, so the half from 0 to π is solid and the rest
    // dashed.
    const double phi = std::atan2(B, A);
    AddSplitCircle(out, equator, f.r1, phi - 0.25 * kTwoPi, phi + 0.25 * kTwoPi,
                   [&f](double t) { return f.EquatorFaces(t); });
}

void RoundSolid::CircleOutline(const RoundFrame& f, std::vector<Chord>& out) const {
    AddArc(out, [&f](double t) { return f.BaseAt(t); }, f.r1, 0.0, kTwoPi, false);
}

int RoundSolid::RotateAbout(CLine* axis, int angle) {
    // The rotation must be set before the loop, because TurnAbout is given just the point to turn
    // about, not the angle.
    SetAxisRotation(axis->Direction(), angle);
    const Point3D axisStart = axis->StartPosition();
    // Centres that are not PointNormal are left where they are, and a missing top fails the cast
    // and is skipped.
    for (const boost::shared_ptr<Point>& centre : {base, top})
        if (auto* free = dynamic_cast<PointNormal*>(centre.get())) free->TurnAbout(axisStart);
    return 1;
}

void RoundSolid::ForEachParent(const ShapeVisitor& visit) const {
    visit(base.get());
    if (!OnCentreAlone()) visit(top.get());
}

void RoundSolid::ForEachStoredNumber(const std::function<void(float)>& visit) const {
    // Both radii are visited for every kind, radius first, although the frustum is the one kind
    // whose shape uses topRadius.
    visit(radius);
    visit(topRadius);
}
