// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/Plane.h"

#include <algorithm>
#include <cmath>

#include "draw/DC.h"
#include "geometry/Projection.h"
#include "shapes/IncidencePoint.h"

namespace {
// The names offered in order: α β γ δ ε ζ η θ, then α1, α2, …
const char* const kGreek[] = {"α", "β", "γ", "δ", "ε", "ζ", "η", "θ"};

Point3D ModelOf(Point& p) {
    Point3D m = p.Position();
    Unrotate(m);
    m.w = 0.0f;
    return m;
}

// Parameters of a corner: 0 (lo, lo), 1 (hi, lo), 2 (hi, hi), 3 (lo, hi).
constexpr bool kHighU[Plane::kCorners] = {false, true, true, false};
constexpr bool kHighV[Plane::kCorners] = {false, false, true, true};
}  // namespace

class Plane::Corner : public Point {
public:
    Corner(Plane& plane, int k) : plane_(plane), k_(k) {}
    Point3D Position() override { return plane_.CornerAt(k_); }
    void Draw(DC*, int) override {}
    int Pick(Point3D, int) override { return kNoHit; }

private:
    Plane& plane_;  // the owner: a corner lives only inside it
    int k_;
};

Plane::Plane() {
    seeThrough = 1;  // a plane hides nothing
    for (int k = 0; k < kCorners; ++k) AddVertex(boost::shared_ptr<Point>(new Corner(*this, k)));
}

void Plane::Set(const boost::shared_ptr<Point>& a, const boost::shared_ptr<Point>& b,
                const boost::shared_ptr<Point>& c, const std::string& label) {
    through[0] = a;
    through[1] = b;
    through[2] = c;
    name = label;
    // The corners are made in outline order: the sides join them in turn.
    edges.clear();
    for (int k = 0; k < kCorners; ++k) {
        auto from = vertices.begin(), to = vertices.begin();
        std::advance(from, k);
        std::advance(to, (k + 1) % kCorners);
        boost::shared_ptr<CLine> side(new CLine());
        side->SetEndpoints(*from, *to);
        edges.push_back(side);
    }
    UpdatePlane();
    UpdateSidePlanes();
}

bool Plane::Frame(Point3D& origin, Point3D& u, Point3D& v) {
    if (!through[0] || !through[1] || !through[2]) return false;
    origin = ModelOf(*through[0]);
    const Point3D n = Cross(Subtract(ModelOf(*through[1]), origin), Subtract(ModelOf(*through[2]), origin));
    if (!(Length(n) >= kNoArea)) return false;
    const Point3D up(0, 0, 1, 0);
    Point3D h = Cross(up, n);  // the plane's horizontal direction
    if (!(Length(h) >= kNoArea * Length(n))) h = Point3D(1, 0, 0, 0);  // a horizontal plane: along x
    u = Normalize(h);
    v = Normalize(Cross(n, u));
    u.w = v.w = 0.0f;
    return true;
}

Point3D Plane::CornerAt(int k) {
    Point3D o, u, v;
    if (!Frame(o, u, v)) return Point3D(0, 0, 0, 1);
    Point3D p = Add(o, Add(Scale(u, kHighU[k] ? hi_[0] : lo_[0]), Scale(v, kHighV[k] ? hi_[1] : lo_[1])));
    p.w = 1.0f;
    Rotate(p);
    p.w = 1.0f;
    return p;
}

void Plane::ReachOver(const std::list<boost::shared_ptr<Point>>& figurePoints) {
    Point3D o, u, v;
    if (!Frame(o, u, v)) return;
    const Point3D n = Cross(u, v);
    double lo[2] = {0, 0}, hi[2] = {0, 0};
    auto hold = [&](Point& p) {
        const Point3D g = Subtract(ModelOf(p), o);
        const double a = Dot(g, u), b = Dot(g, v);
        lo[0] = std::min(lo[0], a);
        hi[0] = std::max(hi[0], a);
        lo[1] = std::min(lo[1], b);
        hi[1] = std::max(hi[1], b);
    };
    for (const auto& p : through) hold(*p);
    for (const auto& p : figurePoints) {
        if (!p || !p->visible || p->IsUndefined()) continue;
        const Point3D g = Subtract(ModelOf(*p), o);
        if (std::fabs(Dot(g, n)) <= kOnPlane) hold(*p);
    }
    for (int i = 0; i < 2; ++i) {
        lo_[i] = static_cast<float>(lo[i] - kMargin);
        hi_[i] = static_cast<float>(hi[i] + kMargin);
    }
}

std::string Plane::NextName(const std::list<boost::shared_ptr<Face>>& faces) {
    auto used = [&faces](const std::string& n) {
        for (const auto& f : faces)
            if (const auto* plane = dynamic_cast<const Plane*>(f.get()))
                if (plane->name == n) return true;
        return false;
    };
    for (int round = 0;; ++round)
        for (const char* g : kGreek) {
            const std::string n = round == 0 ? std::string(g) : std::string(g) + std::to_string(round);
            if (!used(n)) return n;
        }
}

bool Plane::LacksOwnAnswer() {
    for (const auto& p : through)
        if (IncidencePoint::HelperUndefined(p)) return true;
    Point3D o, u, v;
    return !Frame(o, u, v);
}

void Plane::Draw(DC* dc, int selectionColour) {
    if (!visible || IsUndefined()) return;
    Face::Draw(dc, selectionColour);
    if (name.empty()) return;
    // The name just inside the corner nearest the viewer's lower right.
    const Point3D at = vertices.front()->Position();
    dc->DrawLabel(at.x, at.y, at.z, name.c_str(), DrawColour(selectionColour));
}

int Plane::Pick(Point3D position, int mode) {
    if (!visible || IsUndefined() || mode < kPickFaces) return kNoHit;
    for (const auto& side : edges) {
        if (!side->Pick(position, kPickSegments)) continue;
        SetSelected(1);
        return mode;
    }
    return kNoHit;
}

void Plane::ForEachParent(const ShapeVisitor& visit) const {
    for (const auto& p : through) IncidencePoint::VisitThrough(p, visit);
}

int Plane::RotateAbout(CLine*, int) { return 0; }

void Plane::ReleaseLinks() {
    Face::ReleaseLinks();
    for (auto& p : through) p.reset();
}

Plane::~Plane() = default;
