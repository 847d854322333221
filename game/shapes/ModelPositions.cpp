// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/ModelPositions.h"

#include <cstring>
#include <unordered_map>
#include <vector>

#include <boost/weak_ptr.hpp>

#include "geometry/Matrix3.h"
#include "geometry/Projection.h"
#include "geometry/ThreadBinding.h"
#include "shapes/PositionRegistry.h"

namespace {

bool SameBits(const Point3D& a, const Point3D& b) { return std::memcmp(&a, &b, sizeof(Point3D)) == 0; }

struct Anchor {
    // Which position this is: its holder, since addresses get reused.
    boost::weak_ptr<void> owner;
    const void* ownerAddress = nullptr;
    Matrix3 matrix = {};  // the view matrix under which `view` holds
    Point3D view;         // the position's value under `matrix`
    Point3D model;        // `view` unrotated, in the same arithmetic as ever
    Point3D written;      // what the position held after the last change

    template <class T>
    bool HeldBy(const boost::shared_ptr<T>& o) const {
        return ownerAddress == o.get() && !owner.expired();
    }

    // The present value becomes the truth under the present matrix.
    template <class T>
    void Take(const Point3D& value, const boost::shared_ptr<T>& o) {
        owner = o;
        ownerAddress = o.get();
        CopyMatrix(ViewInForce().viewMatrix, matrix);
        view = value;
        model = value;
        Unrotate(model);
        written = value;
    }

    // The value under the matrix now in force.
    void Place(Point3D& r) {
        if (SameMatrix(ViewInForce().viewMatrix, matrix)) {
            r.x = view.x;
            r.y = view.y;
            r.z = view.z;
        } else {
            Point3D p = model;
            Rotate(p);
            r.x = p.x;
            r.y = p.y;
            r.z = p.z;
        }
        written = r;
    }
};

}  // namespace

struct ModelPositions::Table {
    std::unordered_map<const Point3D*, Anchor> anchors;
    // The positions of the change of view under way, kept between changes
    // so that its storage is reused.
    std::vector<std::pair<Point3D*, Anchor*>> touched;
};

namespace {
// The anchors of the engine this thread works for (the process's own
// table until an engine is bound).
ModelPositions::Table& InForce() {
    static ModelPositions::Table table;
    void* bound = ThreadBinding::Get(ThreadBinding::kAnchors);
    return bound ? *static_cast<ModelPositions::Table*>(bound) : table;
}
}  // namespace

ModelPositions::Table* ModelPositions::NewTable() { return new Table(); }
void ModelPositions::DeleteTable(Table* table) { delete table; }

void ModelPositions::ChangeView(const std::function<void()>& install, const std::vector<Held>& others) {
    Table& table = InForce();
    auto& anchors = table.anchors;
    // Element references survive rehashing, so the second pass needs no
    // second lookup.
    auto& touched = table.touched;
    touched.clear();
    auto visit = [&](Point3D* value, const auto& owner) {
        Anchor& a = anchors[value];
        if (!a.HeldBy(owner) || !SameBits(*value, a.written)) a.Take(*value, owner);
        touched.emplace_back(value, &a);
    };
    for (const PositionRegistry::Record& r : PositionRegistry::Records())
        if (r) visit(r.get(), r);
    for (const Held& h : others)
        if (h.value && h.owner) visit(h.value, h.owner);
    install();
    for (auto& [value, anchor] : touched) anchor->Place(*value);
    // Anchors of positions whose holders are gone are dropped once they
    // outnumber the live ones.
    if (anchors.size() > 2 * touched.size()) {
        for (auto it = anchors.begin(); it != anchors.end();)
            it = it->second.owner.expired() ? anchors.erase(it) : std::next(it);
    }
    touched.clear();
}

void ModelPositions::Clear() { InForce().anchors.clear(); }
