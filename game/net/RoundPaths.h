// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paths over the side of a cylinder or a cone, found on its unrolling: the
// side of a cylinder rolls out to a rectangle, a cone's to a sector.

// The path over a cylinder's side that turns by `turn` radians about the
// axis while rising by `rise`: the hypotenuse of the unrolled rectangle's
// triangle, sqrt((radius·turn)² + rise²). A path winding once more around
// turns by 2π more.
double CylinderSidePath(double radius, double turn, double rise);
// The shortest path over the side between the points at angles a1, a2
// about the axis and heights z1, z2: the smaller way around.
double ShortestCylinderSidePath(double radius, double a1, double z1, double a2, double z2);

// The angle of the sector a cone's side rolls out to: 2π·radius/slant.
double ConeSectorAngle(double radius, double slant);
// The path over a cone's side between the points at distances rho1, rho2
// from the apex along the side that turns by `turn` radians about the axis:
// a chord of the sector when the unrolled angle is below a half-turn, else
// the way through the apex.
double ConeSidePath(double radius, double slant, double rho1, double rho2, double turn);
