// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shortest path over the whole surface of a cylinder, cone or frustum
// between two of its points (on the side, on a disc or on a rim): over the
// side it is the straight line of the side rolled out (round a frustum's
// top rim when that line would leave the side, through a cone's apex when
// the rolled-out turn is a half-turn or more), across a disc a chord, and
// a path that goes from the side over a rim crosses it where the whole is
// shortest; those crossings are searched for, to the precision of doubles.
#include "net/RoundSurface.h"
#include "net/SurfacePath.h"

// The path's points run along it on the true surface: the start, each
// place where it passes from one face of RoundSurfaceOf(body) to another
// (a strip's side line, a rim), the end; faces[i] is the face of the
// stretch from points[i] to points[i + 1]. found is false when a point lies
// off the surface by more than onSurfaceShare of the solid's size.
// A path goes round a side at most this many times.
constexpr int kMaxRoundTurns = 10;

// With `turns` ≥ 1 the path keeps to the side and goes round the axis that
// many times more than from `from` to `to` the way of growing angles (from
// a point to itself or to the one above it, once round: the ant's way
// round a cylinder, the chord of a cone's whole sector); found is false
// then unless both points lie on the side.
SurfacePath ShortestRoundPath(const RoundBody& body, const NetVec& from, const NetVec& to, double onSurfaceShare,
                              int turns = 0);

// The point of the polygonal surface on `face` that stands for `p`, a
// point of the true surface there: a side point at the same share along
// its strip and along the height, a disc's point itself.
NetVec RoundSurfacePointOf(const RoundBody& body, const NetVec& p, int face);
