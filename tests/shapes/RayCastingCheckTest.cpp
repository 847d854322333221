// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden stretches of engine frames checked against an independent
// ray casting: a point of a segment is hidden when the ray from it toward
// the viewer passes through a face or a solid. The check is written here
// in double precision from the corners alone; samples within a pixel of an
// outline or nearly in a plane are ambiguous and skipped. Scenes are
// generated from fixed seeds: random ones, and ones built to touch
// (segments through edges and corners, in face planes, along a solid's
// edges, starting on a face).
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "shapes/Polyhedron.h"
#include "shapes/PointNormal.h"
#include "support/Fixtures.h"

namespace {

struct Vec {
    double x, y, z;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(double s, Vec a) { return {s * a.x, s * a.y, s * a.z}; }
double DotV(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec CrossV(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec Of(const PointPtr& p) {
    const Point3D q = p->Position();
    return {q.x, q.y, q.z};
}

constexpr double kPixel = 0.01;      // one window pixel at 100 pixels per unit
constexpr double kNearPlane = 0.001;  // closer to a plane than this is ambiguous

// Distance on screen (y, z) from p to the segment a–b.
double ScreenDistance(Vec p, Vec a, Vec b) {
    const double dy = b.y - a.y, dz = b.z - a.z;
    const double len2 = dy * dy + dz * dz;
    double u = len2 > 0 ? ((p.y - a.y) * dy + (p.z - a.z) * dz) / len2 : 0;
    u = std::clamp(u, 0.0, 1.0);
    return std::hypot(p.y - (a.y + u * dy), p.z - (a.z + u * dz));
}

// A convex polygon in space: corners in outline order, unit normal.
struct Polygon {
    std::vector<Vec> corners;
    Vec normal;
    double offset;  // normal·X = offset on the plane

    explicit Polygon(std::vector<Vec> c) : corners(std::move(c)) {
        Vec n{0, 0, 0};  // Newell's normal
        for (std::size_t i = 0; i < corners.size(); ++i) n = n + CrossV(corners[i], corners[(i + 1) % corners.size()]);
        const double len = std::sqrt(DotV(n, n));
        normal = len > 0 ? (1 / len) * n : Vec{0, 0, 0};
        offset = DotV(normal, corners[0]);
    }
    double PlaneDistance(Vec p) const { return DotV(normal, p) - offset; }
    // Inside on screen, and the screen distance to the outline.
    bool InsideOnScreen(Vec p) const {
        int pos = 0, neg = 0;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec a = corners[i], b = corners[(i + 1) % corners.size()];
            const double c = (b.y - a.y) * (p.z - a.z) - (b.z - a.z) * (p.y - a.y);
            pos += c > 0;
            neg += c < 0;
        }
        return pos == 0 || neg == 0;
    }
    double OutlineDistance(Vec p) const {
        double d = 1e9;
        for (std::size_t i = 0; i < corners.size(); ++i)
            d = std::min(d, ScreenDistance(p, corners[i], corners[(i + 1) % corners.size()]));
        return d;
    }
};

// -1 ambiguous, 0 visible, 1 hidden: the ray from p toward the viewer (+x)
// through a flat polygon.
int BehindPolygon(const Polygon& f, Vec p) {
    if (f.OutlineDistance(p) < kPixel) return -1;
    if (!f.InsideOnScreen(p)) return 0;
    if (std::fabs(f.PlaneDistance(p)) < kNearPlane || f.normal.x == 0) return -1;
    // The ray meets the plane in front of p when p lies behind it.
    const double s = -f.PlaneDistance(p) / f.normal.x;
    return s > 0 ? 1 : 0;
}

// The same through a convex solid given by its face polygons (outward
// normals from the mean of the corners).
int BehindSolid(const std::vector<Polygon>& faces, Vec centre, Vec p) {
    double lo = 0, hi = 1e30;
    for (const Polygon& f : faces) {
        const double sign = f.PlaneDistance(centre) > 0 ? -1 : 1;
        const double v = sign * f.PlaneDistance(p), nx = sign * f.normal.x;
        if (std::fabs(v) < kNearPlane && f.OutlineDistance(p) < kPixel) return -1;
        if (std::fabs(v) < kNearPlane && f.InsideOnScreen(p)) return -1;
        for (std::size_t i = 0; i < f.corners.size(); ++i)
            if (ScreenDistance(p, f.corners[i], f.corners[(i + 1) % f.corners.size()]) < kPixel) return -1;
        // Inside where v + s·nx ≤ 0.
        if (nx == 0) {
            if (v > 0) return 0;
        } else if (nx > 0) {
            hi = std::min(hi, -v / nx);
        } else {
            lo = std::max(lo, -v / nx);
        }
    }
    return hi > lo ? 1 : 0;
}

class RayCastingCheck : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        world->scene.ToggleAxes(true);
    }
    PointPtr At(Vec v) {
        const PointPtr p = AddPoint(0, 0, 0);
        *static_cast<PointNormal*>(p.get())->coords =
                Point3D(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z), 1);
        return p;
    }
    void Select(const std::vector<PointPtr>& pts) {
        world->scene.ClearSelected();
        for (const auto& p : pts) {
            world->scene.selectedPoints.push_back(p);
            p->SetSelected(1);
        }
    }
    void AddFace(const std::vector<Vec>& corners) {
        std::vector<PointPtr> pts;
        for (Vec c : corners) pts.push_back(At(c));
        Select(pts);
        world->scene.ConstructFace();
    }
    void AddSolid(const std::vector<Vec>& corners) {
        std::vector<PointPtr> pts;
        for (Vec c : corners) pts.push_back(At(c));
        Select(pts);
        world->scene.CreatePolyhedron();
    }
    void AddSegment(Vec a, Vec b) {
        Select({At(a), At(b)});
        world->scene.ConstructLine();
    }

    struct Tally {
        long compared = 0, skipped = 0, hidden = 0, wrong = 0;
    };

    // Draws a frame and compares every segment's hidden stretches with
    // the ray casting at evenly spaced samples.
    void Check(Tally& tally, unsigned seed) {
        world->scene.ClearSelected();
        Frame();
        std::vector<Polygon> faces;
        for (const auto& f : world->scene.faces) {
            std::vector<Vec> c;
            for (const auto& e : f->edges) c.push_back(Of(e->start));
            faces.emplace_back(c);
        }
        std::vector<std::vector<Polygon>> solids;
        std::vector<Vec> centres;
        for (const auto& s : world->scene.polyhedra) {
            if (s->faces.empty()) continue;
            std::vector<Polygon> hull;
            for (const auto& f : s->faces) {
                std::vector<Vec> c;
                for (const auto& e : f->edges) c.push_back(Of(e->start));
                hull.emplace_back(c);
            }
            Vec centre{0, 0, 0};
            for (const auto& v : s->vertices) centre = centre + (1.0 / s->vertices.size()) * Of(v);
            solids.push_back(hull);
            centres.push_back(centre);
        }
        constexpr int kSamples = 48;
        int segment = 0;
        for (const auto& line : world->scene.lines) {
            const Vec a = Of(line->start), b = Of(line->end);
            for (int i = 0; i <= kSamples; ++i) {
                const double t = (i + 0.5) / (kSamples + 1);
                const Vec p = a + t * (b - a);
                int want = 0;
                bool ambiguous = false;
                for (const Polygon& f : faces) {
                    const int r = BehindPolygon(f, p);
                    ambiguous |= r < 0;
                    want |= r > 0;
                }
                for (std::size_t k = 0; k < solids.size(); ++k) {
                    const int r = BehindSolid(solids[k], centres[k], p);
                    ambiguous |= r < 0;
                    want |= r > 0;
                }
                if (ambiguous) {
                    ++tally.skipped;
                    continue;
                }
                int got = 0;
                for (const HiddenInterval& part : line->hiddenParts)
                    if (t >= part.lo && t <= part.hi) got = 1;
                ++tally.compared;
                tally.hidden += want;
                if (got != want) {
                    ++tally.wrong;
                    ADD_FAILURE() << "seed " << seed << " segment " << segment << " at t = " << t << ": engine "
                                  << (got ? "hidden" : "visible") << ", ray casting " << (want ? "hidden" : "visible");
                    return;
                }
            }
            ++segment;
        }
    }
};

class SceneMaker {
public:
    explicit SceneMaker(unsigned seed) : random_(seed) {}
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }
    Vec Anywhere(double r = 2) { return {Uniform(-r, r), Uniform(-r, r), Uniform(-r, r)}; }
    Vec Direction() {
        const Vec d = Anywhere(1);
        return (1 / std::sqrt(DotV(d, d))) * d;
    }
    // A convex polygon: corners on an ellipse in a random plane.
    std::vector<Vec> Polygon(Vec centre) {
        const Vec u = Direction();
        const Vec v0 = CrossV(u, Direction());
        const Vec v = (1 / std::sqrt(DotV(v0, v0))) * v0;
        const int n = 3 + static_cast<int>(Uniform(0, 3.99));
        const double ru = Uniform(0.5, 1.5), rv = Uniform(0.5, 1.5);
        std::vector<Vec> out;
        for (int k = 0; k < n; ++k) {
            const double angle = 6.283185307179586 * (k + Uniform(0.1, 0.9)) / n;
            out.push_back(centre + (ru * std::cos(angle)) * u + (rv * std::sin(angle)) * v);
        }
        std::shuffle(out.begin(), out.end(), random_);
        return out;
    }
    std::vector<Vec> Cloud(Vec centre) {
        std::vector<Vec> out;
        const int n = 4 + static_cast<int>(Uniform(0, 6.99));
        for (int k = 0; k < n; ++k) out.push_back(centre + Anywhere(1));
        return out;
    }
    // A box turned by a random rotation (so its faces are general).
    std::vector<Vec> Box(Vec centre) {
        const Vec u = Direction();
        const Vec v0 = CrossV(u, Direction());
        const Vec v = (1 / std::sqrt(DotV(v0, v0))) * v0;
        const Vec w = CrossV(u, v);
        const double a = Uniform(0.4, 1.2), b = Uniform(0.4, 1.2), c = Uniform(0.4, 1.2);
        std::vector<Vec> out;
        for (int k = 0; k < 8; ++k)
            out.push_back(centre + ((k & 1 ? a : -a)) * u + ((k & 2 ? b : -b)) * v + ((k & 4 ? c : -c)) * w);
        return out;
    }
    std::mt19937& Engine() { return random_; }

private:
    std::mt19937 random_;
};

TEST_F(RayCastingCheck, RandomScenesAgree) {
    Tally tally;
    for (unsigned seed = 1; seed <= 150; ++seed) {
        TearDown();
        SetUp();
        SceneMaker make(seed);
        for (int i = 0; i < 2; ++i) AddFace(make.Polygon(make.Anywhere(1.5)));
        AddSolid(seed % 2 ? make.Cloud(make.Anywhere(1.5)) : make.Box(make.Anywhere(1.5)));
        for (int i = 0; i < 10; ++i) AddSegment(make.Anywhere(2.5), make.Anywhere(2.5));
        Check(tally, seed);
    }
    EXPECT_EQ(tally.wrong, 0);
    EXPECT_GT(tally.compared, 40000);
    EXPECT_GT(tally.hidden, tally.compared / 10);  // the scenes do hide things
}

// Segments built on the occluders: through an edge or a corner, in a face's
// plane across its edge, from a point on a face to behind it, along a
// solid's edge lines and through its corners, in a back face's plane.
TEST_F(RayCastingCheck, TouchingScenesAgree) {
    Tally tally;
    for (unsigned seed = 1; seed <= 150; ++seed) {
        TearDown();
        SetUp();
        SceneMaker make(seed);
        const std::vector<Vec> polygon = make.Polygon(make.Anywhere(1));
        AddFace(polygon);
        const std::vector<Vec> box = make.Box(make.Anywhere(1));
        AddSolid(box);
        const auto& face = world->scene.faces.front();
        const auto& solid = world->scene.polyhedra.front();
        std::vector<std::pair<Vec, Vec>> edges;
        for (const auto& e : face->edges) edges.emplace_back(Of(e->start), Of(e->end));
        std::vector<std::pair<Vec, Vec>> solidEdges;
        for (const auto& e : solid->edges) solidEdges.emplace_back(Of(e->start), Of(e->end));
        const Vec centre = Of(face->edges.front()->start);
        for (int i = 0; i < 10; ++i) {
            const auto pick = [&](const std::vector<std::pair<Vec, Vec>>& list) {
                return list[static_cast<std::size_t>(make.Uniform(0, list.size() - 0.01))];
            };
            switch (i % 6) {
                case 0: {  // through a point of a face edge
                    const auto [e0, e1] = pick(edges);
                    const Vec q = e0 + make.Uniform(0, 1) * (e1 - e0), d = make.Direction();
                    AddSegment(q + make.Uniform(0.2, 2) * d, q - make.Uniform(0.2, 2) * d);
                    break;
                }
                case 1: {  // through a corner
                    const auto [e0, e1] = pick(i < 6 ? edges : solidEdges);
                    const Vec d = make.Direction();
                    AddSegment(e0 + make.Uniform(0.2, 2) * d, e0 - make.Uniform(0.2, 2) * d);
                    break;
                }
                case 2: {  // in the face's plane, across an edge
                    const auto [e0, e1] = pick(edges);
                    const Vec q = e0 + make.Uniform(0, 1) * (e1 - e0);
                    AddSegment(centre + make.Uniform(0, 1) * (q - centre), q + make.Uniform(0.1, 1) * (q - centre));
                    break;
                }
                case 3: {  // from a point on the face to anywhere
                    const auto [e0, e1] = pick(edges);
                    const Vec q = e0 + make.Uniform(0, 1) * (e1 - e0);
                    AddSegment(centre + make.Uniform(0, 1) * (q - centre), make.Anywhere(2.5));
                    break;
                }
                case 4: {  // along a solid's edge line, beyond its ends
                    const auto [e0, e1] = pick(solidEdges);
                    AddSegment(e0 - make.Uniform(0, 1) * (e1 - e0), e1 + make.Uniform(0, 1) * (e1 - e0));
                    break;
                }
                default: {  // from a point on a solid's edge to anywhere
                    const auto [e0, e1] = pick(solidEdges);
                    AddSegment(e0 + make.Uniform(0, 1) * (e1 - e0), make.Anywhere(2.5));
                    break;
                }
            }
        }
        Check(tally, seed);
    }
    EXPECT_EQ(tally.wrong, 0);
    EXPECT_GT(tally.compared, 30000);
    EXPECT_GT(tally.hidden, tally.compared / 10);
}

}  // namespace
