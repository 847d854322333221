// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/RoundPaths.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
}

double CylinderSidePath(double radius, double turn, double rise) { return std::hypot(radius * turn, rise); }

double ShortestCylinderSidePath(double radius, double a1, double z1, double a2, double z2) {
    // The remainder drops whole turns, so the angles may come in either order and several turns
    // apart.
    double turn = std::fmod(std::abs(a2 - a1), 2 * kPi);
    // 3π/2 the one way round is π/2 the other.
    if (turn > kPi) turn = 2 * kPi - turn;
    return CylinderSidePath(radius, turn, z2 - z1);
}

double ConeSectorAngle(double radius, double slant) { return 2 * kPi * radius / slant; }

double ConeSidePath(double radius, double slant, double rho1, double rho2, double turn) {
    // With radius 1 and slant 2, a turn of π unrolls to π/2.
    const double unrolled = std::abs(turn) * radius / slant;
    // At exactly a half-turn the chord formula also gives rho1 + rho2, so the length has no jump
    // here.
    if (unrolled >= kPi) return rho1 + rho2;
    return std::sqrt(rho1 * rho1 + rho2 * rho2 - 2 * rho1 * rho2 * std::cos(unrolled));
}
