#include "shapes/Shape.h"

#include "shapes/Label.h"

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
