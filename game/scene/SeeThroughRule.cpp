// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/SeeThroughRule.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/Projection.h"
#include "measure/MeasureMath.h"
#include "shapes/Face.h"
#include "shapes/Polyhedron.h"
#include "shapes/RoundFrame.h"
#include "shapes/RoundSolid.h"

namespace {
// Samples round a circle, and the relative slack of "on the surface".
constexpr int kCircleSamples = 16;
// Multiplied by a solid's size before use: a solid of size 10 gets a slack of 0.001.
constexpr double kSurfaceSlack = 1e-4;
constexpr double kTwoPi = 6.28318530717958647692;

// Works on a copy because Unrotate changes its argument in place.
Vec3 ModelOf(const Point3D& view) {
    Point3D p = view;
    Unrotate(p);
    return Vec3(p);
}

// Model sample points of a solid: a polyhedron's vertices; a round solid's
// circles, or a sphere's points along the axes and the cube diagonals.
std::vector<Vec3> Samples(Shape& solid) {
    std::vector<Vec3> out;
    if (auto* poly = dynamic_cast<Polyhedron*>(&solid)) {
        for (const auto& v : poly->vertices) out.push_back(ModelOf(v->Position()));
        return out;
    }
    auto* round = dynamic_cast<RoundSolid*>(&solid);
    // An empty answer means the shape cannot be sampled, and Inside then says no.
    if (!round || !round->base) return out;
    const RoundFrame f = round->Frame();
    if (!f.Valid()) return out;
    if (f.sphere) {
        // A diagonal point (d, d, d) has length d·√3, so this d puts it on the sphere: for r1 = 3,
        // d is about 1.732 and the length is 3.
        const double d = f.r1 / std::sqrt(3.0);
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j)
                for (int k = -1; k <= 1; ++k) {
                    // Counts the non-zero steps: 1 gives the six axis points, 3 the eight diagonal
                    // ones; the centre and the edge directions are skipped.
                    const int n = std::abs(i) + std::abs(j) + std::abs(k);
                    if (n == 1) out.push_back(f.base + Vec3(i, j, k) * f.r1);
                    if (n == 3) out.push_back(f.base + Vec3(i, j, k) * d);
                }
        return out;
    }
    // Sixteen steps of 22.5 degrees on both circles, 32 points in all.
    for (int s = 0; s < kCircleSamples; ++s) {
        const double t = kTwoPi * s / kCircleSamples;
        out.push_back(f.BaseAt(t));
        out.push_back(f.TopAt(t));
    }
    return out;
}

// The solid's own scale, for the slack of the surface tests.
double SizeOf(const std::vector<Vec3>& points) {
    double size = 0.0;
    for (const Vec3& p : points) size = std::max(size, Norm(p - points.front()));
    return size;
}

// Accepts the points when each lies behind every usable face plane, which is the exact test for a
// convex solid.
bool InPolyhedron(Polyhedron& solid, const std::vector<Vec3>& points) {
    std::vector<Vec3> corners;
    for (const auto& v : solid.vertices) corners.push_back(ModelOf(v->Position()));
    // Fewer than four corners enclose no volume, and without faces no plane could reject a point.
    if (corners.size() < 4 || solid.faces.empty()) return false;
    Vec3 middle;
    for (const Vec3& c : corners) middle = middle + c;
    middle = middle * (1.0 / corners.size());
    const double slack = kSurfaceSlack * SizeOf(corners);
    for (const auto& face : solid.faces) {
        std::vector<Vec3> f;
        for (const auto& v : face->vertices) f.push_back(ModelOf(v->Position()));
        if (f.size() < 3) continue;
        // The plane through the face, from its largest cross product.
        Vec3 normal;
        // Fans out from the first corner. Taking the largest product keeps corners in a straight
        // line from yielding a zero normal while another triple gives a good one.
        for (std::size_t i = 1; i + 1 < f.size(); ++i) {
            const Vec3 n = CrossOf(f[i] - f[0], f[i + 1] - f[0]);
            if (Norm(n) > Norm(normal)) normal = n;
        }
        const double length = Norm(normal);
        // A face whose corners all lie on one line has no plane to test against.
        if (!(length > 0.0)) continue;
        normal = normal * (1.0 / length);
        // The mean of the corners marks the inner side, so the winding order of a face does not
        // matter.
        if (DotOf(middle - f[0], normal) > 0.0) normal = normal * -1.0;  // outward
        for (const Vec3& p : points)
            if (DotOf(p - f[0], normal) > slack) return false;
    }
    return true;
}

bool InRound(RoundSolid& solid, const std::vector<Vec3>& points) {
    const RoundFrame f = solid.Frame();
    if (!f.Valid()) return false;
    const double slack = kSurfaceSlack * f.Size();
    for (const Vec3& p : points) {
        const Vec3 w = p - f.base;
        if (f.sphere) {
            if (Norm(w) > f.r1 + slack) return false;
            continue;
        }
        const double z = DotOf(w, f.axis);
        if (z < -slack || z > f.height + slack) return false;
        // The slack lets z fall slightly outside the ends; clamping keeps the radius between r1
        // and r2.
        const double along = std::min(std::max(z, 0.0), f.height);
        // Linear between the ends: r1 = 4, r2 = 0, height = 8 and z = 2 give a radius of 3.
        const double r = f.r1 + (f.r2 - f.r1) * along / f.height;
        if (Norm(w - f.axis * z) > r + slack) return false;
    }
    return true;
}
}  // namespace

bool SeeThroughRule::Inside(Shape& inner, Shape& outer) {
    const std::vector<Vec3> points = Samples(inner);
    // With no points the tests below would find nothing to reject and answer true.
    if (points.empty()) return false;
    if (auto* poly = dynamic_cast<Polyhedron*>(&outer)) return InPolyhedron(*poly, points);
    if (auto* round = dynamic_cast<RoundSolid*>(&outer)) return InRound(*round, points);
    return false;
}

bool SeeThroughRule::Apply(const Container& scene, Shape& solid) {
    // The solid itself must be left out, as its own samples lie on its surface and would pass.
    const auto test = [&solid](Shape& other) {
        return &other != &solid && other.visible && !other.IsUndefined() && Inside(solid, other);
    };
    bool inside = false;
    for (const auto& poly : scene.polyhedra) inside = inside || test(*poly);
    for (const auto& other : scene.otherShapes)
        if (dynamic_cast<RoundSolid*>(other.get())) inside = inside || test(*other);
    // Only ever sets the flag; a solid that is not inside another keeps the value it had.
    if (inside) solid.seeThrough = 1;
    return inside;
}

int SeeThroughRule::Toggle(Container& scene) {
    std::vector<Shape*> solids;
    for (const auto& poly : scene.selectedPolyhedra) solids.push_back(poly.get());
    for (const auto& other : scene.selectedOthers)
        if (dynamic_cast<RoundSolid*>(other.get())) solids.push_back(other.get());
    // A mixed selection becomes see-through as a whole: flags 1, 0, 1 all go to 1 with one change,
    // and the next call sets all three to 0. An empty selection also counts as all, but then
    // nothing is written and 0 is returned.
    const bool all = std::all_of(solids.begin(), solids.end(), [](const Shape* s) { return s->seeThrough != 0; });
    const unsigned char value = all ? 0 : 1;
    int changed = 0;
    for (Shape* s : solids) {
        if (s->seeThrough != value) ++changed;
        s->seeThrough = value;
    }
    return changed;
}
