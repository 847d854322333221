// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the library puts things on screen, from its own projection state
// (view matrix, origin, unit): window x = trunc(originX + unitX·y'),
// y = trunc(originY − unitY·z') for the view point (x', y', z').
#include <QPoint>

// The window pixel of a model point.
QPoint PixelOfModel(float x, float y, float z);
// The window pixel of the model point that a click at `click` places at
// height h (the click is unprojected onto that horizontal plane).
QPoint PixelOfClick(QPoint click, float h = 0.0f);
