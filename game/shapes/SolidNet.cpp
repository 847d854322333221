// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/SolidNet.h"

#include <algorithm>
#include <cmath>

#include "draw/DC.h"
#include "geometry/Projection.h"
#include "shapes/CLine.h"
#include "shapes/Label.h"
#include "measure/ShapeMeasures.h"
#include "net/RoundSurface.h"
#include "shapes/Point.h"
#include "shapes/Polyhedron.h"
#include "shapes/RoundSolid.h"

namespace {
// Two labels closer than this share of the net's size are one place.
constexpr double kSamePlaceShare = 1e-6;

// Goes through single precision, so view points carry float rounding even though NetVec is
// computed with doubles.
NetVec ToView(const NetVec& m) {
    Point3D p(static_cast<float>(m.x), static_cast<float>(m.y), static_cast<float>(m.z), 1.0f);
    Rotate(p);
    return {p.x, p.y, p.z};
}

// The largest distance between two corners, at least 1: a cube of edge 2 gives about 3.46, one of
// edge 0.1 gives 1.
double SizeOf(const SolidSurface& s) {
    double size = 0.0;
    for (const NetVec& a : s.corners)
        for (const NetVec& b : s.corners) size = std::max(size, Norm(a - b));
    return std::max(size, 1.0);
}

// A net name as drawn: the point's name with its digits as subscripts,
// then the primes.
std::string Shown(const std::string& name) {
    // Steps back over trailing three-byte UTF-8 characters that begin E2 80, as the prime ′ (E2 80
    // B2) does. For "A1′" end goes from 5 to 2, so ShownText sees "A1" and the prime is put back
    // unchanged.
    std::size_t end = name.size();
    while (end >= 3 && static_cast<unsigned char>(name[end - 3]) == 0xE2 &&
           static_cast<unsigned char>(name[end - 2]) == 0x80)
        end -= 3;
    return Label::ShownText(name.substr(0, end)) + name.substr(end);
}
}  // namespace

// Builds the net first and stores base and cuts only once it has succeeded. The fraction is left
// as it is.
NetResult SolidNet::Choose(int baseFace, const std::vector<std::pair<int, int>>& cutEdges) {
    NetResult r;
    if (const auto* round = dynamic_cast<const RoundSolid*>(solid.get())) {
        // A round solid has the one textbook net: the base stays down.
        if (!RoundBodyOf(*round).Valid()) {
            r.code = kNetNoSurface;
            r.reason = "只有圆柱、圆锥和圆台可以展开";
            return r;
        }
        // The caller's face and cuts are not used for a round solid.
        base = kRoundBaseFace;
        cuts.clear();
        r.net = RoundNet(RoundSurfaceOf(RoundBodyOf(*round)));
        return r;
    }
    // An empty solid ends here too, since both casts of a null pointer give null.
    const auto* poly = dynamic_cast<const Polyhedron*>(solid.get());
    if (!poly) {
        r.code = kNetNoSurface;
        r.reason = "这不是一个封闭的多面体";
        return r;
    }
    const SolidSurface surface = SurfaceOf(*poly);
    r = cutEdges.empty() ? Unfold(surface, baseFace) : UnfoldWithCuts(surface, baseFace, cutEdges);
    if (r.code != kNetOk) return r;
    base = baseFace;
    // Stores the cuts of the net actually made, so a default unfolding is remembered as explicit
    // cuts and Layout can repeat it. cutEdges is not read after this, so a caller may pass this
    // object's own cuts.
    cuts.clear();
    for (std::size_t e = 0; e < r.net.edges.size(); ++e)
        if (r.net.cut[e]) cuts.emplace_back(r.net.edges[e].a, r.net.edges[e].b);
    return r;
}

// Works from the solid as it is at each call and caches nothing. A fallback face or unfolding is
// not written back to base and cuts, so the chosen net returns when the solid allows it again.
bool SolidNet::Layout(SolidSurface& surface, Net& net, double& size) {
    if (const auto* round = dynamic_cast<const RoundSolid*>(solid.get())) {
        const RoundBody body = RoundBodyOf(*round);
        if (!body.Valid()) return false;
        surface = RoundSurfaceOf(body, ShapeMeasures::NameOf(*round->top));
        net = RoundNet(surface);
        size = std::max(body.Size(), 1.0);
        return true;
    }
    const auto* poly = dynamic_cast<const Polyhedron*>(solid.get());
    if (!poly) return false;
    surface = SurfaceOf(*poly);
    if (surface.faces.empty()) return false;
    // The face count may have changed since base was chosen: with 5 faces a base of 5 is out of
    // range, and the lowest face stays down instead.
    const int from = base >= 0 && base < static_cast<int>(surface.faces.size()) ? base : LowestFace(surface);
    NetResult r = UnfoldWithCuts(surface, from, cuts);
    // A solid whose corners moved so that these cuts no longer make a net
    // that lies flat unfolds as it would by default.
    if (r.code != kNetOk) r = Unfold(surface, from);
    if (r.code != kNetOk) return false;
    net = r.net;
    size = SizeOf(surface);
    return true;
}

NetSheet SolidNet::Sheet(const SolidSurface& surface, const Net& net) const {
    if (const auto* round = dynamic_cast<const RoundSolid*>(solid.get())) {
        // A cone's apex is named at the sector's centre, as a corner.
        const std::string top = round->kind == kRoundCone ? std::string() : ShapeMeasures::NameOf(*round->top);
        return RoundSheet(surface, net, fraction, ShapeMeasures::NameOf(*round->base), top);
    }
    return PolyhedronSheet(surface, net, fraction);
}

// On failure the caller's sheet is left untouched.
bool SolidNet::SheetNow(NetSheet& sheet) {
    SolidSurface surface;
    Net net;
    double size = 0.0;
    if (!Layout(surface, net, size)) return false;
    sheet = Sheet(surface, net);
    return true;
}

double SolidNet::Area() {
    // A round net's pieces are polygons: its area is the solid's own.
    if (const auto* round = dynamic_cast<const RoundSolid*>(solid.get())) {
        const RoundBody body = RoundBodyOf(*round);
        return body.Valid() ? body.Area() : 0.0;
    }
    NetSheet sheet;
    return SheetNow(sheet) ? sheet.Area() : 0.0;
}

bool SolidNet::ViewStrokes(NetSheet& view, std::vector<NetStroke>& strokes) {
    SolidSurface surface;
    Net net;
    double size = 0.0;
    if (!Layout(surface, net, size)) return false;
    view = Sheet(surface, net);
    // The points must be turned before SheetStrokes runs, because which stretches are hidden
    // depends on the view.
    for (auto& face : view.faces)
        for (auto& p : face) p = ToView(p);
    for (NetSpot& spot : view.spots) spot.at = ToView(spot.at);
    // Flat, the net hides nothing of itself.
    strokes = SheetStrokes(view, fraction < 1.0f, size);
    return true;
}

// Tries a whole layout, so the net is undefined exactly when Layout fails, and is defined again as
// soon as it succeeds.
bool SolidNet::LacksOwnAnswer() {
    NetSheet sheet;
    return !SheetNow(sheet);
}

void SolidNet::UpdateBounds() {
    // Starts inside out so that the first point replaces both corners; without a net the box stays
    // that way. The box is in view coordinates and takes in the face corners, not the labels or
    // the disc centres.
    boundsMin = Point3D(kBoxStart, kBoxStart, kBoxStart, 1.0f);
    boundsMax = Point3D(-kBoxStart, -kBoxStart, -kBoxStart, 1.0f);
    NetSheet view;
    std::vector<NetStroke> strokes;
    if (!ViewStrokes(view, strokes)) return;
    for (const auto& face : view.faces)
        for (const NetVec& p : face) {
            boundsMin = Point3D(std::min(boundsMin.x, float(p.x)), std::min(boundsMin.y, float(p.y)),
                                std::min(boundsMin.z, float(p.z)), 1.0f);
            boundsMax = Point3D(std::max(boundsMax.x, float(p.x)), std::max(boundsMax.y, float(p.y)),
                                std::max(boundsMax.z, float(p.z)), 1.0f);
        }
}

int SolidNet::Pick(Point3D position, int mode) {
    if (!visible || mode == kPickPoints || IsUndefined()) return kNoHit;
    NetSheet view;
    std::vector<NetStroke> strokes;
    if (!ViewStrokes(view, strokes)) return kNoHit;
    // The first stroke near the position settles it. Hidden stretches are not consulted, so a
    // dashed part can be picked like any other.
    for (const NetStroke& s : strokes) {
        if (NearScreenStroke(position, s.from, s.to)) {
            SetSelected(1);
            return kHitWhole;
        }
    }
    return kNoHit;
}

void SolidNet::Draw(DC* dc, int selectionColour) {
    if (!visible || IsUndefined()) return;
    NetSheet view;
    std::vector<NetStroke> strokes;
    if (!ViewStrokes(view, strokes)) return;
    const int colour = DrawColour(selectionColour);
    // At fraction 0 the folds are the solid's own edges and are drawn as full lines.
    const bool foldsDashed = fraction > 0.0f;
    for (const NetStroke& s : strokes) {
        auto at = [&s](double t) { return s.from + t * (s.to - s.from); };
        auto piece = [&](double t0, double t1, bool dashed) {
            // Drops empty pieces, such as the one before a hidden stretch that starts at 0.
            if (t1 <= t0) return;
            const NetVec a = at(t0), b = at(t1);
            dc->MoveTo(float(a.x), float(a.y), float(a.z));
            if (dashed)
                dc->DashedLineTo(float(b.x), float(b.y), float(b.z), colour);
            else
                dc->LineTo(float(b.x), float(b.y), float(b.z), colour);
        };
        const bool dashed = s.fold && foldsDashed;
        // Walks the stroke from 0 to 1, which needs the hidden stretches in ascending order
        // without overlap. One stretch 0.2 to 0.5 gives 0 to 0.2 in the stroke's own style, 0.2 to
        // 0.5 dashed, then 0.5 to 1 in its own style.
        double seen = 0.0;
        for (const auto& [h0, h1] : s.hidden) {
            piece(seen, h0, dashed);
            piece(h0, h1, true);
            seen = h1;
        }
        piece(seen, 1.0, dashed);
    }
    // The names, each place once, pushed out from the middle of the net.
    NetVec middle;
    std::size_t count = 0;
    // Becomes the farthest corner's distance from the middle; starting at 1 keeps the same-place
    // tolerance from shrinking to nothing on a tiny net.
    double size = 1.0;
    for (const auto& face : view.faces)
        for (const NetVec& p : face) middle = middle + p, ++count;
    // A corner shared by several faces counts once for each, so this is a weighted middle; the
    // test avoids dividing by zero when there are no corners.
    if (count) middle = (1.0 / count) * middle;
    for (const auto& face : view.faces)
        for (const NetVec& p : face) size = std::max(size, Norm(p - middle));
    // The discs' centres: a dot and the name beside it.
    for (const NetSpot& spot : view.spots) {
        dc->DrawPoint(float(spot.at.x), float(spot.at.y), float(spot.at.z), kPointMarkerSize, colour);
        dc->DrawLabel(float(spot.at.x), float(spot.at.y + kLabelOffset), float(spot.at.z + kLabelOffset),
                      Shown(spot.name).c_str(), colour);
    }
    // A corner's own name first, then its primed places: a place already
    // named (all of them, folded) is not named again.
    struct Place {
        // Points into view.names, so view must stay unchanged until the labels are drawn.
        const std::string* text;
        NetVec at;
    };
    std::vector<Place> places;
    for (std::size_t f = 0; f < view.faces.size(); ++f)
        for (std::size_t k = 0; k < view.faces[f].size() && k < view.names[f].size(); ++k)
            if (!view.names[f][k].empty()) places.push_back({&view.names[f][k], view.faces[f][k]});
    // Length in bytes puts "A" (1) before "A′" (4), so the plain name wins a shared place; the
    // stable sort keeps face order among names of equal length.
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.text->size() < b.text->size(); });
    std::vector<NetVec> placed;
    std::vector<std::string> named;
    for (const Place& place : places) {
        const NetVec& p = place.at;
        if (std::find(named.begin(), named.end(), *place.text) != named.end()) continue;
        // Recorded before the place is tested, so a name dropped because its place is taken is not
        // tried again at another corner.
        named.push_back(*place.text);
        const bool taken = std::any_of(placed.begin(), placed.end(),
                                       [&](const NetVec& q) { return Norm(p - q) <= kSamePlaceShare * size; });
        if (taken) continue;
        placed.push_back(p);
        // Leaves x out, so the label moves by y and z alone. A corner 3 along y and 4 along z from
        // the middle gives the direction (0.6, 0.8) and a shift of (0.072, 0.096).
        const NetVec away = kLabelOffset * Unit(NetVec{0.0, p.y - middle.y, p.z - middle.z});
        dc->DrawLabel(float(p.x), float(p.y + away.y), float(p.z + away.z), Shown(*place.text).c_str(), colour);
    }
}

int SolidNet::RotateAbout(CLine*, int) { return 0; }

void SolidNet::ForEachParent(const ShapeVisitor& visit) const { visit(solid.get()); }

// base and cuts are integers and are not reported here.
void SolidNet::ForEachStoredNumber(const std::function<void(float)>& visit) const { visit(fraction); }

// Afterwards both casts in Layout give null, so the net counts as undefined.
void SolidNet::ReleaseLinks() {
    Shape::ReleaseLinks();
    solid.reset();
}

SolidNet::~SolidNet() = default;
