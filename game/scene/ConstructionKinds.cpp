// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/ConstructionKinds.h"

#include <cstring>
#include <iterator>

#include "measure/TriangleCentres.h"
#include "scene/Container.h"
#include "shapes/PointLF.h"
#include "shapes/PointLL.h"
#include "shapes/PointNP.h"
#include "shapes/PointOL.h"
#include "shapes/PointPNV.h"
#include "shapes/PointPVV.h"

namespace {
// Holds the table of point kinds and the functions that turn a selection into a point. A row
// carries either a builder, which picks its own parents from the selection, or a rule, which
// computes a position from parent points; Build looks at which is set and follows that path. Find
// and FindWord pick a row by number or by word. Nothing here adds a point to the scene: the caller
// receives it, or null when the selection falls short, and decides what to do with it.
constexpr float kMidpoint = 0.5f;
// Given alike to every vector in PlusVectors and every point in WeightedCentre, so none of them
// outweighs another.
constexpr float kUnitFactor = 1.0f;

using Selected = Container;
using Made = boost::shared_ptr<Point>;

Made OnSegment(const Selected& c) { return ConstructionKinds::OnSegmentAt(c, kMidpoint); }
Made PlusVectors(const Selected& c) {
    if (c.selectedPoints.empty() || c.selectedLines.empty()) return Made();
    boost::shared_ptr<PointPNV> p(new PointPNV());
    p->SetBase(c.selectedPoints.front());
    // Uses every selected line, where PlusCross and LineLine stop at the second.
    for (const auto& line : c.selectedLines) p->AddVector(line, kUnitFactor);
    return p;
}
Made PlusCross(const Selected& c) {
    if (c.selectedPoints.empty() || c.selectedLines.size() < 2) return Made();
    boost::shared_ptr<PointPVV> p(new PointPVV());
    // Selection order is kept, because a cross product turns to the opposite direction when its
    // two factors are swapped.
    p->Set(c.selectedPoints.front(), c.selectedLines.front(), *std::next(c.selectedLines.begin()));
    return p;
}
Made WeightedCentre(const Selected& c) {
    if (c.selectedPoints.empty()) return Made();
    boost::shared_ptr<PointNP> p(new PointNP());
    // One selected point is enough; each further one joins with the same weight.
    for (const auto& point : c.selectedPoints) p->AddPoint(point, kUnitFactor);
    return p;
}
Made LineFace(const Selected& c) {
    if (c.selectedLines.empty() || c.selectedFaces.empty()) return Made();
    boost::shared_ptr<PointLF> p(new PointLF());
    p->SetLine(c.selectedLines.front());
    p->SetFace(c.selectedFaces.front());
    return p;
}
Made LineLine(const Selected& c) {
    if (c.selectedLines.size() < 2) return Made();
    boost::shared_ptr<PointLL> p(new PointLL());
    p->SetLines(c.selectedLines.front(), *std::next(c.selectedLines.begin()));
    return p;
}

// The centres of the triangle p[0] p[1] p[2] (TriangleCentres); none while
// it has no area.
bool Circumcentre(const Vec3* p, Vec3& at) {
    TriangleCircle circle;
    // On failure `at` is left unwritten, so the answer has to be checked before the position is
    // used.
    if (!CircleThrough(p[0], p[1], p[2], circle)) return false;
    at = circle.centre;
    return true;
}
// The leading :: names the four-argument function of TriangleCentres; this wrapper of the same
// name gives it the signature a rule needs.
bool Incentre(const Vec3* p, Vec3& at) { return ::Incentre(p[0], p[1], p[2], at); }
bool Orthocentre(const Vec3* p, Vec3& at) { return ::Orthocentre(p[0], p[1], p[2], at); }

using Kind = ConstructionKinds::Kind;
// Menu order within each group; the kinds without a command id have no
// item of their own.
const Kind kKinds[] = {
    {{kPointOnSegment, 0, "中点", "Midpoint", "", "", "", "L", "", "", 0, kMenuGroupPoints}, OnSegment, nullptr},
    {{kPointPlusCross, 0, "点＋叉积", "Point + Cross Product", "", "", "", "PLL", "", "", 0, kMenuGroupPoints}, PlusCross, nullptr},
    {{kPointPlusVectors, 32797, "点＋Ｎ个向量(&N)", "Point + N &Vectors", "", "", "", "PL+", "", "", 0, kMenuGroupPoints},
     PlusVectors, nullptr},
    {{kLineFaceIntersection, 32796, "线面交点(&I)", "Line-Face &Intersection", "", "", "", "LF", "", "", 1, kMenuGroupPoints},
     LineFace, nullptr},
    {{kLineLineIntersection, 32795, "线线交点(&X)", "Line-Line Intersectio&n", "", "", "", "LL", "", "", 0, kMenuGroupPoints},
     LineLine, nullptr},
    {{kWeightedCentre, 32798, "重心(&G)", "C&entroid", "", "", "", "P+", "", "", 0, kMenuGroupCentres}, WeightedCentre, nullptr},
    {{kCircumcentre, 32960, "外心(&W)", "&Circumcentre", "", "选中的三点所成三角形的外心：三边垂直平分线的交点\n外心",
      "The circumcentre of the triangle of the first three selected points, where its sides' perpendicular "
      "bisectors meet\nCircumcentre",
      "PPP", "circumcentre", "外心", 0, kMenuGroupCentres},
     nullptr, Circumcentre},
    {{kIncentre, 32961, "内心(&N)", "&Incentre", "",
      "选中的三点所成三角形的内心：三条角平分线的交点\n内心",
      "The incentre of the triangle of the first three selected points, where its angle bisectors meet\nIncentre",
      "PPP", "incentre", "内心", 0, kMenuGroupCentres},
     nullptr, Incentre},
    {{kOrthocentre, 32962, "垂心(&C)", "&Orthocentre", "", "选中的三点所成三角形的垂心：三条高的交点\n垂心",
      "The orthocentre of the triangle of the first three selected points, where its altitudes meet\nOrthocentre",
      "PPP", "orthocentre", "垂心", 0, kMenuGroupCentres},
     nullptr, Orthocentre},
};
}  // namespace

const Kind* ConstructionKinds::begin() { return std::begin(kKinds); }
const Kind* ConstructionKinds::end() { return std::end(kKinds); }
// Taken from the array itself, so a new row is counted without a change here.
int ConstructionKinds::Count() { return static_cast<int>(std::size(kKinds)); }

// Walks the rows in order and answers a pointer into the static table, which stays valid while the
// program runs and must not be freed.
const Kind* ConstructionKinds::Find(int kind) {
    for (const Kind& k : kKinds)
        if (k.info.kind == kind) return &k;
    return nullptr;
}

const Kind* ConstructionKinds::FindWord(const std::string& word) {
    // Answered before the search, so an empty word can match no row.
    if (word.empty()) return nullptr;
    // The comparison is exact: \"circumcentre\" and \"外心\" find the same row, while
    // \"Circumcentre\" finds none.
    for (const Kind& k : kKinds)
        if (word == k.info.word || word == k.info.chinese) return &k;
    return nullptr;
}

std::size_t ConstructionKinds::RuleParents(const Kind& kind) {
    // Each letter of `takes` stands for one parent only in a rule row. Builder rows answer 0,
    // since a pattern such as \"PL+\" has no fixed length.
    return kind.rule ? std::strlen(kind.info.takes) : 0;
}

boost::shared_ptr<Point> ConstructionKinds::Build(const Kind& kind, const Container& c) {
    // A builder does its own checking of the selection, so the parent count below concerns rule
    // rows only.
    if (kind.build) return kind.build(c);
    const std::size_t n = RuleParents(kind);
    // The zero test also turns away a row with neither builder nor rule.
    if (n == 0 || c.selectedPoints.size() < n) return Made();
    std::list<boost::shared_ptr<Point>> parents;
    for (const auto& p : c.selectedPoints) {
        // Stops at n, so with five points selected a \"PPP\" kind takes the first three.
        if (parents.size() == n) break;
        parents.push_back(p);
    }
    boost::shared_ptr<PointFromPoints> p(new PointFromPoints());
    // The rule is stored with its parents, and the kind number goes along to tell which row made
    // the point. The parent list is moved and must not be used afterwards.
    p->Set(kind.info.kind, kind.rule, std::move(parents));
    return p;
}

// Shared by the midpoint row, which passes 0.5, and by Construction::ConstructPointOnSegment,
// which passes its caller's t.
boost::shared_ptr<Point> ConstructionKinds::OnSegmentAt(const Container& c, float t) {
    if (c.selectedLines.empty()) return Made();
    boost::shared_ptr<PointOL> p(new PointOL());
    p->SetLine(c.selectedLines.front(), t);
    return p;
}
