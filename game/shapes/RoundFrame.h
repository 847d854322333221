// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The geometry of one round solid in one view, in double precision: the
// model-space frame of its axis, the direction toward the viewer, where
// its outline runs, which parts of its circles face the viewer, and which
// stretch of a line lies inside it or behind it. Cylinders, cones and
// their frustums are one family: a circle of radius r1 about the base
// centre, one of radius r2 about the top centre (0 at a cone's apex), the
// straight side between them. A sphere has only a centre and a radius; a
// circle is a base circle alone, with no height and nothing inside.
#include "measure/MeasureMath.h"

class RoundFrame {
public:
    // A right circular frustum (r2 may be 0 or equal r1) from the model
    // positions of its base and top centres.
    static RoundFrame Frustum(const Vec3& base, const Vec3& top, double r1, double r2);
    static RoundFrame Sphere(const Vec3& centre, double r);
    // The circle of radius r about `centre` across the unit `normal`.
    static RoundFrame Circle(const Vec3& centre, const Vec3& normal, double r);

    // False for a sphere or circle of radius 0 or a frustum whose axis has
    // no length.
    bool Valid() const;

    // The model point of the base circle (or the sphere's equator, in the
    // model's horizontal plane) at angle θ, and of the top circle.
    Vec3 BaseAt(double theta) const;
    Vec3 TopAt(double theta) const;

    // The two angles at which the side turns from facing the viewer to
    // facing away, where the silhouette lines stand; false when the side
    // faces one way all round (looking along the axis).
    bool SilhouetteAngles(double& first, double& second) const;
    // Whether the side at angle θ faces the viewer.
    bool SideFaces(double theta) const;
    // Whether the base disk and the top disk face the viewer.
    bool BaseFaces() const;
    bool TopFaces() const;
    // Whether the sphere's surface faces the viewer at equator angle θ.
    bool EquatorFaces(double theta) const;
    // The sphere's outline: the great circle across the view direction.
    Vec3 OutlineAt(double theta) const;

    // The stretch [lo, hi] of the line p + t·h, 0 ≤ t ≤ 1, whose points
    // have the solid on their way toward the viewer (inside or behind):
    // p + t·h + s·toViewer in the solid for some s ≥ sFrom. Answers false
    // when there is none. A point on the front surface is not behind it:
    // callers pass a small positive sFrom.
    bool HiddenStretch(const Vec3& p, const Vec3& h, double sFrom, double& lo, double& hi) const;

    // The largest of the radii and the height: the solid's own scale.
    double Size() const;

    bool sphere = false;
    bool circle = false;     // a circle: base, r1 and the axis across it only
    Vec3 base, top;          // centres (top unused for a sphere)
    double r1 = 0.0, r2 = 0.0;
    double height = 0.0;
    Vec3 axis, u, v;         // unit axis and two unit vectors across it
    Vec3 toViewer;           // unit model direction toward the viewer
    Vec3 outlineU, outlineV; // a sphere's: unit vectors across toViewer
};
