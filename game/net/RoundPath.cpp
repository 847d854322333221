// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/RoundPath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "net/RoundPaths.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kStrip = kTwoPi / kRoundStrips;
// A stretch over the side is followed in steps of at most this turn about
// the axis, so that the places where it crosses a strip's side line are
// found between two steps.
constexpr double kFollowStep = kStrip / 4.0;
// The search for where a path crosses a rim: first every so many angles
// round it, one crossing or two...
constexpr int kSearchAngles = 720;
constexpr int kSearchPairs = 120;
// ... then nearer, until the step is this small (radians).
constexpr double kSearchDone = 1e-12;
constexpr int kSearchRounds = 4000;

enum Part { kOnSide, kOnBase, kOnTop };

// A place on the surface: the part, the angle about the axis from u (any
// for a disc's centre), on the side the way along its side line from the
// base rim, and the point.
struct Place {
    int part = kOnSide;
    double angle = 0.0, s = 0.0;
    NetVec at;
};

NetVec SideAt(const RoundBody& b, double angle, double s) {
    const NetVec low = b.Rim(false, angle), high = b.Rim(true, angle);
    return low + (s / b.Slant()) * (high - low);
}

Place SidePlace(const RoundBody& b, double angle, double s) { return {kOnSide, angle, s, SideAt(b, angle, s)}; }

// The rim of a disc as a place of the side.
Place RimPlace(const RoundBody& b, int disc, double angle) {
    return SidePlace(b, angle, disc == kOnBase ? 0.0 : b.Slant());
}

int DiscFace(int disc) { return disc == kOnBase ? kRoundBaseFace : kRoundTopFace; }

// Every part of the surface the point lies on: a rim's point on two.
std::vector<Place> PlacesOf(const RoundBody& b, const NetVec& p, double slack) {
    const NetVec d = p - b.base;
    const double h = Dot(d, b.axis);
    const NetVec w = d - h * b.axis;
    const double off = Norm(w), angle = std::atan2(Dot(w, b.v), Dot(w, b.u));
    std::vector<Place> out;
    if (std::fabs(h) <= slack && off <= b.r1 + slack) out.push_back({kOnBase, angle, 0.0, p});
    if (!b.Cone() && std::fabs(h - b.height) <= slack && off <= b.r2 + slack)
        out.push_back({kOnTop, angle, b.Slant(), p});
    if (h >= -slack && h <= b.height + slack) {
        const double wanted = b.r1 + (b.r2 - b.r1) * h / b.height;
        // How far off the side the point is, across it.
        if (std::fabs(off - wanted) * b.height / b.Slant() <= slack)
            out.push_back({kOnSide, angle, std::clamp(h / b.height, 0.0, 1.0) * b.Slant(), p});
    }
    return out;
}

int Steps(double turn) { return 1 + static_cast<int>(std::ceil(std::fabs(turn) / kFollowStep)); }

// The shortest way over the side from p to q that turns by `turn` about
// the axis, and its length; with `out`, its places in steps (both ends
// included), their angles running on without a jump.
double SideRunTurning(const RoundBody& b, const Place& p, const Place& q, double turn, std::vector<Place>* out) {
    if (b.r1 == b.r2) {
        // A cylinder's side rolls out to a rectangle.
        if (out) {
            const int steps = Steps(turn);
            for (int i = 0; i <= steps; ++i)
                out->push_back(SidePlace(b, p.angle + turn * i / steps, p.s + (q.s - p.s) * i / steps));
        }
        return CylinderSidePath(b.r1, turn, q.s - p.s);
    }
    // A cone's or frustum's to a sector about the apex: p on its first
    // radius, q turned by the share k of the turn; the rims at apex
    // distances `outer` and `inner`.
    const double slant = b.Slant(), k = (b.r1 - b.r2) / slant;
    const double outer = slant * b.r1 / (b.r1 - b.r2), inner = outer - slant;
    const double r1 = outer - p.s, r2 = outer - q.s, psi = k * turn;
    const NetVec a{r1, 0.0, 0.0}, c{r2 * std::cos(psi), r2 * std::sin(psi), 0.0};
    // Rolled-out angles are followed on from the last one, past a half-turn.
    double last = 0.0;
    auto emitAt = [&](double phi, double rho) {
        last = phi;
        out->push_back(SidePlace(b, p.angle + phi / k, std::clamp(outer - rho, 0.0, slant)));
    };
    auto emit = [&](const NetVec& x) {
        emitAt(last + std::remainder(std::atan2(x.y, x.x) - last, kTwoPi), Norm(x));
    };
    auto line = [&](const NetVec& from, const NetVec& to, double sweep) {
        const int steps = Steps(sweep / k);
        for (int i = 0; i <= steps; ++i) emit(from + (double(i) / steps) * (to - from));
    };
    const double sign = psi < 0.0 ? -1.0 : 1.0, sweep = std::fabs(psi);
    // The chord stays on the side while it turns by less than a half-turn,
    // unless it passes nearer the apex than the top rim.
    const NetVec d = c - a;
    const double dd = Dot(d, d);
    const double nearest = dd > 0.0 ? std::clamp(-Dot(a, d) / dd, 0.0, 1.0) : 0.0;
    if (sweep < kPi && (inner <= 0.0 || Norm(a + nearest * d) >= inner)) {
        if (out) line(a, c, psi);
        return std::sqrt(dd);
    }
    if (inner <= 0.0) {
        // A cone's way round by a half-turn or more runs through the apex.
        if (out) {
            const int steps = Steps(0.0);
            for (int i = 0; i <= steps; ++i) emitAt(0.0, r1 * (steps - i) / steps);
            for (int i = 0; i <= steps; ++i) emitAt(psi, r2 * i / steps);
        }
        return r1 + r2;
    }
    // Round the top rim: a tangent to it, an arc of it, a tangent.
    const double t1 = std::acos(inner / r1), t2 = std::acos(inner / r2);
    const double arc = std::max(0.0, sweep - t1 - t2);
    if (out) {
        const NetVec e1{inner * std::cos(sign * t1), inner * std::sin(sign * t1), 0.0};
        const double end = sign * (t1 + arc);
        const NetVec e2{inner * std::cos(end), inner * std::sin(end), 0.0};
        line(a, e1, t1);
        const int steps = Steps(arc / k);
        for (int i = 1; i < steps; ++i) emitAt(sign * (t1 + arc * i / steps), inner);
        emitAt(end, inner);
        line(e2, c, t2);
    }
    return std::sqrt(r1 * r1 - inner * inner) + std::sqrt(r2 * r2 - inner * inner) + inner * arc;
}

// The shorter way round.
double SideRun(const RoundBody& b, const Place& p, const Place& q, std::vector<Place>* out) {
    return SideRunTurning(b, p, q, std::remainder(q.angle - p.angle, kTwoPi), out);
}

// One leg of a path: over the side (the shorter way round, or turning by
// `turn` when it is set), or a chord of a disc.
struct Leg {
    int part;
    Place from, to;
    double turn = 0.0;
    bool turning = false;
};

double SideLeg(const RoundBody& b, const Leg& leg, std::vector<Place>* out) {
    return leg.turning ? SideRunTurning(b, leg.from, leg.to, leg.turn, out) : SideRun(b, leg.from, leg.to, out);
}

double LegLength(const RoundBody& b, const Leg& leg) {
    return leg.part == kOnSide ? SideLeg(b, leg, nullptr) : Norm(leg.to.at - leg.from.at);
}

double RouteLength(const RoundBody& b, const std::vector<Leg>& legs) {
    double sum = 0.0;
    for (const Leg& leg : legs) sum += LegLength(b, leg);
    return sum;
}

// The angle round a rim where f is least: every kSearchAngles-th of a
// turn, then golden sections about the best.
template <class F>
double Least(const F& f) {
    double best = 0.0, low = std::numeric_limits<double>::infinity();
    for (int i = 0; i < kSearchAngles; ++i) {
        const double x = kTwoPi * i / kSearchAngles, y = f(x);
        if (y < low) low = y, best = x;
    }
    const double ratio = 0.5 * (std::sqrt(5.0) - 1.0);
    double lo = best - kTwoPi / kSearchAngles, hi = best + kTwoPi / kSearchAngles;
    double x1 = hi - ratio * (hi - lo), x2 = lo + ratio * (hi - lo), y1 = f(x1), y2 = f(x2);
    for (int i = 0; i < kSearchRounds && hi - lo > kSearchDone; ++i) {
        if (y1 < y2) {
            hi = x2, x2 = x1, y2 = y1;
            x1 = hi - ratio * (hi - lo), y1 = f(x1);
        } else {
            lo = x1, x1 = x2, y1 = y2;
            x2 = lo + ratio * (hi - lo), y2 = f(x2);
        }
    }
    return 0.5 * (lo + hi);
}

// The pair of angles where f is least: a grid of kSearchPairs², then steps
// that halve while no step round the best makes it less.
template <class F>
void LeastPair(const F& f, double& x, double& y) {
    double low = std::numeric_limits<double>::infinity();
    for (int i = 0; i < kSearchPairs; ++i)
        for (int j = 0; j < kSearchPairs; ++j) {
            const double u = kTwoPi * i / kSearchPairs, v = kTwoPi * j / kSearchPairs, w = f(u, v);
            if (w < low) low = w, x = u, y = v;
        }
    double step = kTwoPi / kSearchPairs;
    for (int round = 0; round < kSearchRounds && step > kSearchDone; ++round) {
        bool moved = false;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}) {
            const double w = f(x + dx * step, y + dy * step);
            if (w < low) {
                low = w, x += dx * step, y += dy * step;
                moved = true;
                break;
            }
        }
        if (!moved) step *= 0.5;
    }
}

// The routes from p to q worth trying, each at its best crossings.
std::vector<std::vector<Leg>> Routes(const RoundBody& b, const Place& p, const Place& q) {
    std::vector<std::vector<Leg>> out;
    std::vector<int> discs{kOnBase};
    if (!b.Cone()) discs.push_back(kOnTop);
    auto rim = [&](int disc, double angle) { return RimPlace(b, disc, angle); };
    if (p.part == kOnSide && q.part == kOnSide) {
        out.push_back({{kOnSide, p, q}});
        // Over a disc between two rim crossings.
        for (int d : discs) {
            auto route = [&](double u, double v) {
                return std::vector<Leg>{{kOnSide, p, rim(d, u)}, {d, rim(d, u), rim(d, v)}, {kOnSide, rim(d, v), q}};
            };
            double u = 0.0, v = 0.0;
            LeastPair([&](double x, double y) { return RouteLength(b, route(x, y)); }, u, v);
            out.push_back(route(u, v));
        }
    } else if (p.part == kOnSide || q.part == kOnSide) {
        // From the side over the disc's rim to the point on the disc.
        const bool forward = p.part == kOnSide;
        const Place& side = forward ? p : q;
        const Place& disc = forward ? q : p;
        auto route = [&](double u) {
            const Place r = rim(disc.part, u);
            return forward ? std::vector<Leg>{{kOnSide, side, r}, {disc.part, r, disc}}
                           : std::vector<Leg>{{disc.part, disc, r}, {kOnSide, r, side}};
        };
        out.push_back(route(Least([&](double u) { return RouteLength(b, route(u)); })));
    } else if (p.part == q.part) {
        out.push_back({{p.part, p, q}});
    } else {
        // From one disc over the side to the other.
        auto route = [&](double u, double v) {
            return std::vector<Leg>{
                {p.part, p, rim(p.part, u)}, {kOnSide, rim(p.part, u), rim(q.part, v)}, {q.part, rim(q.part, v), q}};
        };
        double u = 0.0, v = 0.0;
        LeastPair([&](double x, double y) { return RouteLength(b, route(x, y)); }, u, v);
        out.push_back(route(u, v));
    }
    return out;
}

int StripOf(double angle) { return static_cast<int>(std::floor(angle / kStrip + 0.5)); }

int Wrapped(int strip) { return (strip % kRoundStrips + kRoundStrips) % kRoundStrips; }

// Appends the leg to the path: its start, and on the side each crossing
// of a strip's side line; the faces of the stretches that begin there.
void Append(const RoundBody& b, const Leg& leg, SurfacePath& path) {
    path.points.push_back(leg.from.at);
    if (leg.part != kOnSide) {
        path.faces.push_back(DiscFace(leg.part));
        return;
    }
    std::vector<Place> steps;
    SideLeg(b, leg, &steps);
    int strip = StripOf(steps.front().angle);
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        const Place &a = steps[i], &c = steps[i + 1];
        const int next = StripOf(c.angle), way = next > strip ? 1 : -1;
        for (; strip != next; strip += way) {
            path.faces.push_back(RoundStripFace(Wrapped(strip)));
            const double line = (strip + 0.5 * way) * kStrip;
            const double t = (line - a.angle) / (c.angle - a.angle);
            path.points.push_back(SideAt(b, line, a.s + t * (c.s - a.s)));
        }
    }
    path.faces.push_back(RoundStripFace(Wrapped(strip)));
}
}  // namespace

SurfacePath ShortestRoundPath(const RoundBody& body, const NetVec& from, const NetVec& to, double onSurfaceShare,
                              int turns) {
    SurfacePath path;
    if (!body.Valid()) return path;
    const double slack = onSurfaceShare * body.Size();
    const auto starts = PlacesOf(body, from, slack), ends = PlacesOf(body, to, slack);
    std::vector<Leg> best;
    double length = std::numeric_limits<double>::infinity();
    for (const Place& p : starts)
        for (const Place& q : ends) {
            if (turns > 0) {
                if (p.part != kOnSide || q.part != kOnSide) continue;
                // The way of growing angles, a point at the same angle (to
                // within the slack of its place round the rim) not turned.
                double ahead = std::fmod(q.angle - p.angle + 2.0 * kTwoPi, kTwoPi);
                if (kTwoPi - ahead <= slack / body.r1) ahead = 0.0;
                Leg leg{kOnSide, p, q, ahead + kTwoPi * turns, true};
                best = {leg};
                length = LegLength(body, leg);
                continue;
            }
            for (const auto& route : Routes(body, p, q)) {
                const double l = RouteLength(body, route);
                if (l < length) length = l, best = route;
            }
        }
    if (best.empty()) return path;
    // A leg of no length (a crossing at the point itself) is left out, so
    // that the path ends on the part it arrives over.
    const double none = kSearchDone * body.Size();
    std::vector<Leg> legs;
    for (const Leg& leg : best)
        if (LegLength(body, leg) > none) legs.push_back(leg);
    if (!legs.empty()) best = legs;
    path.found = true;
    path.length = length;
    for (const Leg& leg : best) Append(body, leg, path);
    path.points.push_back(best.back().to.at);
    return path;
}

NetVec RoundSurfacePointOf(const RoundBody& body, const NetVec& p, int face) {
    if (face < RoundStripFace(0) || face >= RoundStripFace(kRoundStrips)) return p;
    const NetVec d = p - body.base;
    const double h = Dot(d, body.axis);
    const NetVec w = d - h * body.axis;
    return RoundSidePoint(body, std::atan2(Dot(w, body.v), Dot(w, body.u)), h, face);
}
