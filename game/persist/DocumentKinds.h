// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classes a document can hold, in one list. The first group is
// registered with the archive by the Container record's anchors and by the
// classes' first appearance; the later kinds are registered together, in
// this order, just before the kind lists, and only by a figure that uses one
// of them, so that a figure without them keeps its bytes; the line kinds
// likewise after them, then the moving kinds and the kinds given by points.
#include "motion/DrivenPoint.h"
#include "motion/Parameter.h"
#include "motion/Plot.h"
#include "motion/Trace.h"
#include "shapes/Button.h"
#include "shapes/CCoordinate.h"
#include "shapes/CLine.h"
#include "shapes/CentrePoint.h"
#include "shapes/Face.h"
#include "shapes/Fold.h"
#include "shapes/ImagePoint.h"
#include "shapes/FootOnLine.h"
#include "shapes/FootOnPlane.h"
#include "shapes/IncidencePoint.h"
#include "shapes/Label.h"
#include "shapes/Move.h"
#include "shapes/PointLF.h"
#include "shapes/PointFromPoints.h"
#include "shapes/PointLL.h"
#include "shapes/PointNP.h"
#include "shapes/PointNormal.h"
#include "shapes/PointOL.h"
#include "shapes/PointPNV.h"
#include "shapes/PointPVV.h"
#include "shapes/Polyhedron.h"
#include "shapes/Rotater.h"
#include "shapes/RoundSolid.h"
#include "shapes/RoundThrough.h"
#include "shapes/Plane.h"
#include "shapes/Section.h"
#include "shapes/ShortestPath.h"
#include "shapes/SolidNet.h"
#include "shapes/WindingPath.h"
#include "shapes/StraightLine.h"

class DDC;

template <class... T>
struct KindList {};

using FirstKinds = KindList<PointNormal, PointOL, PointLF, PointLL, PointPVV, PointPNV, PointNP, CLine, Face,
                            Polyhedron, Label, Button, CCoordinate, Move, Rotater, DDC, Point3D>;
using LaterKinds = KindList<FootOnLine, FootOnPlane, Section, Fold, RoundSolid>;
// Registered after the later kinds, and only by a figure that uses one of
// these, so that a figure with later kinds alone keeps its bytes too.
using LineKinds = KindList<StraightLine, Plane, IncidencePoint>;
// The parameters and what they drive, registered after the line kinds and
// only by a figure that uses one of these.
using MovingKinds = KindList<Parameter, DrivenPoint>;
// Registered after the moving kinds, and only by a figure that uses one of
// these: centres, spheres and circles through points, and images.
using ThroughKinds = KindList<CentrePoint, RoundThrough, ImagePoint>;
// The traces, registered after the through kinds by a figure with the
// moving kinds (a trace always follows a parameter).
using TraceKinds = KindList<Trace>;
// Registered after the traces, and only by a figure that has a net or
// a path over a surface.
using NetKinds = KindList<SolidNet, ShortestPath>;
// The points given by a construction kind's rule (ConstructionKinds):
// registered after the net kinds, with every group before them, and only
// by a figure that has one.
using RuleKinds = KindList<PointFromPoints>;
// Registered after the rule kinds, and only by a figure that has a path
// round a round solid's side.
using WindingKinds = KindList<WindingPath>;
// The plotted functions, registered after the winding kinds, and only by a
// figure that has one (it registers every group before them).
using PlotKinds = KindList<Plot>;
