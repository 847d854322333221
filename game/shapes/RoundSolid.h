// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A round solid: cylinder, cone, frustum of a cone or sphere, on the points
// of its centres (a cone's apex is its top centre) with its radii stored.
// Drawn as a textbook draws it: the base circles as ellipses with the
// halves that face away dashed, the two silhouette lines of the side
// (recomputed for the view of each frame) and no other side line; a
// sphere as its outline and, when asked, its equator; a circle (a kind of
// the shapes through points only) as one solid curve that hides nothing.
// Segments inside or behind it get the stretches hidden there.
#include <list>
#include <vector>

#include "shapes/CLine.h"
#include "shapes/RoundFrame.h"

class DC;

enum RoundKind { kRoundCylinder = 1, kRoundCone = 2, kRoundConeFrustum = 3, kRoundSphere = 4, kRoundCircle = 5 };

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
    // A segment within this many pixels of a silhouette line along its
    // whole length is drawn instead of it.
    static constexpr double kCoverPixels = 0.75;
    // Shorter seen stretches between hidden ones are drawn hidden too.
    static constexpr double kSpeckPixels = 1.0;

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
        bool silhouette = false;  // a straight side line of a cylinder, cone or frustum
        bool covered = false;     // a segment of the figure draws this line already
    };
    // A stretch of a chord as drawn: solid or dashed, and whether the
    // solid's own rule dashes it (true) or another shape hides it (false).
    struct Piece {
        Point3D from, to;
        bool dashed;
        bool own;
    };
    // The chords cut where others hide them, pieces of no length left out.
    static void Pieces(const std::vector<Chord>& chords, std::vector<Piece>& out);
    // Draws the pieces in order; runs of hidden pieces as dash-long chords.
    static void DrawPieces(DC* dc, const std::vector<Piece>& pieces, int colour);

    // The kinds a ready-made round solid's record may hold (no circle).
    static bool ValidKind(int kind) { return kind >= kRoundCylinder && kind <= kRoundSphere; }
    // A sphere or circle stands on its centre alone; the others need a top.
    bool OnCentreAlone() const { return kind == kRoundSphere || kind == kRoundCircle; }

    // The radius of the top circle: the base's for a cylinder, 0 for a cone.
    double TopRadius() const;
    // The solid's frame in the current view, from its points' positions
    // and stored radii; a kind whose radii follow its points overrides it.
    virtual RoundFrame Frame() const;

    void UpdateBounds() override;
    // Any mode but points: hit near a drawn line of the outline (the
    // segments' tolerance), like a solid on its edges.
    int Pick(Point3D position, int mode) override;
    // Refreshes the box and the outline, forgetting what others hid.
    void ResetHiddenParts() override;
    bool HidesAmongOthers() const override { return true; }
    // Hides the stretch of a segment inside or behind the solid (nothing
    // when see-through); a segment that runs along a silhouette line on
    // screen takes its place, so the line is drawn once.
    int OccludeSegment(Shape* segment) override;
    // Lets a face or solid (or another round solid) hide stretches of the
    // outline; 1 if tested. A see-through solid is drawn as if alone.
    int ApplyOccluder(Shape* other) override;
    void Draw(DC* dc, int selectionColour) override;
    int RotateAbout(CLine* axis, int angle) override;
    void ForEachParent(const ShapeVisitor& visit) const override;  // base, then top
    void ForEachStoredNumber(const std::function<void(float)>& visit) const override;

    // The outline in the current view, as drawn.
    void Outline(std::vector<Chord>& out) const;

private:
    // Marks the silhouette chords that the segment a–b (view positions)
    // runs along on screen; whether there was one.
    bool CoverSilhouettes(const Point3D& a, const Point3D& b);
    void FrustumOutline(const RoundFrame& f, std::vector<Chord>& out) const;
    void SphereOutline(const RoundFrame& f, std::vector<Chord>& out) const;
    void CircleOutline(const RoundFrame& f, std::vector<Chord>& out) const;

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
