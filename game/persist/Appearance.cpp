// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/Appearance.h"

#include <cmath>
#include <iterator>

#include "scene/Container.h"
#include "shapes/Label.h"
#include "shapes/Point.h"
#include "shapes/Polyhedron.h"
#include "shapes/RoundSolid.h"

namespace {
// Both directions share this test: Of records the flag only for shapes that pass it, and ApplyTo
// refuses a flag entry for one that does not.
bool IsSolid(const Shape& s) {
    return dynamic_cast<const Polyhedron*>(&s) || dynamic_cast<const RoundSolid*>(&s);
}
}  // namespace

Appearance Appearance::Of(const Container& scene) {
    Appearance out;
    long long index = 0;
    for (const auto& shape : scene.allShapes) {
        if (shape->seeThrough && IsSolid(*shape)) out.entries.push_back(Entry{kSeeThrough, index, 0.0f, 0.0f});
        if (dynamic_cast<const Point*>(shape.get()) && shape->label && shape->label->placed)
            out.entries.push_back(Entry{kLabelOffset, index, shape->label->offsetX, shape->label->offsetY});
        // Counts shapes without a setting too, since ApplyTo finds a shape by its position: if
        // only the third is see-through, its entry carries 2.
        ++index;
    }
    return out;
}

bool Appearance::ApplyTo(Container& scene) const {
    std::vector<Shape*> shapes;
    shapes.reserve(scene.allShapes.size());
    for (const auto& shape : scene.allShapes) shapes.push_back(shape.get());
    // Each entry is applied as soon as it passes, so a refusal further on leaves the earlier ones
    // in force.
    for (const Entry& e : entries) {
        if (e.shape < 0 || e.shape >= static_cast<long long>(shapes.size())) return false;
        Shape& shape = *shapes[static_cast<std::size_t>(e.shape)];
        switch (e.kind) {
        case kSeeThrough:
            if (!IsSolid(shape)) return false;
            shape.seeThrough = 1;
            break;
        case kLabelOffset:
            if (!dynamic_cast<Point*>(&shape) || !shape.label) return false;
            // Written as negated `<=` so that NaN, which fails every comparison, is refused too.
            if (!(std::fabs(e.dx) <= Label::kMostOffset) || !(std::fabs(e.dy) <= Label::kMostOffset)) return false;
            shape.label->PlaceAt(e.dx, e.dy);
            break;
        default:
            return false;
        }
    }
    return true;
}
