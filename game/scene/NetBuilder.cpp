// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/NetBuilder.h"

#include "GameApi.h"
#include "net/SolidSurface.h"
#include "net/SurfacePath.h"
#include "scene/Container.h"
#include "shapes/Button.h"
#include "shapes/Label.h"
#include "shapes/ShortestPath.h"
#include "shapes/SolidNet.h"
#include "shapes/WindingPath.h"
#include "shapes/Polyhedron.h"
#include "shapes/RoundSolid.h"

namespace {
// Turns a solid into a net, and two points into a path over a solid's surface, and adds the result
// to the scene as the new selection. UnfoldSelection only reads the solid, base face and cut edges
// from the selection and hands them to Unfold, which builds the net. Path works apart from both,
// but links to a net that is already in the scene. The result is worked out before the scene is
// touched, so a refusal returns null and leaves the scene's lists and selection as they were.
constexpr const char* kNothingToUnfold = "请先选中一个多面体（或它的一个面，展开时留在下面）、圆柱、圆锥或圆台";

// Both kinds of bad cut share one refusal, and a code not listed here counts as having no surface.
int RefusalOf(int netCode) {
    switch (netCode) {
        case kNetOk: return kUnfoldMade;
        case kNetOverlaps: return kUnfoldOverlaps;
        case kNetNotAnEdge:
        case kNetNotSpanning: return kUnfoldBadCuts;
        default: return kUnfoldNoSurface;
    }
}
}  // namespace

boost::shared_ptr<SolidNet> NetBuilder::Unfold(const boost::shared_ptr<Shape>& solid, int base,
                                               const std::vector<std::pair<int, int>>& cuts, const std::string& name,
                                               std::string& why, int* code) {
    boost::shared_ptr<SolidNet> net(new SolidNet());
    net->solid = solid;
    net->name = name;
    net->color = solid->color;
    const auto* poly = dynamic_cast<const Polyhedron*>(solid.get());
    const auto* round = dynamic_cast<const RoundSolid*>(solid.get());
    // Only a polyhedron has its base resolved here. If its surface has no faces, `base` stays
    // negative and goes to Choose as it is.
    if (poly) {
        const SolidSurface surface = SurfaceOf(*poly);
        if (base < 0 && !surface.faces.empty()) base = LowestFace(surface);
    }
    const NetResult r = net->Choose(base, cuts);
    if (r.code != kNetOk) {
        why = r.reason;
        if (code) *code = RefusalOf(r.code);
        net->ReleaseLinks();
        return boost::shared_ptr<SolidNet>();
    }
    Container& c = scene_;
    boost::shared_ptr<Button> hide(new Button());
    hide->targets.push_back(solid);
    // The net names the corners, and a round solid's centres, itself.
    std::vector<boost::shared_ptr<Point>> named;
    if (poly) named.assign(poly->vertices.begin(), poly->vertices.end());
    if (round) named = {round->base, round->top};
    for (const auto& p : named) {
        if (!p) continue;
        // Only corners and labels that show now join the group, so bringing the group back does
        // not reveal a point that was already hidden.
        if (p->visible) hide->targets.push_back(p);
        if (p->label && p->label->visible) hide->targets.push_back(p->label);
    }
    // The group hides what is in `targets`, so the list has to be complete before this call.
    hide->SetTargetsVisible(0);
    c.hideGroups.push_back(hide);
    c.ClearSelected();
    c.AddOther(net);
    c.selectedOthers.push_back(net);
    net->SetSelected(1);
    return net;
}

boost::shared_ptr<SolidNet> NetBuilder::UnfoldSelection(std::string& why, int* code) {
    Container& c = scene_;
    boost::shared_ptr<Polyhedron> solid;
    int base = -1;
    if (!c.selectedPolyhedra.empty()) solid = c.selectedPolyhedra.front();
    // A selected polyhedron restricts the search to its own faces. Without one, the first selected
    // face found on some polyhedron picks both the solid and the base.
    for (const auto& face : c.selectedFaces) {
        for (const auto& s : c.polyhedra) {
            if (solid && s != solid) continue;
            const int at = SurfaceFaceOf(*s, face.get());
            if (at < 0) continue;
            solid = s;
            base = at;
            break;
        }
        if (base >= 0) break;
    }
    if (!solid) {
        // An edge alone names its solid too.
        for (const auto& line : c.selectedLines)
            for (const auto& s : c.polyhedra)
                if (!solid && (line->face1 || line->face2) && Contains(s->edges, line)) solid = s;
    }
    // Round solids come last, so a polyhedron found above wins. They need no base face or cuts,
    // hence the direct call with -1 and an empty list.
    if (!solid) {
        for (const auto& s : c.selectedOthers)
            if (const auto round = boost::dynamic_pointer_cast<RoundSolid>(s))
                if (!round->OnCentreAlone()) return Unfold(round, -1, {}, std::string(), why, code);
    }
    if (!solid) {
        why = kNothingToUnfold;
        if (code) *code = kUnfoldNoSolid;
        return boost::shared_ptr<SolidNet>();
    }
    std::vector<std::pair<int, int>> cuts;
    // Selected edges of other solids are skipped, as is an edge with an end that is not a corner
    // of the surface. An edge between corners 2 and 5 gives the pair (2, 5).
    for (const auto& line : c.selectedLines) {
        if (!Contains(solid->edges, line)) continue;
        const int a = SurfaceCornerOf(*solid, line->start.get()), b = SurfaceCornerOf(*solid, line->end.get());
        if (a >= 0 && b >= 0) cuts.emplace_back(a, b);
    }
    return Unfold(solid, base, cuts, std::string(), why, code);
}

boost::shared_ptr<SolidNet> NetBuilder::CurrentNet() const {
    for (const auto& s : scene_.selectedOthers)
        if (const auto net = boost::dynamic_pointer_cast<SolidNet>(s)) return net;
    // Searched from the back, so with several nets and none selected the last in the list is
    // returned.
    for (auto it = scene_.otherShapes.rbegin(); it != scene_.otherShapes.rend(); ++it)
        if (const auto net = boost::dynamic_pointer_cast<SolidNet>(*it)) return net;
    return boost::shared_ptr<SolidNet>();
}

boost::shared_ptr<ShortestPath> NetBuilder::Path(const boost::shared_ptr<Point>& from,
                                                 const boost::shared_ptr<Point>& to,
                                                 const boost::shared_ptr<Shape>& over, const std::string& name,
                                                 int turns) {
    boost::shared_ptr<ShortestPath> path;
    // Zero or negative `turns` gives the plain shortest path.
    if (turns > 0) {
        boost::shared_ptr<WindingPath> winding(new WindingPath());
        winding->turns = turns;
        path = winding;
    } else {
        path.reset(new ShortestPath());
    }
    path->from = from;
    path->to = to;
    path->name = name;
    if (const auto net = boost::dynamic_pointer_cast<SolidNet>(over)) {
        path->net = net;
        path->solid = net->solid;
    } else if (boost::dynamic_pointer_cast<Polyhedron>(over) || boost::dynamic_pointer_cast<RoundSolid>(over)) {
        // The loop below has no early exit on purpose: with two nets of the same solid, the later
        // one in the list overwrites the earlier.
        path->solid = over;
        for (const auto& other : scene_.otherShapes)
            if (const auto n = boost::dynamic_pointer_cast<SolidNet>(other))
                if (n->solid == over) path->net = n;
    }
    // The solid is tested first because an `over` of another kind leaves it null, and Now is then
    // not asked.
    if (!path->solid || !path->Now().found) {
        path->ReleaseLinks();
        return boost::shared_ptr<ShortestPath>();
    }
    Container& c = scene_;
    c.ClearSelected();
    c.AddOther(path);
    c.selectedOthers.push_back(path);
    path->SetSelected(1);
    return path;
}
