#pragma once
// The abstract base of every scene object. The scene drives the whole figure
// through this virtual interface once per frame and on each click.
// Coordinates are view coordinates: x depth, y right, z up.
#include <boost/shared_ptr.hpp>

#include "geometry/Point3D.h"

class DC;
class CLine;
class Label;

// The start of every bounding-box search: a box begins as [+k, −k] and
// grows over the positions, so it ends empty when there are none.
constexpr float kBoxStart = 999999.0f;

// Selection types handed to Pick, and the hit codes it answers.
enum PickMode { kPickPoints = 1, kPickSegments = 2, kPickFaces = 3, kPickObjects = 4 };
enum HitCode { kNoHit = 0, kHitPoint = 1, kHitSegment = 2, kHitFace = 3, kHitWhole = 4 };

class Shape {
public:
    unsigned char selected = 0;  // drawn in the selection colour while set
    int visible = 1;             // takes part in drawing and picking
    int color = 0;               // own colour, passed unchanged to the renderer
    boost::shared_ptr<Shape> pickedPart;  // sub-shape hit by the last Pick
    boost::shared_ptr<Label> label;       // name label (points only)
    Point3D boundsMin;                    // bounding box of faces and solids
    Point3D boundsMax;

    Shape() = default;
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    virtual void UpdateBounds() {}
    // Hit test of a view position in the screen plane; answers a HitCode.
    virtual int Pick(Point3D position, int mode);
    virtual int IsSelected();
    virtual void SetGeometry(Point3D* records, int count);
    virtual void UpdatePlane() {}
    virtual void ResetHiddenParts() {}
    // Called on a face or solid: hide the stretch of segment behind it.
    virtual int OccludeSegment(Shape* segment);
    // Let `other` hide parts of this shape's segments; 1 if tested.
    virtual int ApplyOccluder(Shape* other);
    virtual void Draw(DC* dc, int selectionColour) = 0;
    // Turn free points about the axis by `angle` table steps; 0 if refused.
    virtual int RotateAbout(CLine* axis, int angle);
    virtual int Validate();
    virtual void BeforeRedefine() {}
    virtual void SetColor(int colour);
    virtual void SetVisible(int value);
    virtual void SetSelected(unsigned char value);
    virtual void Idle() {}
    virtual Shape* Self();
    virtual ~Shape();

protected:
    // The colour of the common drawing rule: selection colour while selected.
    int DrawColour(int selectionColour) const { return selected ? selectionColour : color; }
};

using ShapePtr = boost::shared_ptr<Shape>;
