// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/DrivenPoint.h"

#include <cmath>
#include <vector>

#include "geometry/Projection.h"
#include "net/NetVec.h"

namespace {
// Places a point from its path kind, its list of points and one or two driving numbers. Evaluate
// lifts the points into metric space with Metric, works there in doubles, and View turns the
// answer back into float view coordinates. LeastPoints guards the indexing in Evaluate, while the
// visiting and releasing methods cover the same points and drives.
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegrees = 180.0;
// Below this (relative to the radius) the circle's third point spans no plane.
constexpr double kFlat = 1e-9;

using V = NetVec;

V Metric(Point& p) {
    Point3D m = p.Position();
    ToMetric(m);
    return {m.x, m.y, m.z};
}

Point3D View(V v) {
    Point3D p(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z), 1.0f);
    FromMetric(p);
    return p;
}
}  // namespace

std::size_t DrivenPoint::LeastPoints(int p) {
    switch (p) {
        case kSegment: return 2;
        case kPolyline: return 2;
        case kLoop: return 3;
        case kInside: return 3;
        case kCircle: return 3;
        default: return 0;
    }
}

std::size_t DrivenPoint::MostPoints(int p) {
    // The cast of −1 gives the largest size_t, so the other paths have no upper limit.
    return p == kSegment || p == kCircle ? LeastPoints(p) : static_cast<std::size_t>(-1);
}

Point3D DrivenPoint::Evaluate() {
    std::vector<V> at;
    for (const auto& p : points) {
        if (!p) return Point3D();
        at.push_back(Metric(*p));
    }
    // Must come before the switch, whose cases index the corners unchecked; an unknown path needs
    // 0 points and falls to the default.
    if (at.size() < LeastPoints(path)) return Point3D();
    const double u = first.Value();
    switch (path) {
        case kSegment:
            return View(at[0] + u * (at[1] - at[0]));
        case kPolyline:
        case kLoop: {
            // With the first corner repeated, the closing side is walked like the others.
            if (path == kLoop) at.push_back(at.front());
            double total = 0.0;
            for (std::size_t k = 0; k + 1 < at.size(); ++k) total += Norm(at[k + 1] - at[k]);
            double left = u * total;
            for (std::size_t k = 0; k + 1 < at.size(); ++k) {
                const double piece = Norm(at[k + 1] - at[k]);
                const bool last = k + 2 == at.size();
                // The last piece takes whatever is left, so rounding cannot lose the point and u
                // above 1 runs on beyond the end. Pieces of 3 and 1 with u = 0.875 give left =
                // 3.5, then 0.5 on the second piece, so r = 0.5.
                if (left <= piece || last) {
                    const double r = piece > 0.0 ? left / piece : 0.0;
                    return View(at[k] + r * (at[k + 1] - at[k]));
                }
                left -= piece;
            }
            return View(at.front());
        }
        case kInside:
            return View(at[0] + u * (at[1] - at[0]) + second.Value() * (at.back() - at[0]));
        case kCircle: {
            const V toA = at[1] - at[0], toB = at[2] - at[0];
            const double r = Norm(toA);
            if (!(r > 0.0)) return NoAnswer();
            const V e1 = (1.0 / r) * toA;
            // Taking away the part of OB along OA leaves the direction square to it, so angles
            // grow from A toward B.
            const V across = toB - Dot(toB, e1) * e1;
            const double n = Norm(across);
            // Written as a negation so that NaN is refused too.
            if (!(n > kFlat * r)) return NoAnswer();
            const V e2 = (1.0 / n) * across;
            const double angle = u * kPi / kDegrees;
            return View(at[0] + (r * std::cos(angle)) * e1 + (r * std::sin(angle)) * e2);
        }
        default:
            return Point3D();
    }
}

void DrivenPoint::ForEachParent(const ShapeVisitor& visit) const {
    for (const auto& p : points) visit(p.get());
    if (first.parameter) visit(first.parameter.get());
    if (second.parameter) visit(second.parameter.get());
}

void DrivenPoint::ForEachStoredNumber(const std::function<void(float)>& visit) const {
    for (const Drive* d : {&first, &second}) {
        visit(static_cast<float>(d->scale));
        visit(static_cast<float>(d->offset));
    }
}

void DrivenPoint::ReleaseLinks() {
    Point::ReleaseLinks();
    points.clear();
    first.parameter.reset();
    second.parameter.reset();
}

DrivenPoint::~DrivenPoint() = default;
