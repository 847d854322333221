// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/ShortestPath.h"

#include <algorithm>

#include "draw/DC.h"
#include "geometry/Projection.h"
#include "measure/ShapeMeasures.h"
#include "net/NetSheet.h"
#include "net/RoundPath.h"
#include "net/SurfacePath.h"
#include "shapes/CLine.h"
#include "shapes/Label.h"
#include "shapes/Point.h"
#include "shapes/Polyhedron.h"
#include "shapes/RoundSolid.h"
#include "shapes/SolidNet.h"

namespace {
// The solid's corners are floats: a point this share of its size off a
// face still lies on it.
constexpr double kOnSurfaceShare = 1e-6;
// An end of the path this near to its place on the net (a share of the
// solid's size, more than the strips of a round net stand off its true
// surface) is named there already.
constexpr double kSameEndShare = 1e-3;

// Finds the shortest path between two points over a solid's surface and draws it on the solid and
// on its net. Now searches in model coordinates and gives the path's points with the face each leg
// runs on. Stretches brings the legs back to view coordinates for Draw and Pick, while OnNet
// carries them along with the net's moving faces. Stretches and OnNet ask Now afresh, so they
// follow the current positions.
NetVec ModelOf(Point& p) {
    Point3D m = p.Position();
    Unrotate(m);
    return {m.x, m.y, m.z};
}

NetVec ToView(const NetVec& m) {
    Point3D p(static_cast<float>(m.x), static_cast<float>(m.y), static_cast<float>(m.z), 1.0f);
    Rotate(p);
    return {p.x, p.y, p.z};
}

// The direction toward the viewer in model coordinates.
NetVec Viewer() {
    // Depth is the view's x axis, so that axis, unrotated, points along the line of sight.
    // Subtracting the unrotated origin leaves a pure direction.
    Point3D o(0, 0, 0, 1), x(1, 0, 0, 1);
    Unrotate(o);
    Unrotate(x);
    return Unit(NetVec{x.x - o.x, x.y - o.y, x.z - o.z});
}
}  // namespace

SurfacePath ShortestPath::Now() const {
    if (!from || !to) return SurfacePath();
    const NetVec a = ModelOf(*from), b = ModelOf(*to);
    if (const auto* poly = dynamic_cast<const Polyhedron*>(solid.get()))
        return ShortestSurfacePath(SurfaceOf(*poly), a, b, kOnSurfaceShare);
    const auto* round = dynamic_cast<const RoundSolid*>(solid.get());
    if (!round) return SurfacePath();
    const RoundBody body = RoundBodyOf(*round);
    // The search over the rims' angles is kept for the places it was made for.
    const std::vector<double> key{a.x, a.y, a.z, b.x, b.y, b.z, body.base.x, body.base.y, body.base.z,
                                  body.top.x, body.top.y, body.top.z, body.r1, body.r2, double(Turns())};
    // Any difference in the ends, the body or the turns starts a new search. An input the search
    // uses but the key lacks would let an outdated path be returned.
    if (key != roundKey_) {
        roundKey_ = key;
        roundPath_ = ShortestRoundPath(body, a, b, kOnSurfaceShare, Turns());
    }
    return roundPath_;
}

// Writes surface only when it answers true; a round body is checked for validity before its
// surface is built.
bool ShortestPath::SurfaceNow(SolidSurface& surface) const {
    if (const auto* poly = dynamic_cast<const Polyhedron*>(solid.get())) {
        surface = SurfaceOf(*poly);
        return true;
    }
    const auto* round = dynamic_cast<const RoundSolid*>(solid.get());
    if (!round || !RoundBodyOf(*round).Valid()) return false;
    surface = RoundSurfaceOf(RoundBodyOf(*round));
    return true;
}

double ShortestPath::Length() const { return Now().length; }

// Through IsUndefined this makes Draw and Pick skip a path that was not found.
bool ShortestPath::LacksOwnAnswer() { return !Now().found; }

std::vector<ShortestPath::Stretch> ShortestPath::Stretches() const {
    std::vector<Stretch> out;
    const SurfacePath path = Now();
    SolidSurface surface;
    if (!path.found || !SurfaceNow(surface)) return out;
    if (solid->visible) {
        const NetVec viewer = Viewer();
        // Leg i joins points i and i + 1 across face i, so three points go with two faces. Writing
        // i + 1 < size keeps an empty path from wrapping below zero.
        for (std::size_t i = 0; i + 1 < path.points.size() && i < path.faces.size(); ++i) {
            // A face whose normal points away from the viewer dashes its leg: a dot product of
            // -0.3 does, while 0, a face seen edge-on, stays solid. A see-through solid dashes
            // none.
            const bool back = !solid->seeThrough && Dot(surface.Normal(path.faces[i]), viewer) < 0.0;
            out.push_back({ToView(path.points[i]), ToView(path.points[i + 1]), {}, back});
        }
    }
    const std::vector<NetVec> onNet = net && net->visible ? OnNet() : std::vector<NetVec>();
    if (!onNet.empty()) {
        std::vector<NetStroke> strokes;
        // OnNet gives two points for each leg, hence the step of 2; joining neighbours across
        // pairs would draw lines between separate legs.
        for (std::size_t i = 0; i + 1 < onNet.size(); i += 2) {
            NetStroke k;
            k.from = ToView(onNet[i]);
            k.to = ToView(onNet[i + 1]);
            strokes.push_back(k);
        }
        SolidSurface s;
        Net layout;
        double size = 0.0;
        NetSheet view;
        // While the net is partly folded its faces can stand in front of the path. They are turned
        // to view coordinates first, because the strokes already are.
        if (net->fraction < 1.0f && net->LayoutNow(s, layout, size) && net->SheetNow(view)) {
            for (auto& face : view.faces)
                for (auto& p : face) p = ToView(p);
            HideBehindSheet(strokes, view, size);
        }
        for (const NetStroke& k : strokes) out.push_back({k.from, k.to, k.hidden, false});
    }
    return out;
}

std::vector<NetVec> ShortestPath::OnNet() const {
    std::vector<NetVec> out;
    const SurfacePath path = Now();
    SolidSurface s;
    Net layout;
    double size = 0.0;
    // The path's face numbers index the motions below, so the net must belong to the same solid.
    if (!net || net->solid != solid || !path.found || !net->LayoutNow(s, layout, size)) return out;
    const auto motion = FaceMotions(s, layout, net->fraction);
    // A round solid's path runs on its true surface: on the net, over the
    // strips that stand for it.
    const auto* round = dynamic_cast<const RoundSolid*>(solid.get());
    const RoundBody body = round ? RoundBodyOf(*round) : RoundBody();
    auto onFace = [&](const NetVec& p, int face) { return round ? RoundSurfacePointOf(body, p, face) : p; };
    for (std::size_t i = 0; i + 1 < path.points.size() && i < path.faces.size(); ++i) {
        const int f = path.faces[i];
        // Each leg moves with its own face, so a point shared by two legs is stored twice and may
        // land in two places once the faces part. Three path points over two faces give four
        // entries.
        out.push_back(motion[f].Apply(onFace(path.points[i], f)));
        out.push_back(motion[f].Apply(onFace(path.points[i + 1], f)));
    }
    return out;
}

int ShortestPath::Pick(Point3D position, int mode) {
    // The path cannot be picked in point mode; in other modes a hit on one stretch selects it
    // whole.
    if (!visible || mode == kPickPoints || IsUndefined()) return kNoHit;
    for (const Stretch& s : Stretches()) {
        if (NearScreenStroke(position, s.from, s.to)) {
            SetSelected(1);
            return kHitWhole;
        }
    }
    return kNoHit;
}

void ShortestPath::Draw(DC* dc, int selectionColour) {
    if (!visible || IsUndefined()) return;
    const int colour = DrawColour(selectionColour);
    for (const Stretch& s : Stretches()) {
        auto piece = [&](double t0, double t1, bool dashed) {
            // Drops empty pieces, such as the seen part before a hidden range that starts at 0.
            if (t1 <= t0) return;
            const NetVec a = s.from + t0 * (s.to - s.from), b = s.from + t1 * (s.to - s.from);
            dc->MoveTo(float(a.x), float(a.y), float(a.z));
            if (dashed)
                dc->DashedLineTo(float(b.x), float(b.y), float(b.z), colour);
            else
                dc->LineTo(float(b.x), float(b.y), float(b.z), colour);
        };
        double seen = 0.0;
        // The ranges are fractions of the stretch and must come in rising order, since seen only
        // remembers where the last one ended. A single range from 0.2 to 0.5 on a solid stretch
        // gives solid 0 to 0.2, dashed 0.2 to 0.5 and solid 0.5 to 1.
        for (const auto& [h0, h1] : s.hidden) {
            piece(seen, h0, s.dashed);
            piece(h0, h1, true);
            seen = h1;
        }
        piece(seen, 1.0, s.dashed);
    }
    // A round solid's net names no corners there: the path's ends are
    // named where they lie on the open net.
    if (!net || !net->visible || net->fraction <= 0.0f || !dynamic_cast<const RoundSolid*>(solid.get())) return;
    const std::vector<NetVec> onNet = OnNet();
    if (onNet.empty()) return;
    // The first entry is the start of the first leg and the last entry the end of the last leg, so
    // they pair with from and to.
    for (const auto& [end, at] : {std::pair{from.get(), onNet.front()}, {to.get(), onNet.back()}}) {
        // An end the net leaves in its place keeps its own name.
        if (Norm(at - ModelOf(*end)) <= kSameEndShare * ShapeMeasures::ScaleOfSolid(*solid)) continue;
        const NetVec v = ToView(at);
        dc->DrawPoint(float(v.x), float(v.y), float(v.z), kPointMarkerSize, colour);
        dc->DrawLabel(float(v.x), float(v.y + SolidNet::kLabelOffset), float(v.z + SolidNet::kLabelOffset),
                      Label::ShownText(ShapeMeasures::NameOf(*end)).c_str(), colour);
    }
}

// Refuses the turn: the path lies where its parents put it.
int ShortestPath::RotateAbout(CLine*, int) { return 0; }

void ShortestPath::ForEachParent(const ShapeVisitor& visit) const {
    visit(from.get());
    // The ends and the solid are required, so they are visited even when null; the net is optional
    // and visited only when set.
    visit(to.get());
    visit(solid.get());
    if (net) visit(net.get());
}

void ShortestPath::ReleaseLinks() {
    Shape::ReleaseLinks();
    from.reset();
    to.reset();
    solid.reset();
    net.reset();
}

ShortestPath::~ShortestPath() = default;
