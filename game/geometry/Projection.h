// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One engine's view: model → view rotation, window mapping, and the
// inverse mappings the mouse code needs. View coordinates: x toward the
// viewer (depth, never drawn), y to the right, z up.
#include "geometry/Matrix3.h"
#include "geometry/Point3D.h"
#include "geometry/ThreadBinding.h"

constexpr float kDefaultOrigin = 300.0f;  // originX and originY at library load
constexpr float kDefaultUnit = 100.0f;    // unitX and unitY at library load

struct ViewState {
    Matrix3 viewMatrix = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};         // model → view, row-major
    Matrix3 inverseViewMatrix = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // view → model
    Point3D viewDirection{0, 0, 0, 1};  // last direction given to SetViewFromDirection
    float originX = kDefaultOrigin, originY = kDefaultOrigin;  // window position of the model origin
    float unitX = kDefaultUnit, unitY = kDefaultUnit;          // pixels per model unit
};

// The default engine's view (what a thread bound to no engine reads).
extern ViewState processView;

// The view of the engine this thread works for.
inline ViewState& ViewInForce() {
    void* bound = ThreadBinding::Get(ThreadBinding::kView);
    return bound ? *static_cast<ViewState*>(bound) : processView;
}

// Puts the projection state back to its values at library load.
void ResetProjection();

// p.xyz := viewMatrix · p.xyz (model → view); w unchanged.
void Rotate(Point3D& p);
// p.xyz := inverseViewMatrix · p.xyz (view → model); w unchanged.
void Unrotate(Point3D& p);

// Values beyond this lie far outside any window; converting a larger float
// to int is undefined, so such values are pinned first.
constexpr float kWindowLimit = 1073741824.0f;  // 2^30

// Truncates toward zero; beyond ±2^30 pinned to ±2^30, NaN gives 0.
// Inline, as WindowX and WindowY: the draw pass calls them per end point.
inline int TruncateToInt(float v) {
    if (!(v == v)) return 0;
    if (v > kWindowLimit) return static_cast<int>(kWindowLimit);
    if (v < -kWindowLimit) return -static_cast<int>(kWindowLimit);
    return static_cast<int>(v);  // truncates toward zero
}

// The window pixel of a view point, truncated toward zero.
inline int WindowX(float viewY) {
    const ViewState& v = ViewInForce();
    return TruncateToInt(v.originX + v.unitX * viewY);
}
inline int WindowY(float viewZ) {
    const ViewState& v = ViewInForce();
    return TruncateToInt(v.originY - v.unitY * viewZ);
}

// Rebuilds the view matrix from azimuth a and elevation b (tenths of a degree,
// reduced mod 3600, a negative remainder wrapped into 0..3599); returns the
// inversion's result.
int SetViewAngles(int a, int b);
// The matrix SetViewAngles(a, b) would make, into `out`, the view left alone.
void ViewMatrixFor(int a, int b, Matrix3 out);
// Rebuilds viewMatrix from a direction; a zero direction changes nothing.
void SetViewFromDirection(const Point3D& d);

// The textbook oblique projection: model y and z keep their length and
// direction on screen (right, up), model x is drawn at 45° toward the lower
// left at half length. Depth is model x, so a ray of view x is the oblique
// projection direction and hidden-line tests work unchanged.
constexpr float kObliqueShear = 0.35355339059327376f;  // half of cos 45°, √2 / 4
// The angles (tenths of a degree) of the ordinary view that looks along the
// oblique projection direction (1, k, k): where turning leaves the oblique
// projection for the ordinary one.
constexpr int kObliqueViewA = 195;  // atan k = 19.47°
constexpr int kObliqueViewB = 184;  // atan(k / √(1 + k²)) = 18.43°
// Installs the oblique matrix and its exact inverse.
void SetObliqueMatrix();
// True while viewMatrix is the oblique matrix (as written to and read from
// documents).
bool IsObliqueMatrix();
// Lengths, angles and turns: view space keeps them under every ordinary
// view (a rotation of the model) but not under the oblique projection.
// Metric space is view space itself in an ordinary view and model space
// under the oblique one, so metric work is unchanged in an ordinary view.
bool ViewIsMetric();
// Positions and directions alike, view ↔ metric space (w unchanged).
void ToMetric(Point3D& p);
void FromMetric(Point3D& p);
// True when the two matrices are equal element by element.
bool SameMatrix(const Matrix3 a, const Matrix3 b);

// The model point (X, Y, h) under the window point; 0 and (100000, 100000)
// when the view looks along the horizontal plane.
int UnprojectAtHeight(int wx, int wy, float h, float& X, float& Y);
// The model point (0, Y, Z) under the window point.
int UnprojectOnUprightPlane(int wx, int wy, float& Y, float& Z);
// Z of (wx1, wy1) minus Z of (wx0, wy0) on the upright plane x = 0.
float HeightDelta(int wx0, int wy0, int wx1, int wy1);
