#include "shapes/Shape.h"

#include "shapes/Label.h"
#include "shapes/PositionCache.h"

int Shape::Pick(Point3D, int) { return kNoHit; }
int Shape::IsSelected() { return selected ? 1 : 0; }
void Shape::SetGeometry(Point3D*, int) {}
int Shape::OccludeSegment(Shape*) { return 0; }
int Shape::ApplyOccluder(Shape*) { return 0; }
int Shape::RotateAbout(CLine*, int) { return 1; }
int Shape::Validate() { return 1; }
void Shape::SetColor(int colour) { color = colour; }
void Shape::SetVisible(int value) { visible = value; }
void Shape::SetSelected(unsigned char value) { selected = value; }
Shape* Shape::Self() { return this; }

Shape::~Shape() = default;

void Shape::ForEachParent(const ShapeVisitor&) const {}
void Shape::ForEachPart(const ShapeVisitor&) const {}
void Shape::ForEachStoredNumber(const std::function<void(float)>&) const {}

bool Shape::IsUndefined() {
    const PositionCache::Scope scope;
    if (undefinedGeneration_ == scope.Generation()) return undefined_;
    bool undefined = LacksOwnAnswer();
    if (!undefined)
        ForEachParent([&undefined](Shape* parent) {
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
