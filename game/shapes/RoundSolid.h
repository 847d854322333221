#pragma once
// A round solid: cylinder, cone, frustum of a cone or sphere, on the points
// of its centres (a cone's apex is its top centre) with its radii stored.
// Drawn as a textbook draws it: the base circles as ellipses with the
// halves that face away dashed, the two silhouette lines of the side
// (recomputed for the view of each frame) and no other side line; a
// sphere as its outline and, when asked, its equator. Segments inside or
// behind it get the stretches hidden there.
#include <list>
#include <vector>

#include "shapes/CLine.h"
#include "shapes/RoundFrame.h"

class DC;

enum RoundKind { kRoundCylinder = 1, kRoundCone = 2, kRoundConeFrustum = 3, kRoundSphere = 4 };

class RoundSolid : public Shape {
public:
    // Curves are drawn with chords of at most this angle (radians)...
    static constexpr double kArcStep = 3.14159265358979323846 / 96.0;
    // ... and hidden stretches as dashed chords of about this length (model
    // units; one period of the renderer's 4-on-3-off pattern at the default
    // 100 pixels a unit), so the pattern shows on curves. In model units, so
    // an export at a larger scale draws the same chords.
    static constexpr double kDashLength = 0.07;
    // A point on the front surface is not behind it: the way toward the
    // viewer must cross the solid for more than this fraction of its size.
    static constexpr double kFrontSlack = 1e-5;

    int kind = kRoundCylinder;
    boost::shared_ptr<Point> base;  // the base centre, or the sphere's centre
    boost::shared_ptr<Point> top;   // the top centre or apex; empty for a sphere
    float radius = 1.0f;            // of the base, or of the sphere
    float topRadius = 0.0f;         // of a frustum's top circle; unused otherwise
    int showEquator = 1;            // a sphere's equator is drawn

    // One straight piece of the drawn outline, in view coordinates: dashed
    // where the solid itself hides it, with the stretches other shapes hide.
    struct Chord {
        Point3D from, to;
        bool dashed;
        HiddenParts hidden;
    };

    static bool ValidKind(int kind) { return kind >= kRoundCylinder && kind <= kRoundSphere; }

    // The radius of the top circle: the base's for a cylinder, 0 for a cone.
    double TopRadius() const;
    // The solid's frame in the current view, from its points' positions.
    RoundFrame Frame() const;

    void UpdateBounds() override;
    // Any mode but points: hit near a drawn line of the outline (the
    // segments' tolerance), like a solid on its edges.
    int Pick(Point3D position, int mode) override;
    // Refreshes the box and the outline, forgetting what others hid.
    void ResetHiddenParts() override;
    int OccludeSegment(Shape* segment) override;
    // Lets a face or solid (or another round solid) hide stretches of the
    // outline; 1 if tested.
    int ApplyOccluder(Shape* other) override;
    void Draw(DC* dc, int selectionColour) override;
    int RotateAbout(CLine* axis, int angle) override;
    void ForEachParent(const ShapeVisitor& visit) const override;  // base, then top
    void ForEachStoredNumber(const std::function<void(float)>& visit) const override;

    // The outline in the current view, as drawn.
    void Outline(std::vector<Chord>& out) const;

private:
    void FrustumOutline(const RoundFrame& f, std::vector<Chord>& out) const;
    void SphereOutline(const RoundFrame& f, std::vector<Chord>& out) const;

    // What the outline depends on, bit for bit: the centres, radii, kind,
    // equator flag and view matrix.
    struct Key {
        float values[8] = {};
        float matrix[9] = {};
        int kind = 0, equator = 0;
        bool operator==(const Key& o) const;
    };
    Key OutlineKey() const;

    std::vector<Chord> chords_;  // this frame's outline and what others hide of it
    Key chordsKey_;              // what chords_ was made from

};

using RoundSolidPtr = boost::shared_ptr<RoundSolid>;
