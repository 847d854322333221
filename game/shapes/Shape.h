// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The abstract base of every scene object. The scene drives the whole figure
// through this virtual interface once per frame and on each click.
// Coordinates are view coordinates: x depth, y right, z up.
#include <cstdint>
#include <functional>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "GameApi.h"  // PickMode
#include "geometry/Point3D.h"

class Container;
class DC;
class CLine;
class Label;
struct SegmentEnds;

// The start of every bounding-box search: a box begins as [+k, −k] and
// grows over the positions, so it ends empty when there are none.
constexpr float kBoxStart = 999999.0f;

// Selection types handed to Pick are GameApi.h's PickMode; the hit codes
// it answers:
enum HitCode { kNoHit = 0, kHitPoint = 1, kHitSegment = 2, kHitFace = 3, kHitWhole = 4, kHitMark = 5 };

class Shape;
// Called once per link by ForEachParent and ForEachPart; nullptr stands for
// a required link that is missing, which only a refused document has.
using ShapeVisitor = std::function<void(Shape*)>;

class Shape {
public:
    unsigned char selected = 0;  // drawn in the selection colour while set
    int visible = 1;             // takes part in drawing and picking
    int color = 0;               // own colour, passed unchanged to the renderer
    boost::shared_ptr<Shape> pickedPart;  // sub-shape hit by the last Pick
    boost::shared_ptr<Label> label;       // name label (points only)
    Point3D boundsMin;                    // bounding box of faces and solids
    Point3D boundsMax;
    // A see-through solid (透明) hides nothing and is drawn as if alone:
    // no other shape hides its lines. Only solids set it.
    unsigned char seeThrough = 0;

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
    // Called on a face or solid: hide the stretch of segment behind it;
    // answers 1 when it added a hidden stretch, else 0.
    virtual int OccludeSegment(Shape* segment);
    // OccludeSegment with the segment's ends as this pass read them
    // (CLine::Ends), for a pass that tests one segment against many occluders;
    // same answer and effect.
    virtual int OccludeSegmentAt(CLine& segment, const SegmentEnds& ends);
    // Brings up to date whatever OccludeSegmentAt reads that the frame's
    // passes may have left behind; the hidden-line pass calls it once per
    // occluder before asking it about any segment.
    virtual void SettleForOcclusion() {}
    // True when OccludeSegmentAt, once settled, reads only this frame's
    // settled values and changes nothing but the segment it is given, so
    // several threads may ask it about different segments at once.
    virtual bool OccludesConcurrently() const { return false; }
    // Let `other` hide parts of this shape's segments; 1 if tested.
    virtual int ApplyOccluder(Shape* other);
    // True for a shape kept among the scene's other shapes that hides what
    // lies behind it (a round solid); faces and solids have lists of their own.
    virtual bool HidesAmongOthers() const { return false; }
    // A traced path samples its positions afresh for the frame, then lets
    // the frame's occluders hide stretches of its chords; other shapes
    // trace nothing.
    virtual void Sample(Container& /*scene*/) {}
    virtual void HideBehind(const std::vector<Shape*>& /*occluders*/) {}
    virtual void Draw(DC* dc, int selectionColour) = 0;
    // Turn free points about the axis by `angle` table steps; 0 if refused.
    virtual int RotateAbout(CLine* axis, int angle);
    // Answers 1 for every shape; no kind overrides it, so the frame's
    // validation pass compiles to nothing.
    virtual int Validate() final { return 1; }
    virtual void BeforeRedefine() {}
    virtual void SetColor(int colour);
    virtual void SetVisible(int value);
    virtual void SetSelected(unsigned char value);
    virtual void Idle() {}
    virtual Shape* Self();
    virtual ~Shape();

    // The shapes this one is built on, once per link, in a fixed order: a
    // constructed point's points, segments and face; a segment's endpoints;
    // a face's or solid's vertices; a centre's points; a label's anchor; a
    // button's targets and the points, paths, axes and targets of its
    // motions and rotations. Without a parent the shape has no footing.
    // Optional links (a motion's slider, mover or path, a label's anchor)
    // are visited only when set. Parts (below) are not parents.
    virtual void ForEachParent(const ShapeVisitor& visit) const;
    // The shapes this one owns and draws as part of itself: a face's edges
    // and centre, a solid's edges, faces and centre, the axes' six lines.
    virtual void ForEachPart(const ShapeVisitor& visit) const;
    // Every number the shape stores rather than computes: a free point's
    // coordinates, a point's parameter and speed on its segment, factors
    // and weights.
    virtual void ForEachStoredNumber(const std::function<void(float)>& visit) const;
    // True while this shape or anything it is built on has no defined
    // position (an intersection with no single answer). Such a shape draws
    // nothing, hides nothing and is never picked; it comes back as soon as
    // it is defined again. Settled once per evaluation scope.
    virtual bool IsUndefined();
    // Lets go of every shape it holds (parents, parts, label): breaks the
    // cycles of a figure thrown away half-built, so that it is freed.
    virtual void ReleaseLinks();

protected:
    // True when this shape itself has no answer, whatever its parents are.
    // A kind that overrides it holds a MayLackAnswer member.
    virtual bool LacksOwnAnswer() { return false; }
    // Counts the living shapes of kinds that can lack their own answer
    // (constructed points, sections), in every figure of the process: while
    // there is none, nothing is undefined and IsUndefined answers at once
    // instead of walking every shape's parents twice a frame.
    class MayLackAnswer {
    public:
        MayLackAnswer();
        ~MayLackAnswer();
        MayLackAnswer(const MayLackAnswer&) = delete;
        MayLackAnswer& operator=(const MayLackAnswer&) = delete;
        static bool AnyAlive();
    };
    // The colour of the common drawing rule: selection colour while selected.
    int DrawColour(int selectionColour) const { return selected ? selectionColour : color; }

private:
    std::uint64_t undefinedGeneration_ = 0;  // the scope undefined_ was settled in
    bool undefined_ = false;
};

using ShapePtr = boost::shared_ptr<Shape>;
