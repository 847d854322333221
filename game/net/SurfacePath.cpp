// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/SurfacePath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Directions this close (in radians) still pass through a hinge.
constexpr double kAngleSlack = 1e-12;
constexpr double kPi = 3.14159265358979323846;

struct Hinge {
    NetVec a, b;           // on the solid
    NetVec flatA, flatB;   // unfolded into the start face's plane
};

class PathSearch {
public:
    PathSearch(const SolidSurface& solid, const NetVec& from, const NetVec& to, double onFaceShare)
        : solid_(solid), edges_(solid.Edges()), from_(from), to_(to) {
        double size = 0.0;
        for (const auto& c : solid.corners) size = std::max({size, std::abs(c.x), std::abs(c.y), std::abs(c.z)});
        slack_ = onFaceShare * std::max(size, 1.0);
    }

    SurfacePath Run() {
        visited_.assign(solid_.faces.size(), false);
        bool onSurface = false;
        for (int f = 0; f < static_cast<int>(solid_.faces.size()); ++f)
            if (Contains(f, to_)) onSurface = true;
        if (!onSurface || edges_.empty()) return best_;
        for (int f = 0; f < static_cast<int>(solid_.faces.size()); ++f) {
            if (!Contains(f, from_)) continue;
            const NetVec n = solid_.Normal(f);
            ex_ = Unit(solid_.corners[solid_.faces[f][1]] - solid_.corners[solid_.faces[f][0]]);
            ey_ = Cross(n, ex_);
            chain_ = {f};
            visited_[f] = true;
            Extend(f, NetMotion(), -kPi, kPi);
            visited_[f] = false;
        }
        return best_;
    }

private:
    bool Contains(int face, const NetVec& p) const {
        const auto& c = solid_.faces[face];
        const NetVec n = solid_.Normal(face);
        if (std::abs(Dot(n, p - solid_.corners[c[0]])) > slack_) return false;
        for (std::size_t i = 0; i < c.size(); ++i) {
            const NetVec a = solid_.corners[c[i]], b = solid_.corners[c[(i + 1) % c.size()]];
            if (Dot(Cross(b - a, p - a), n) < -slack_ * Norm(b - a)) return false;
        }
        return true;
    }

    // The angle of an unfolded point seen from the start, in the start
    // face's plane; `near` when it is the start itself.
    double AngleOf(const NetVec& p, bool& near) const {
        const NetVec d = p - from_;
        const double x = Dot(d, ex_), y = Dot(d, ey_);
        near = std::hypot(x, y) <= slack_;
        double angle = std::atan2(y, x) - reference_;
        if (angle > kPi) angle -= 2 * kPi;
        if (angle <= -kPi) angle += 2 * kPi;
        return angle;
    }

    // Searches on from `face`, unfolded by `motion`, with the directions
    // from the start through every hinge so far between low and high.
    void Extend(int face, const NetMotion& motion, double low, double high) {
        if (Contains(face, to_)) Finish(motion, low, high);
        for (int e = 0; e < static_cast<int>(edges_.size()); ++e) {
            const SolidEdge& edge = edges_[e];
            const int next = edge.left == face ? edge.right : edge.right == face ? edge.left : -1;
            if (next < 0 || visited_[next]) continue;
            Hinge h{solid_.corners[edge.a], solid_.corners[edge.b], motion.Apply(solid_.corners[edge.a]),
                    motion.Apply(solid_.corners[edge.b])};
            bool nearA = false, nearB = false;
            if (chain_.size() == 1) {
                // Angles from the first hinge's middle: every line onward
                // lies within a half-turn of it.
                reference_ = 0.0;
                reference_ = AngleOf(0.5 * (h.flatA + h.flatB), nearA);
            }
            double a = AngleOf(h.flatA, nearA), b = AngleOf(h.flatB, nearB);
            if (nearA || nearB) continue;  // a hinge through the start: start beyond it instead
            if (b < a) std::swap(a, b);
            // A hinge seen across the backward direction spans the wrap; no
            // line onward from the first hinge reaches it.
            if (b - a >= kPi) continue;
            const double newLow = std::max(low, a), newHigh = std::min(high, b);
            if (newLow > newHigh + kAngleSlack) continue;
            // No path through this hinge beats the best: to it, then on.
            if (best_.found && DistanceToSegment(from_, h.flatA, h.flatB) +
                                       DistanceToSegment(to_, h.a, h.b) > best_.length + slack_)
                continue;
            hinges_.push_back(h);
            chain_.push_back(next);
            visited_[next] = true;
            Extend(next, motion.After(solid_.HingeTurn(next, face, edge, 1.0)), newLow, newHigh);
            visited_[next] = false;
            chain_.pop_back();
            hinges_.pop_back();
        }
    }

    void Finish(const NetMotion& motion, double low, double high) {
        const NetVec end = motion.Apply(to_);
        const double length = Norm(end - from_);
        // Of paths equally short (a parallel family of them), the one over
        // the fewest faces.
        const bool better = !best_.found || length < best_.length - slack_ ||
                            (length <= best_.length + slack_ && chain_.size() < best_.faces.size());
        if (!better) return;
        bool near = false;
        const double angle = AngleOf(end, near);
        if (!near && (angle < low - kAngleSlack || angle > high + kAngleSlack)) return;
        SurfacePath path;
        path.found = true;
        path.length = length;
        path.faces = chain_;
        path.points.push_back(from_);
        for (const auto& h : hinges_) {
            // Where the segment crosses the hinge's line, along the hinge.
            const NetVec d = end - from_, s = h.flatB - h.flatA;
            const NetVec n = Cross(d, Cross(d, s));
            const double across = Dot(n, s);
            const double share = across == 0.0 ? 0.0 : std::clamp(Dot(n, from_ - h.flatA) / across, 0.0, 1.0);
            path.points.push_back(h.a + share * (h.b - h.a));
        }
        path.points.push_back(to_);
        best_ = path;
    }

    static double DistanceToSegment(const NetVec& p, const NetVec& a, const NetVec& b) {
        const NetVec s = b - a;
        const double along = Dot(s, s) > 0.0 ? std::clamp(Dot(p - a, s) / Dot(s, s), 0.0, 1.0) : 0.0;
        return Norm(p - (a + along * s));
    }

    const SolidSurface& solid_;
    const std::vector<SolidEdge> edges_;
    const NetVec from_, to_;
    double slack_ = 0.0;
    NetVec ex_, ey_;     // the start face's plane
    double reference_ = 0.0;  // the direction angles are measured from
    std::vector<bool> visited_;
    std::vector<int> chain_;
    std::vector<Hinge> hinges_;
    SurfacePath best_;
};

}  // namespace

SurfacePath ShortestSurfacePath(const SolidSurface& solid, const NetVec& from, const NetVec& to,
                                double onFaceShare) {
    return PathSearch(solid, from, to, onFaceShare).Run();
}
