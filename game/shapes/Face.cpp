#include "shapes/Face.h"

// Outline, plane, picking and occlusion are filled in by the faces work.
Face::Face() = default;
void Face::UpdateBounds() {}
int Face::Pick(Point3D, int) { return kNoHit; }
void Face::SetGeometry(Point3D*, int) {}
void Face::UpdatePlane() {}
void Face::ResetHiddenParts() {}
int Face::OccludeSegment(Shape*) { return 0; }
int Face::ApplyOccluder(Shape*) { return 0; }
void Face::Draw(DC*, int) {}
void Face::SetColor(int colour) { color = colour; }
void Face::SetSelected(unsigned char value) { selected = value; }
Face::~Face() = default;
void Face::AddVertex(const boost::shared_ptr<Point>& point) {
    vertices.push_back(point);
    centroid.AddPoint(point);
}
void Face::BuildEdges() {}
void Face::UpdateSidePlanes() {}
int Face::InsidePolygon(const Point3D&) const { return 0; }
int Face::IsOnPlane(const boost::shared_ptr<Point>&, float) const { return 0; }
