// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/FigureClip.h"

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <boost/pointer_cast.hpp>

#include "geometry/Projection.h"
#include "persist/Document.h"
#include "persist/LibraryState.h"
#include "scene/CascadeDelete.h"
#include "scene/PointNames.h"
#include "shapes/Button.h"
#include "shapes/CCoordinate.h"
#include "shapes/Face.h"
#include "shapes/Label.h"
#include "shapes/PointNormal.h"
#include "shapes/Polyhedron.h"
#include "shapes/PositionRegistry.h"
#include "world/World.h"

namespace {
using Shapes = std::unordered_set<const Shape*>;

// Every part (and part of a part) of the listed shapes, with the listed
// shape that owns it.
std::unordered_map<const Shape*, const Shape*> OwnersOfParts(const Container& c) {
    std::unordered_map<const Shape*, const Shape*> owners;
    for (const auto& s : c.allShapes) {
        std::function<void(Shape*)> walk = [&](Shape* part) {
            if (!part || !owners.emplace(part, s.get()).second) return;
            part->ForEachPart(walk);
        };
        s->ForEachPart(walk);
    }
    return owners;
}

template <class T>
void KeepListed(const std::list<boost::shared_ptr<T>>& from, const Shapes& kept, std::list<boost::shared_ptr<T>>& to) {
    for (const auto& s : from)
        if (kept.count(s.get())) to.push_back(s);
}

// The selected shapes with all they are built on; false when one of them
// is built on the axes or a button.
bool Closure(Container& c, Shapes& kept) {
    const auto owners = OwnersOfParts(c);
    std::vector<const Shape*> todo;
    bool fits = true;
    const auto keep = [&](const Shape* s) {
        if (!s) return;
        const auto owner = owners.find(s);
        if (owner != owners.end()) s = owner->second;
        if ((c.axes && s == c.axes.get()) || dynamic_cast<const Button*>(s)) {
            fits = false;
            return;
        }
        if (kept.insert(s).second) todo.push_back(s);
    };
    c.ForEachSelected([&](Shape& s) {
        // Buttons and the axes are not copied; what they act on is.
        if (&s != c.axes.get() && !dynamic_cast<const Button*>(&s)) keep(&s);
    });
    while (!todo.empty()) {
        const Shape* s = todo.back();
        todo.pop_back();
        s->ForEachParent(keep);
    }
    return fits;
}

void Apply(const Matrix3 m, Point3D& p) {
    const float x = p.x, y = p.y, z = p.z;
    p.x = m[0][0] * x + m[0][1] * y + m[0][2] * z;
    p.y = m[1][0] * x + m[1][1] * y + m[1][2] * z;
    p.z = m[2][0] * x + m[2][1] * y + m[2][2] * z;
}

// Takes out of the pasted figure its axes and buttons with all that is
// built on them.
void DropAxesAndButtons(Container& pasted) {
    pasted.ClearSelected();
    if (pasted.axes) pasted.selectedOthers.push_back(pasted.axes);
    for (const auto& other : pasted.otherShapes)
        if (boost::dynamic_pointer_cast<Button>(other)) pasted.selectedOthers.push_back(other);
    pasted.axes.reset();  // so that the delete takes them too
    CascadeDelete(pasted).Run();
    pasted.hideGroups.clear();
    pasted.motionGroups.clear();
    pasted.rotationGroups.clear();
}
}  // namespace

int FigureClip::Copy(World& world, std::string& out) {
    Container& live = world.scene;
    Shapes kept;
    if (!Closure(live, kept) || kept.empty()) return 0;
    World clip;
    Container& c = clip.scene;
    c.viewA = live.viewA;
    c.viewB = live.viewB;
    c.drawContext = live.drawContext;  // the view in force goes with the shapes
    KeepListed(live.points, kept, c.points);
    KeepListed(live.lines, kept, c.lines);
    KeepListed(live.faces, kept, c.faces);
    KeepListed(live.polyhedra, kept, c.polyhedra);
    KeepListed(live.allShapes, kept, c.allShapes);
    KeepListed(live.otherShapes, kept, c.otherShapes);
    std::string bytes;
    if (!Document::Encode(clip, bytes) || !Document::Check(bytes)) return 0;
    out.swap(bytes);
    return 1;
}

int FigureClip::Paste(World& world, const std::string& in) {
    Container pasted;
    LibraryState library;
    if (!Document::DecodeApart(in, pasted, library)) return 0;
    DropAxesAndButtons(pasted);
    if (pasted.allShapes.empty()) return 0;

    // Free points hold their positions in the view space of the document
    // they come from: turned into this figure's view, the model positions
    // stay. Within one view they are taken as they are.
    if (!SameMatrix(library.view.viewMatrix, ViewInForce().viewMatrix))
        for (const auto& record : library.registry)
            if (record) {
                Apply(library.view.inverseViewMatrix, *record);
                Rotate(*record);
            }

    Container& c = world.scene;
    // A pasted point named as a point of this figure takes the first name
    // of the sequence free in both.
    std::unordered_set<std::string> used;
    for (const auto& p : c.points)
        if (p->label) used.insert(p->label->text);
    std::vector<Point*> renamed;
    for (const auto& p : pasted.points)
        if (p->label && !used.insert(p->label->text).second) renamed.push_back(p.get());
    long next = 0;
    for (Point* p : renamed) {
        while (used.count(PointNames::Nth(next))) ++next;
        p->label->SetText(PointNames::Nth(next));
        used.insert(p->label->text);
    }

    // The pasted shapes join the figure's lists in their own order, alone
    // selected; their positions join the registry.
    Shapes inPoints, inLines, inFaces, inSolids, inOthers;
    for (const auto& s : pasted.points) inPoints.insert(s.get());
    for (const auto& s : pasted.lines) inLines.insert(s.get());
    for (const auto& s : pasted.faces) inFaces.insert(s.get());
    for (const auto& s : pasted.polyhedra) inSolids.insert(s.get());
    for (const auto& s : pasted.otherShapes) inOthers.insert(s.get());
    c.ClearSelected();
    for (const auto& s : pasted.allShapes) {
        const Shape* key = s.get();
        if (inPoints.count(key)) {
            c.AddPoint(boost::static_pointer_cast<Point>(s));
        } else if (inLines.count(key)) {
            c.AddLine(boost::static_pointer_cast<CLine>(s));
        } else if (inFaces.count(key)) {
            c.AddFace(boost::static_pointer_cast<Face>(s));
        } else if (inSolids.count(key)) {
            c.AddPolyhedron(boost::static_pointer_cast<Polyhedron>(s));
        } else if (inOthers.count(key)) {
            c.AddOther(s);
            s->SetSelected(1);
            c.selectedOthers.push_back(s);
        } else {
            c.AddToAll(s);
        }
    }
    for (const auto& record : library.registry)
        if (record && record.use_count() > 1) PositionRegistry::Register(record);
    return 1;
}
