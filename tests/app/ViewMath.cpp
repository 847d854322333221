// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewMath.h"

#include "geometry/Projection.h"

// Rotates a model point by the current view and projects it; a click is unprojected first, then
// follows the same path.
QPoint PixelOfModel(float x, float y, float z) {
    Point3D p(x, y, z, 1.0f);
    Rotate(p);
    return QPoint(WindowX(p.y), WindowY(p.z));
}

QPoint PixelOfClick(QPoint click, float h) {
    float x = 0, y = 0;
    UnprojectAtHeight(click.x(), click.y(), h, x, y);
    return PixelOfModel(x, y, h);
}
