#include "shapes/Polyhedron.h"

// Hull construction, picking and occlusion are filled in by the solids work.
Polyhedron::Polyhedron() : self(this) {}
void Polyhedron::UpdateBounds() {}
int Polyhedron::Pick(Point3D, int) { return kNoHit; }
void Polyhedron::UpdatePlane() {}
void Polyhedron::ResetHiddenParts() {}
int Polyhedron::OccludeSegment(Shape*) { return 0; }
int Polyhedron::ApplyOccluder(Shape*) { return 0; }
void Polyhedron::Draw(DC*, int) {}
int Polyhedron::RotateAbout(CLine*, int) { return 1; }
void Polyhedron::SetColor(int colour) { color = colour; }
void Polyhedron::SetSelected(unsigned char value) { selected = value; }
Shape* Polyhedron::Self() { return self; }
Polyhedron::~Polyhedron() = default;
int Polyhedron::InsideOtherFaces(Face*, Face*, const Point3D&, const Point3D&, float, float) { return 0; }
void Polyhedron::ClearAll() {
    vertices.clear();
    edges.clear();
    faces.clear();
}
void Polyhedron::AddVertex(const boost::shared_ptr<Point>& point) { vertices.push_back(point); }
void Polyhedron::BuildHull() {}
void Polyhedron::MeasureFaces(const boost::shared_ptr<Point>&) {}
int Polyhedron::FindCommonEdge(Face*, Face*, boost::shared_ptr<CLine>&) { return 0; }
