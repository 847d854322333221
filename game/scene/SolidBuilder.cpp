// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/SolidBuilder.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "geometry/Projection.h"
#include "scene/Container.h"
#include "scene/SeeThroughRule.h"
#include "shapes/Point.h"
#include "shapes/Label.h"
#include "shapes/PointNormal.h"
#include "shapes/Polyhedron.h"
#include "shapes/RoundSolid.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
// A coordinate this close to 0 is 0: sin π and cos π/2 come out of the
// library as 1e-16 and the like.
constexpr double kZeroSnap = 1e-12;

// A corner worked out in double before it is placed.
struct Vec3Like {
    double x, y, z;
};

// Base corner names; the top corners take the same with the subscript one.
const char* const kCornerNames[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"};
const char* const kTopMark = "\u2081";  // ₁
const char* const kApexName = "P";
const char* const kCentreName = "O";
// Marks that tell a second solid's names from the first's: A′, A″, A‴.
const char* const kPrimes[] = {"\u2032", "\u2033", "\u2034"};

// NaN and infinity fail isfinite, and zero and negative lengths are refused too, so a size that
// passes can be used as a radius or edge without giving a flat solid.
bool InSize(float v) { return std::isfinite(v) && v > 0.0f && v <= kSolidMaxSize; }
// An offset may be zero or negative, unlike a size; only its distance from 0 is limited.
bool InOffset(float v) { return std::isfinite(v) && std::fabs(v) <= kSolidMaxSize; }

// The test is made in double, before narrowing: cos π/2 arrives as about 6e-17 and would stay a
// tiny nonzero number as a float.
float Snap(double v) { return static_cast<float>(std::fabs(v) < kZeroSnap ? 0.0 : v); }

// Corner k of the regular n-gon of circumradius r about (0, 0): A and B
// form the side nearest the viewer of the default view, the names running
// counter-clockwise seen from above.
void Corner(int n, int k, double r, double& x, double& y) {
    // The half step puts the middle of side AB on the positive x axis. For n = 4, corner 0 is at
    // -45° and corner 1 at 45°, so both have x = r/√2 and their y differ only in sign.
    const double angle = kPi * (2.0 * k - 1.0) / n;
    x = r * std::cos(angle);
    y = r * std::sin(angle);
}

// A pyramid given by its lateral edge is not counted here, so parameters must pass through
// ByHeight before this test picks a branch.
bool IsPolyhedron(int kind) { return kind == kSolidPrism || kind == kSolidPyramid || kind == kSolidFrustum; }
bool IsRightAngled(int kind) { return kind == kSolidCuboid || kind == kSolidRightCorner; }
// Relies on the regular kinds standing next to each other in the enumeration, from tetrahedron to
// icosahedron.
bool IsRegular(int kind) { return kind >= kSolidTetrahedron && kind <= kSolidIcosahedron; }
// The names of a regular polyhedron's corners: A, B, …, Z at most.
constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr double kGolden = 1.6180339887498948482;  // (1 + √5) / 2
constexpr int kCuboidSides = 4;
constexpr int kCornerEdges = 3;

// A pyramid by its lateral edge as the regular pyramid it is; a kind out of
// range when the edge is too short.
SolidParams ByHeight(const SolidParams& s) {
    // For this one kind the height field carries the lateral edge; every other kind comes back
    // unchanged.
    if (s.kind != kSolidPyramidByLateral) return s;
    SolidParams p = s;
    p.kind = kSolidPyramid;
    const double h = SolidBuilder::PyramidHeight(s.sides, s.size, s.byEdge != 0, s.height);
    // An edge that is too short gives NaN, which becomes height 0. InSize refuses that, so Accepts
    // turns the solid down without a separate error path.
    p.height = std::isfinite(h) ? static_cast<float>(h) : 0.0f;
    return p;
}
}  // namespace

// Half an edge is the side opposite the angle π/sides in a right triangle whose hypotenuse is the
// circumradius. A hexagon of edge 2 gives 2 / (2 · sin 30°) = 2.
double SolidBuilder::RadiusOfEdge(int sides, double edge) { return edge / (2.0 * std::sin(kPi / sides)); }

// The base comes first, going round from the origin, and corner k + 4 stands right above corner k.
// PlannedNames lists its names in the same order, so the two must change together.
std::vector<Point3D> SolidBuilder::CuboidCorners(double a, double b, double c) {
    const float x = static_cast<float>(a), y = static_cast<float>(b), z = static_cast<float>(c);
    std::vector<Point3D> corners = {Point3D(0, 0, 0, 1), Point3D(x, 0, 0, 1), Point3D(x, y, 0, 1), Point3D(0, y, 0, 1)};
    for (int k = 0; k < kCuboidSides; ++k) corners.push_back(Point3D(corners[k].x, corners[k].y, z, 1));
    return corners;
}

// The right angle comes first, then the ends of the edges along x, y and z, to match the names P,
// A, B, C.
std::vector<Point3D> SolidBuilder::RightCornerCorners(double a, double b, double c) {
    return {Point3D(0, 0, 0, 1), Point3D(static_cast<float>(a), 0, 0, 1), Point3D(0, static_cast<float>(b), 0, 1),
            Point3D(0, 0, static_cast<float>(c), 1)};
}

// Works the corners out in double for edge a, then lifts them so that the lowest lies at z = 0.
// The order of the corners decides which name each one gets; an unknown kind gives an empty list.
std::vector<Point3D> SolidBuilder::RegularCorners(int kind, double a) {
    std::vector<Vec3Like> raw;
    double x = 0.0, y = 0.0;
    switch (kind) {
        case kSolidTetrahedron:
            for (int k = 0; k < 3; ++k) {
                // An equilateral triangle of edge a has circumradius a/√3, and the fourth corner
                // stands a·√(2/3) above its centre: about 0.577 and 0.816 for a = 1.
                Corner(3, k, a / std::sqrt(3.0), x, y);
                raw.push_back({x, y, 0.0});
            }
            raw.push_back({0.0, 0.0, a * std::sqrt(2.0 / 3.0)});
            break;
        case kSolidOctahedron: {
            // This is both the circumradius of the middle square and the distance from its plane
            // to either tip, so a tip is √(half² + half²) = a from each square corner. The solid
            // stands on its lower tip.
            const double half = a / std::sqrt(2.0);
            for (int k = 0; k < 4; ++k) {
                Corner(4, k, half, x, y);
                raw.push_back({x, y, half});
            }
            raw.push_back({0.0, 0.0, 2.0 * half});
            raw.push_back({0.0, 0.0, 0.0});
            break;
        }
        case kSolidDodecahedron: {
            // (±1, ±1, ±1), (0, ±1/φ, ±φ), (±1/φ, ±φ, 0), (±φ, 0, ±1/φ): edge 2/φ.
            const double k = a * kGolden / 2.0, p = kGolden, q = 1.0 / kGolden;
            for (double sx : {-1.0, 1.0})
                for (double sy : {-1.0, 1.0})
                    for (double sz : {-1.0, 1.0}) raw.push_back({sx * k, sy * k, sz * k});
            for (double s1 : {-1.0, 1.0})
                for (double s2 : {-1.0, 1.0}) {
                    raw.push_back({0.0, s1 * q * k, s2 * p * k});
                    raw.push_back({s1 * q * k, s2 * p * k, 0.0});
                    raw.push_back({s1 * p * k, 0.0, s2 * q * k});
                }
            break;
        }
        case kSolidIcosahedron: {
            // (0, ±1, ±φ), (±1, ±φ, 0), (±φ, 0, ±1): edge 2.
            const double k = a / 2.0, p = kGolden;
            for (double s1 : {-1.0, 1.0})
                for (double s2 : {-1.0, 1.0}) {
                    raw.push_back({0.0, s1 * k, s2 * p * k});
                    raw.push_back({s1 * k, s2 * p * k, 0.0});
                    raw.push_back({s1 * p * k, 0.0, s2 * k});
                }
            break;
        }
        // Leaves before raw.front() below, which needs at least one corner.
        default: return {};
    }
    // The two solids built around the origin reach below it. An icosahedron of edge 2 has its
    // lowest corners at z = -φ, so after the shift it runs from 0 to 2φ, about 3.236.
    double low = raw.front().z;
    for (const Vec3Like& v : raw) low = std::min(low, v.z);
    std::vector<Point3D> corners;
    for (const Vec3Like& v : raw) corners.emplace_back(Snap(v.x), Snap(v.y), Snap(v.z - low), 1.0f);
    return corners;
}

double SolidBuilder::PyramidHeight(int sides, double base, bool byEdge, double lateral) {
    const double r = byEdge ? RadiusOfEdge(sides, base) : base;
    // Written as a negated comparison so that NaN is caught as well. An edge equal to the
    // circumradius would give a flat pyramid and is refused too.
    if (!(lateral > r)) return std::nan("");
    // Apex, base centre and a base corner form a right triangle: circumradius 3 and lateral edge 5
    // give height 4.
    return std::sqrt(lateral * lateral - r * r);
}

bool SolidBuilder::Accepts(const SolidParams& params) {
    // The side count is checked before ByHeight, because RadiusOfEdge divides by it.
    if (params.kind == kSolidPyramidByLateral && !(params.sides >= kSolidMinSides && params.sides <= kSolidMaxSides))
        return false;
    const SolidParams s = ByHeight(params);
    if (IsRegular(s.kind)) return InSize(s.size);
    // For the right-angled kinds size, topSize and height are three independent edges, so topSize
    // may exceed size here, unlike in a frustum.
    if (IsRightAngled(s.kind)) return InSize(s.size) && InSize(s.topSize) && InSize(s.height);
    if (s.kind < kSolidPrism || s.kind > kSolidSphere) return false;
    if (IsPolyhedron(s.kind) && (s.sides < kSolidMinSides || s.sides > kSolidMaxSides)) return false;
    if (!InSize(s.size)) return false;
    if (s.kind != kSolidSphere && !InSize(s.height)) return false;
    // Both sizes are read the same way, as edges or as radii, so they compare directly. Equal
    // sizes are refused: a frustum has to narrow.
    if ((s.kind == kSolidFrustum || s.kind == kSolidConeFrustum) && !(InSize(s.topSize) && s.topSize < s.size))
        return false;
    return InOffset(s.offsetX) && InOffset(s.offsetY);
}

namespace {
// The names a solid's points take, before any mark.
std::vector<std::string> PlannedNames(const SolidParams& s) {
    std::vector<std::string> names;
    if (IsRegular(s.kind)) {
        // Only the number of corners matters here, so any valid edge would do; 1 is used. The
        // largest case, the dodecahedron, has 20 corners and ends at T.
        const std::size_t n = SolidBuilder::RegularCorners(s.kind, 1.0).size();
        for (std::size_t k = 0; k < n; ++k) names.push_back(std::string(1, kLetters[k]));
    } else if (s.kind == kSolidCuboid) {
        for (int k = 0; k < kCuboidSides; ++k) names.push_back(kCornerNames[k]);
        for (int k = 0; k < kCuboidSides; ++k) names.push_back(std::string(kCornerNames[k]) + kTopMark);
    } else if (s.kind == kSolidRightCorner) {
        names.push_back(kApexName);
        for (int k = 0; k < kCornerEdges; ++k) names.push_back(kCornerNames[k]);
    } else if (IsPolyhedron(s.kind)) {
        for (int k = 0; k < s.sides; ++k) names.push_back(kCornerNames[k]);
        if (s.kind == kSolidPyramid) names.push_back(kApexName);
        else
            for (int k = 0; k < s.sides; ++k) names.push_back(std::string(kCornerNames[k]) + kTopMark);
    } else {
        // Reached by the round kinds: a sphere has its one point, a cone ends in an apex, and the
        // others have a second centre.
        names.push_back(kCentreName);
        if (s.kind == kSolidCone) names.push_back(kApexName);
        else if (s.kind != kSolidSphere) names.push_back(std::string(kCentreName) + kTopMark);
    }
    return names;
}
}  // namespace

// Finds one mark for the whole solid, so its names stay a matching set. With A, B and C taken, a
// new tetrahedron becomes A′, B′, C′, D′ although D was free. The loop ends because the scene
// holds finitely many labels. It must run before the solid's own points are added, or they would
// count as taken.
std::string SolidBuilder::MarkFor(const SolidParams& params) const {
    std::set<std::string> taken;
    for (const auto& p : scene_.points)
        if (p->label) taken.insert(p->label->text);
    const std::vector<std::string> names = PlannedNames(params);
    for (int n = 0;; ++n) {
        // "", ′, ″, ‴, then ′4, ′5, …
        const std::string mark = n == 0 ? "" : (n <= 3 ? kPrimes[n - 1] : std::string(kPrimes[0]) + std::to_string(n + 1));
        bool free = true;
        for (const std::string& name : names) free = free && !taken.count(name + mark);
        if (free) return mark;
    }
}

// Refused parameters return false before the selection or the scene is touched. After that the
// mark is fixed, the old selection is cleared and one builder per family places the named points
// and adds the solid.
bool SolidBuilder::Build(const SolidParams& given, const Point3D& at) {
    if (!Accepts(given)) return false;
    // From here on the lateral-edge kind no longer occurs; left as it was, it would get the names
    // of a round solid and be sent to BuildRound.
    const SolidParams params = ByHeight(given);
    mark_ = MarkFor(params);
    scene_.ClearSelected();
    if (IsRegular(params.kind))
        BuildRegular(params, at);
    else if (IsRightAngled(params.kind))
        BuildRightAngled(params, at);
    else if (IsPolyhedron(params.kind))
        BuildPolyhedron(params, at);
    else
        BuildRound(params, at);
    return true;
}

namespace {
boost::shared_ptr<Point> NamedPoint(Container& scene, const Point3D& at, double x, double y, double z,
                                    const std::string& name) {
    // Snapping follows the addition, so a sum that nearly cancels also becomes exactly 0.
    const Point3D model(Snap(at.x + x), Snap(at.y + y), Snap(at.z + z), 1.0f);
    boost::shared_ptr<PointNormal> point(new PointNormal(model));
    // The label is made from the shared pointer, so the point must already be owned by one. It is
    // set before AddPoint, and MarkFor later reads its text from the scene.
    point->label.reset(new Label(point, name));
    scene.AddPoint(point);
    return point;
}
}  // namespace

void SolidBuilder::BuildPolyhedron(const SolidParams& s, const Point3D& at) {
    const int n = s.sides;
    const double r1 = s.byEdge ? RadiusOfEdge(n, s.size) : s.size;
    // A prism repeats the base radius on top. For a pyramid the value is not used, since its top
    // is the single apex.
    const double r2 = s.kind == kSolidPrism ? r1 : (s.byEdge ? RadiusOfEdge(n, s.topSize) : s.topSize);
    boost::shared_ptr<Polyhedron> solid(new Polyhedron());
    double x = 0.0, y = 0.0;
    for (int k = 0; k < n; ++k) {
        Corner(n, k, r1, x, y);
        solid->AddVertex(NamedPoint(scene_, at, x, y, 0.0, kCornerNames[k] + mark_));
    }
    if (s.kind == kSolidPyramid) {
        // The offset moves the apex, or below the whole top polygon, sideways from above the base
        // centre, which gives an oblique solid.
        solid->AddVertex(NamedPoint(scene_, at, s.offsetX, s.offsetY, s.height, kApexName + mark_));
    } else {
        for (int k = 0; k < n; ++k) {
            Corner(n, k, r2, x, y);
            solid->AddVertex(NamedPoint(scene_, at, x + s.offsetX, y + s.offsetY, s.height,
                                        std::string(kCornerNames[k]) + kTopMark + mark_));
        }
    }
    // The hull is built from the vertices, so all of them must be in place first.
    solid->BuildHull();
    // Runs before the solid joins the scene, so it is compared with the solids already there.
    SeeThroughRule::Apply(scene_, *solid);
    scene_.AddPolyhedron(solid);
}

void SolidBuilder::BuildRightAngled(const SolidParams& s, const Point3D& at) {
    const bool cuboid = s.kind == kSolidCuboid;
    // Here topSize is the edge along y. A 4 × 2 × 3 cuboid placed at the origin runs from (-2, -1,
    // 0) to (2, 1, 3) once it is centred.
    const std::vector<Point3D> corners = cuboid ? CuboidCorners(s.size, s.topSize, s.height)
                                                : RightCornerCorners(s.size, s.topSize, s.height);
    const std::vector<std::string> names = PlannedNames(s);
    // A cuboid stands on its base centre; a corner on its right angle.
    const double dx = cuboid ? -0.5 * s.size : 0.0, dy = cuboid ? -0.5 * s.topSize : 0.0;
    boost::shared_ptr<Polyhedron> solid(new Polyhedron());
    for (std::size_t k = 0; k < corners.size(); ++k)
        solid->AddVertex(NamedPoint(scene_, at, corners[k].x + dx, corners[k].y + dy, corners[k].z, names[k] + mark_));
    solid->BuildHull();
    scene_.AddPolyhedron(solid);
}

void SolidBuilder::BuildRegular(const SolidParams& s, const Point3D& at) {
    // Corners and names are matched by index; both lists get their length from RegularCorners.
    const std::vector<Point3D> corners = RegularCorners(s.kind, s.size);
    const std::vector<std::string> names = PlannedNames(s);
    boost::shared_ptr<Polyhedron> solid(new Polyhedron());
    for (std::size_t k = 0; k < corners.size(); ++k)
        solid->AddVertex(NamedPoint(scene_, at, corners[k].x, corners[k].y, corners[k].z, names[k] + mark_));
    solid->BuildHull();
    SeeThroughRule::Apply(scene_, *solid);
    scene_.AddPolyhedron(solid);
}

void SolidBuilder::BuildRound(const SolidParams& s, const Point3D& at) {
    boost::shared_ptr<RoundSolid> solid(new RoundSolid());
    // For round solids size is always a radius; byEdge and the offsets play no part.
    solid->radius = s.size;
    solid->base = NamedPoint(scene_, at, 0.0, 0.0, 0.0, kCentreName + mark_);
    if (s.kind == kSolidSphere) {
        // A sphere has only its base point and leaves top unset.
        solid->kind = kRoundSphere;
        solid->showEquator = s.equator ? 1 : 0;
    } else {
        solid->kind = s.kind == kSolidCylinder ? kRoundCylinder : (s.kind == kSolidCone ? kRoundCone : kRoundConeFrustum);
        if (s.kind == kSolidConeFrustum) solid->topRadius = s.topSize;
        const std::string topName = s.kind == kSolidCone ? kApexName : std::string(kCentreName) + kTopMark;
        solid->top = NamedPoint(scene_, at, 0.0, 0.0, s.height, topName + mark_);
    }
    SeeThroughRule::Apply(scene_, *solid);
    scene_.AddOther(solid);
    // The list entry and the solid's own flag are two records of one selection and are set
    // together.
    scene_.selectedOthers.push_back(solid);
    solid->SetSelected(1);
}

void SolidBuilder::BuildOn(const std::vector<Point3D>& corners, const std::vector<std::string>& names) {
    scene_.ClearSelected();
    boost::shared_ptr<Polyhedron> solid(new Polyhedron());
    // Stops at the shorter list, so a corner without a name is dropped. Names are used as given,
    // with no mark added, and the corners are taken relative to the origin.
    for (std::size_t k = 0; k < corners.size() && k < names.size(); ++k)
        solid->AddVertex(NamedPoint(scene_, Point3D(0, 0, 0, 1), corners[k].x, corners[k].y, corners[k].z, names[k]));
    solid->BuildHull();
    scene_.AddPolyhedron(solid);
}

void SolidBuilder::BuildRoundOn(int roundKind, const boost::shared_ptr<Point>& base, const std::string& baseName,
                                const std::string& topName, float radius, float topRadius, float height) {
    scene_.ClearSelected();
    boost::shared_ptr<RoundSolid> solid(new RoundSolid());
    solid->kind = roundKind;
    solid->radius = radius;
    // A given base point is shared with the new solid, neither copied nor renamed, and baseName is
    // then ignored. Without one, a new point is made at the origin.
    solid->base = base ? base : NamedPoint(scene_, Point3D(0, 0, 0, 1), 0.0, 0.0, 0.0, baseName);
    if (roundKind == kRoundConeFrustum) solid->topRadius = topRadius;
    if (roundKind != kRoundSphere) {
        Point3D at = solid->base->Position();
        // NamedPoint works in model coordinates, so the view's rotation is taken off the base
        // position before the height is added along z. A base at model (1, 2, 0) with height 5
        // gets its top at (1, 2, 5) however the view is turned.
        Unrotate(at);
        solid->top = NamedPoint(scene_, Point3D(0, 0, 0, 1), at.x, at.y, at.z + height, topName);
    }
    scene_.AddOther(solid);
    scene_.selectedOthers.push_back(solid);
    solid->SetSelected(1);
}
