// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the measurements read from the figure's shapes: positions, names,
// face outlines, and the surface area and volume of each kind of solid.
// A new kind of solid adds one row to the solid table in the .cpp.
#include <string>

#include "measure/MeasureMath.h"

class Shape;
class Point;
class CLine;
class Face;

// Float coordinates carry about seven digits; a position is taken to be
// known to this fraction of its coordinates' size (a few dozen float steps).
constexpr double kRelativePrecision = 4e-6;
// An exact form is shown only for a value the positions pin down to this
// fraction of itself: a short segment far from the origin, known only to
// the rounding of its large coordinates, gets none.
constexpr double kPinnedPrecision = 1e-4;

struct SolidSize {
    double surface;
    double volume;
    bool round = false;  // a round solid: its exact forms are multiples of π
    // A round solid's surface as π·(discs + side): the discs' r1² + r2² and
    // the side's (r1 + r2)·slant, whose sum may have no single exact form
    // ((1 + √5)π) while each part has one.
    double discs = 0.0, side = 0.0;
};

class ShapeMeasures {
public:
    static Vec3 PositionOf(Point& point);
    // The label's text; empty for an unnamed point.
    static std::string NameOf(const Point& point);
    // The endpoints' names run together ("AB"); empty unless both are named.
    static std::string NameOf(const CLine& line);
    // The corners' names in outline order; empty unless all are named.
    static std::string NameOf(const Face& face);
    static std::string NameOfSolid(const Shape& solid);
    // The face's distinct corners in outline order.
    static Polygon OutlineOf(const Face& face);
    // The size of a solid shape; false for a shape that is no solid.
    static bool SizeOfSolid(const Shape& solid, SolidSize& size);
    // The scale of a solid: of its corners, or of a round solid's centres
    // and radii.
    static double ScaleOfSolid(const Shape& solid);
    // The exact form of a solid's surface area (2 dimensions) or volume (3).
    static std::string ExactOfSize(double value, const SolidSize& size, double scale, int dimensions);
    // The largest coordinate of the points, at least 1: the scale that
    // float rounding is relative to.
    static double ScaleOf(const Polygon& points);
    // What the rounding of positions of this scale can do to a length: the
    // reach within which two places are one.
    static double Tolerance(double scale, int dimensions);
    // The tolerance of an exact form of `value`, with this many length
    // dimensions (1 lengths, 2 areas, 3 volumes), measured on positions of
    // this scale: the rounding a value of that size takes from them (at
    // most Tolerance). −1 (no form at all) when that is more than
    // kPinnedPrecision of the value, unless the value is within it of 0
    // (its form is then "0").
    static double FormTolerance(double value, double scale, int dimensions);
    // The same for an angle between directions of which the shortest has
    // this length: the rounding of its cosine and sine, or −1.
    static double AngleTolerance(double scale, double shortest);
};
