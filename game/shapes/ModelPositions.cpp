#include "shapes/ModelPositions.h"

#include <cstring>
#include <unordered_map>
#include <vector>

#include <boost/weak_ptr.hpp>

#include "geometry/Matrix3.h"
#include "geometry/Projection.h"
#include "shapes/PositionRegistry.h"

namespace {

bool SameBits(const Point3D& a, const Point3D& b) { return std::memcmp(&a, &b, sizeof(Point3D)) == 0; }

struct Anchor {
    boost::weak_ptr<Point3D> record;  // which record this is (addresses get reused)
    Matrix3 matrix = {};              // the view matrix under which `view` holds
    Point3D view;                     // the record's value under `matrix`
    Point3D model;                    // `view` unrotated, in the same arithmetic as ever
    Point3D written;                  // what the record held after the last change

    bool Holds(const PositionRegistry::Record& r) const { return record.lock() == r; }

    // The record's present value becomes the truth under the present matrix.
    void Take(const PositionRegistry::Record& r) {
        record = r;
        CopyMatrix(viewMatrix, matrix);
        view = *r;
        model = *r;
        Unrotate(model);
        written = *r;
    }

    // The record's value under the matrix now in force.
    void Place(Point3D& r) {
        if (SameMatrix(viewMatrix, matrix)) {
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

std::unordered_map<const Point3D*, Anchor>& Anchors() {
    static std::unordered_map<const Point3D*, Anchor> anchors;
    return anchors;
}

}  // namespace

void ModelPositions::ChangeView(const std::function<void()>& install) {
    auto& anchors = Anchors();
    // Element references survive rehashing, so the second pass needs no
    // second lookup.
    static std::vector<std::pair<Point3D*, Anchor*>> touched;
    touched.clear();
    for (const PositionRegistry::Record& r : PositionRegistry::Records()) {
        if (!r) continue;
        Anchor& a = anchors[r.get()];
        if (!a.Holds(r) || !SameBits(*r, a.written)) a.Take(r);
        touched.emplace_back(r.get(), &a);
    }
    install();
    for (auto& [record, anchor] : touched) anchor->Place(*record);
    // Anchors of records that left the registry are dropped once they
    // outnumber the live ones.
    if (anchors.size() > 2 * touched.size()) {
        for (auto it = anchors.begin(); it != anchors.end();)
            it = it->second.record.expired() ? anchors.erase(it) : std::next(it);
    }
    touched.clear();
}

void ModelPositions::Clear() { Anchors().clear(); }
