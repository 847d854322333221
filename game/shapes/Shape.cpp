// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/Shape.h"

#include <atomic>

#include "shapes/CLine.h"
#include "shapes/Label.h"
#include "shapes/PositionCache.h"

// Supplies the defaults a shape has until its kind overrides them: picks miss, nothing is hidden
// and no links are reported. IsUndefined joins a shape's own answer with its parents', recursing
// through ForEachParent and keeping the result for the current scope generation.
int Shape::Pick(Point3D, int) { return kNoHit; }
int Shape::IsSelected() { return selected ? 1 : 0; }
void Shape::SetGeometry(Point3D*, int) {}
int Shape::OccludeSegment(Shape*) { return 0; }
int Shape::OccludeSegmentAt(CLine& segment, const SegmentEnds&) { return OccludeSegment(&segment); }
int Shape::ApplyOccluder(Shape*) { return 0; }
int Shape::RotateAbout(CLine*, int) { return 1; }
void Shape::SetColor(int colour) { color = colour; }
void Shape::SetVisible(int value) { visible = value; }
void Shape::SetSelected(unsigned char value) { selected = value; }
Shape* Shape::Self() { return this; }

Shape::~Shape() = default;

void Shape::ForEachParent(const ShapeVisitor&) const {}
void Shape::ForEachPart(const ShapeVisitor&) const {}
void Shape::ForEachStoredNumber(const std::function<void(float)>&) const {}

namespace {
// Atomic: a document is read and checked on a thread of its own.
std::atomic<long> shapesThatMayLackAnswer{0};
}  // namespace

// Relaxed order is enough because the counter guards no other data.
Shape::MayLackAnswer::MayLackAnswer() { shapesThatMayLackAnswer.fetch_add(1, std::memory_order_relaxed); }
Shape::MayLackAnswer::~MayLackAnswer() { shapesThatMayLackAnswer.fetch_sub(1, std::memory_order_relaxed); }
bool Shape::MayLackAnswer::AnyAlive() { return shapesThatMayLackAnswer.load(std::memory_order_relaxed) != 0; }

bool Shape::IsUndefined() {
    if (!MayLackAnswer::AnyAlive()) return false;
    const PositionCache::Scope scope;
    // A parent shared by many shapes is walked once per generation; later calls return the stored
    // answer.
    if (undefinedGeneration_ == scope.Generation()) return undefined_;
    bool undefined = LacksOwnAnswer();
    if (!undefined)
        ForEachParent([&undefined](Shape* parent) {
            // A missing parent is passed over, not counted as undefined, and after the first
            // undefined parent the others are no longer asked.
            if (!undefined && parent && parent->IsUndefined()) undefined = true;
        });
    undefinedGeneration_ = scope.Generation();
    undefined_ = undefined;
    return undefined;
}

void Shape::ReleaseLinks() {
    label.reset();
    pickedPart.reset();
}
