// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/Plane.h"

#include <algorithm>
#include <cmath>

#include "draw/DC.h"
#include "draw/LabelLayout.h"
#include "geometry/Projection.h"
#include "shapes/HiddenLines.h"
#include "shapes/Label.h"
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

int Plane::NameCorners(int frameScale, int& first, float* dx, float* dy) {
    float px[kCorners], py[kCorners];
    int k = 0;
    const ViewState& view = ViewInForce();
    for (const auto& v : vertices) {
        const Point3D p = v->Position();
        px[k] = view.originX + view.unitX * p.y;
        py[k] = view.originY - view.unitY * p.z;
        if (++k == kCorners) break;
    }
    if (k != kCorners) return 0;
    // Lower right first: by x + y on the picture, largest first.
    int order[kCorners] = {0, 1, 2, 3};
    std::stable_sort(order, order + kCorners, [&](int i, int j) { return px[i] + py[i] > px[j] + py[j]; });
    first = order[0];
    // Inside the outline: on the same side of every side as the centre.
    const float cx = 0.25f * (px[0] + px[1] + px[2] + px[3]), cy = 0.25f * (py[0] + py[1] + py[2] + py[3]);
    const auto inside = [&](float x, float y) {
        for (int i = 0; i < kCorners; ++i) {
            const int j = (i + 1) % kCorners;
            const float ex = px[j] - px[i], ey = py[j] - py[i];
            const float centreSide = ex * (cy - py[i]) - ey * (cx - px[i]);
            const float side = ex * (y - py[i]) - ey * (x - px[i]);
            if (!(side * centreSide > 0.0f)) return false;
        }
        return true;
    };
    // Along each corner's bisector toward the centre, the first place where
    // the name's box, with a margin, lies wholly inside.
    const float s = static_cast<float>(frameScale);
    const LabelLayout::Box box = LabelLayout::TextBox(name);
    const float halfW = 0.5f * (box.right - box.left) + kNameInset, halfH = 0.5f * (box.bottom - box.top) + kNameInset;
    int found = 0;
    for (const int corner : order) {
        const float toX = cx - px[corner], toY = cy - py[corner], reach = std::hypot(toX, toY);
        if (!(reach > 0.0f)) continue;
        for (float t = 0.0f; t <= reach / s; t += 1.0f) {
            const float x = px[corner] + toX / reach * t * s, y = py[corner] + toY / reach * t * s;
            if (!inside(x - halfW * s, y - halfH * s) || !inside(x + halfW * s, y - halfH * s) ||
                !inside(x - halfW * s, y + halfH * s) || !inside(x + halfW * s, y + halfH * s))
                continue;
            // From the first corner's pixel, at scale 1.
            dx[found] = std::round((px[corner] - px[first]) / s + toX / reach * t - 0.5f * (box.left + box.right));
            dy[found] = std::round((py[corner] - py[first]) / s + toY / reach * t - 0.5f * (box.top + box.bottom));
            ++found;
            break;
        }
    }
    return found;
}

void Plane::Draw(DC* dc, int selectionColour) {
    if (!visible || IsUndefined()) return;
    Face::Draw(dc, selectionColour);
    if (name.empty()) return;
    // The name inside a corner of the parallelogram clear of the figure's
    // lines and labels, the one at the picture's lower right first; at a
    // free place beside that corner when no corner with room is clear.
    int corner = 0;
    float dx[kCorners], dy[kCorners];
    const int choices = NameCorners(dc->frameScale, corner, dx, dy);
    if (!nameLabel_) nameLabel_.reset(new Label());
    nameLabel_->text = name;
    nameLabel_->Unplace();
    const Point3D at = CornerAt(corner);
    dc->QueueLabelChoices(nameLabel_.get(), at.y, at.z, name, DrawColour(selectionColour), dx, dy, choices);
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
    IncidencePoint::VisitThrough({&through[0], &through[1], &through[2]}, visit);
}

int Plane::RotateAbout(CLine*, int) { return 0; }

void Plane::ReleaseLinks() {
    Face::ReleaseLinks();
    for (auto& p : through) p.reset();
}

Plane::~Plane() = default;

void Plane::HideSidesBehind(Face& front) {
    for (const auto& side : edges)
        if (side->visible) OccludeBehindFace(front, *side);
}
