// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/ViewChooser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "geometry/Projection.h"
#include "measure/MeasureMath.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/Point.h"
#include "shapes/Polyhedron.h"

namespace {
// A point lies on a segment when it is this close to it in space, relative
// to the figure's size.
constexpr double kOnSegment = 1e-5;
// The lowest and highest elevation a candidate may have (tenths of a degree).
constexpr int kLowest = 50;
constexpr int kHighest = 850;
constexpr float kFar = std::numeric_limits<float>::max();

// Unrotate brings the position into the model coordinates that Figure holds, so ClearanceOf can
// project the same data at each pair of angles.
Vec3 ModelOf(Point& point) {
    Point3D p = point.Position();
    Unrotate(p);
    return Vec3(p);
}

// Projects p onto the line through a and b, with t clamped to 0 … 1 so that a place beyond an end
// measures to that end. For p = (5,0,0), a = (0,0,0), b = (3,0,0), t = 15/9 becomes 1 and the
// distance is 2. A segment of no length gives t = 0, the distance to a.
double DistanceToSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
    const Vec3 d = b - a;
    const double len2 = DotOf(d, d);
    const double t = len2 > 0.0 ? std::clamp(DotOf(p - a, d) / len2, 0.0, 1.0) : 0.0;
    return Norm(p - (a + d * t));
}

// The figure in model coordinates, with which point lies on which segment.
struct Figure {
    std::vector<Vec3> points;
    std::vector<std::pair<Vec3, Vec3>> segments;
    std::vector<std::vector<char>> on;   // on[p][s]: point p lies on segment s
    std::vector<std::vector<char>> same; // same[p][q] (q > p): one place in space
};

bool Usable(Shape& s) { return s.visible && !s.IsUndefined(); }

Figure Gather(const Container& scene) {
    Figure f;
    for (const auto& p : scene.points)
        if (Usable(*p)) f.points.push_back(ModelOf(*p));
    // Lines lacking a start or an end are skipped. An edge reached both as a line and through a
    // face or solid is added again each time, which leaves the smallest distance as it is but
    // counts toward kMostPairs.
    const auto addSegment = [&f](CLine& line) {
        if (!Usable(line) || !line.start || !line.end) return;
        f.segments.emplace_back(ModelOf(*line.start), ModelOf(*line.end));
    };
    for (const auto& line : scene.lines) addSegment(*line);
    for (const auto& face : scene.faces)
        if (Usable(*face))
            for (const auto& edge : face->edges) addSegment(*edge);
    for (const auto& solid : scene.polyhedra)
        if (Usable(*solid))
            for (const auto& edge : solid->edges) addSegment(*edge);
    double size = 0.0;
    for (const Vec3& p : f.points) size = std::max(size, Norm(p - f.points.front()));
    const double tolerance = kOnSegment * std::max(size, 1.0);
    f.on.assign(f.points.size(), std::vector<char>(f.segments.size(), 0));
    f.same.assign(f.points.size(), std::vector<char>(f.points.size(), 0));
    // These relations hold in space whatever the view, so they are worked out once here and merely
    // looked up for each candidate.
    for (std::size_t i = 0; i < f.points.size(); ++i) {
        for (std::size_t s = 0; s < f.segments.size(); ++s)
            f.on[i][s] = DistanceToSegment(f.points[i], f.segments[s].first, f.segments[s].second) <= tolerance;
        for (std::size_t j = i + 1; j < f.points.size(); ++j) f.same[i][j] = Norm(f.points[i] - f.points[j]) <= tolerance;
    }
    return f;
}

struct Pixel {
    float x, y;
};

// The flat counterpart of DistanceToSegment. A segment seen end on projects to a single place,
// where len2 is 0 and the distance to a is taken instead of dividing by zero.
float PixelToSegment(const Pixel& p, const Pixel& a, const Pixel& b) {
    const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const float t = len2 > 0.0f ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// The smallest distance of the figure at the angles, or the first one below
// `enough` (the search needs no more).
float ClearanceOf(const Figure& f, float unit, int a, int b, float enough) {
    Matrix3 m;
    ViewMatrixFor(a, b, m);
    // A parallel projection: rows 1 and 2 of the matrix give the screen axes, with no division by
    // depth. The minus makes y grow downward.
    const auto project = [&m, unit](const Vec3& v) {
        return Pixel{static_cast<float>(unit * (m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z)),
                     static_cast<float>(-unit * (m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z))};
    };
    std::vector<Pixel> points, ends;
    for (const Vec3& p : f.points) points.push_back(project(p));
    for (const auto& s : f.segments) {
        ends.push_back(project(s.first));
        ends.push_back(project(s.second));
    }
    // This stays the answer when no pair counts, as for an empty figure; it then meets every need,
    // and the first candidate is taken.
    float least = kFar;
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t s = 0; s < f.segments.size(); ++s) {
            // Without this skip, the end point of an edge would measure 0 from its own edge and no
            // view could pass.
            if (f.on[i][s]) continue;
            least = std::min(least, PixelToSegment(points[i], ends[2 * s], ends[2 * s + 1]));
            // The value returned here is not the minimum, only proof that the view fails `enough`.
            // With `enough` at 0 this never fires, since distances are not negative, and the true
            // minimum comes out.
            if (least < enough) return least;
        }
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            if (f.same[i][j]) continue;
            least = std::min(least, std::hypot(points[i].x - points[j].x, points[i].y - points[j].y));
            if (least < enough) return least;
        }
    }
    return least;
}

// The diagonal of the screen box of the figure's points at the angles.
float ExtentOf(const Figure& f, float unit, int a, int b) {
    if (f.points.empty()) return 0.0f;
    Matrix3 m;
    ViewMatrixFor(a, b, m);
    // The y here is not negated as in ClearanceOf; flipping it would leave the height of the box
    // the same. Both spans are in model units until the return scales them to pixels.
    double left = kFar, right = -kFar, top = kFar, bottom = -kFar;
    for (const Vec3& v : f.points) {
        const double x = m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z;
        const double y = m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    return static_cast<float>(unit * std::hypot(right - left, bottom - top));
}

// The candidate angles, nearest the default first.
std::vector<std::pair<int, int>> Candidates() {
    std::vector<std::pair<int, int>> out;
    // The offsets make at most 41 azimuths times 25 elevations, 1025 candidates, before the
    // elevation limits drop some.
    for (int da = -ViewChooser::kAzimuthReach; da <= ViewChooser::kAzimuthReach; da += ViewChooser::kStep)
        for (int db = -ViewChooser::kElevationReach; db <= ViewChooser::kElevationReach; db += ViewChooser::kStep) {
            const int b = kDefaultViewB + db;
            if (b < kLowest || b > kHighest) continue;
            out.emplace_back(da, db);
        }
    // The sort compares squared distances from the default. Being stable, it keeps the loop order
    // among equals: (-10,0), (0,-10), (0,10), (10,0), all at 100, stay in that order, so the
    // choice is repeatable.
    std::stable_sort(out.begin(), out.end(), [](const auto& p, const auto& q) {
        return p.first * p.first + p.second * p.second < q.first * q.first + q.second * q.second;
    });
    return out;
}

// Counts the pairs one candidate may have to measure, in doubles so that the product cannot
// overflow an integer. 1000 points with 1000 segments give exactly 2.0e6 and are still searched;
// one segment more is too many.
bool TooLarge(const Figure& f) {
    const double n = static_cast<double>(f.points.size());
    return n * (static_cast<double>(f.segments.size()) + n) > ViewChooser::kMostPairs;
}
}  // namespace

bool ViewChooser::Choose(const Container& scene, float unit, int& a, int& b) {
    const Figure f = Gather(scene);
    if (TooLarge(f)) return false;
    const std::vector<std::pair<int, int>> candidates = Candidates();
    // The need is passed on as `enough`, so a failing candidate is dropped at its first close
    // pair. The extent is taken anew for each candidate because it changes with the angles: 500 px
    // on screen asks for 20 px, and below 75 px the fixed 3 px decides.
    const auto firstClear = [&](bool comfortable) {
        for (const auto& c : candidates) {
            const int ca = kDefaultViewA + c.first, cb = kDefaultViewB + c.second;
            const float need = comfortable ? std::max(kClearPixels, kComfortable * ExtentOf(f, unit, ca, cb)) : kClearPixels;
            if (ClearanceOf(f, unit, ca, cb, need) >= need) {
                a = ca;
                b = cb;
                return true;
            }
        }
        return false;
    };
    // The second pass starts again from the nearest candidate, and runs only after every candidate
    // has failed the comfortable need.
    if (firstClear(true) || firstClear(false)) return true;
    // None is clear: the clearest, the nearest of equals.
    float best = -1.0f;
    // Here the full minimum is needed, hence `enough` at 0. The strict comparison keeps the
    // earlier, nearer candidate among equals, and best starting at -1 lets even a clearance of 0
    // be taken.
    for (const auto& c : candidates) {
        const float clear = ClearanceOf(f, unit, kDefaultViewA + c.first, kDefaultViewB + c.second, 0.0f);
        if (clear > best) {
            best = clear;
            a = kDefaultViewA + c.first;
            b = kDefaultViewB + c.second;
        }
    }
    return true;
}

float ViewChooser::Clearance(const Container& scene, float unit, int a, int b) {
    return ClearanceOf(Gather(scene), unit, a, b, 0.0f);
}
