// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/ExampleFigures.h"

#include <boost/pointer_cast.hpp>

#include "scene/Construction.h"
#include "scene/MarkBuilder.h"
#include "scene/SceneCommands.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/Point.h"
#include "shapes/Polyhedron.h"
#include "world/World.h"

namespace {
using PointHandle = boost::shared_ptr<Point>;

// Relies on CreatePN leaving the new point in currentPoint, so the handle has to be read before
// another command replaces it.
PointHandle Free(World& w, float x, float y, float z, const char* name) {
    w.CreatePN(x, y, z, name);
    return w.scene.currentPoint;
}

// Clears the selection before filling it, so in a mixed selection this call comes first and lines
// or faces are added after it. Each point gets both its list entry and its own selected flag. The
// points enter in the order given, which matters where a command reads them by position, as the
// arc in Marks does.
void SelectPoints(World& w, const std::vector<PointHandle>& points) {
    Container& s = w.scene;
    s.ClearSelected();
    for (const auto& p : points) {
        s.selectedPoints.push_back(p);
        p->SetSelected(1);
    }
}

// Appends without clearing, unlike SelectPoints, so that lines can join points already selected. A
// caller that wants lines alone calls ClearSelected first.
void SelectLines(World& w, const std::vector<boost::shared_ptr<CLine>>& lines) {
    for (const auto& l : lines) {
        w.scene.selectedLines.push_back(l);
        l->SetSelected(1);
    }
}

// Replaces whatever was selected with the two endpoints, so callers set up their own selection
// again afterwards. The result is read from the end of the line list, where ConstructLine puts the
// new segment.
boost::shared_ptr<CLine> Segment(World& w, const PointHandle& a, const PointHandle& b) {
    SelectPoints(w, {a, b});
    w.scene.ConstructLine();
    return w.scene.lines.back();
}

// The eight corners of the cube [0, 2]³, named A–H.
std::vector<PointHandle> Cube(World& w) {
    const char* names[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
    // Corners 0-3 go round the square at z = 0 and 4-7 repeat it at z = 2, so corner i + 4 lies
    // straight above corner i. CubeDiagonals picks its opposite corners by these indices.
    const float c[8][3] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}};
    std::vector<PointHandle> v;
    for (int i = 0; i < 8; ++i) v.push_back(Free(w, c[i][0], c[i][1], c[i][2], names[i]));
    return v;
}

void CubeDiagonals(World& w) {
    const auto v = Cube(w);
    SelectPoints(w, v);
    w.scene.CreatePolyhedron();
    // Opposite corners by index: 0 (0, 0, 0) and 6 (2, 2, 2), then 1 (2, 0, 0) and 7 (0, 2, 2).
    // The two diagonals cross at (1, 1, 1), the point that becomes O.
    const auto d1 = Segment(w, v[0], v[6]);
    const auto d2 = Segment(w, v[1], v[7]);
    Segment(w, v[2], v[4]);
    Segment(w, v[3], v[5]);
    w.scene.ClearSelected();
    SelectLines(w, {d1, d2});
    w.scene.ConstructPoint(kLineLineIntersection);
    w.ReSetP(0, 0, 0, "O");
}

void TetrahedronMidpoints(World& w) {
    const std::vector<PointHandle> v = {Free(w, 0, 0, 0, "A"), Free(w, 3, 0, 0, "B"), Free(w, 1, 2.5f, 0, "C"),
                                        Free(w, 1, 1, 2.5f, "D")};
    SelectPoints(w, v);
    w.scene.CreatePolyhedron();
    // Four corners have 4 * 3 / 2 = 6 pairs, and each pair is an edge of the tetrahedron.
    const int pairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    for (const auto& e : pairs) {
        const auto edge = Segment(w, v[e[0]], v[e[1]]);
        w.scene.ClearSelected();
        SelectLines(w, {edge});
        w.scene.ConstructPoint(kPointOnSegment);
    }
    // The loop ends with an edge selected, so the corners are selected afresh; the points made on
    // the edges take no part in the centre.
    SelectPoints(w, v);
    w.scene.ConstructPoint(kWeightedCentre);
    w.ReSetP(0, 0, 0, "G");
    w.scene.ClearSelected();
}

void LineThroughFace(World& w) {
    const std::vector<PointHandle> v = {Free(w, 0, 0, 0, "A"), Free(w, 3, 0, 0, "B"), Free(w, 0, 3, 0, "C")};
    SelectPoints(w, v);
    w.scene.ConstructFace();
    const auto face = w.scene.faces.back();
    // The line runs from z = -1 to z = 2 and meets the face's plane z = 0 a third of the way
    // along, at about (0.67, 0.67, 0). That is inside the triangle, since 0.67 + 0.67 is less than
    // 3.
    const auto line = Segment(w, Free(w, 0.5f, 0.5f, -1, "P"), Free(w, 1, 1, 2, "Q"));
    w.scene.ClearSelected();
    SelectLines(w, {line});
    w.scene.selectedFaces.push_back(face);
    face->SetSelected(1);
    w.scene.ConstructPoint(kLineFaceIntersection);
    w.ReSetP(0, 0, 0, "X");
    w.scene.ClearSelected();
}

void SlidingPoint(World& w) {
    const auto edge = Segment(w, Free(w, 0, -2, 0, "A"), Free(w, 0, 2, 1, "B"));
    w.scene.ClearSelected();
    SelectLines(w, {edge});
    w.scene.ConstructPoint(kPointOnSegment);
    w.ReSetP(0, 0, 0, "M");
    // currentPoint is still the point just constructed on the edge, and the handle keeps it for
    // the selection that MotionCommand works on.
    const auto slider = w.scene.currentPoint;
    SelectPoints(w, {slider});
    w.scene.MotionCommand(kGroupButton);
    w.scene.ClearSelected();
}

void RotatingPyramid(World& w) {
    const std::vector<PointHandle> v = {Free(w, 0, 0, 0, "A"), Free(w, 2, 0, 0, "B"), Free(w, 2, 2, 0, "C"),
                                        Free(w, 0, 2, 0, "D"), Free(w, 1, 1, 2, "S")};
    // The axis is the base edge AB. It is built before the corners are selected because Segment
    // would replace that selection.
    const auto axis = Segment(w, v[0], v[1]);
    SelectPoints(w, v);
    w.scene.CreatePolyhedron();
    const auto solid = w.scene.polyhedra.back();
    // Drops the corners, so that RotationCommand finds just the solid and its axis selected.
    w.scene.ClearSelected();
    w.scene.selectedPolyhedra.push_back(solid);
    solid->SetSelected(1);
    SelectLines(w, {axis});
    w.scene.RotationCommand(kGroupButton);
    w.scene.ClearSelected();
}
// A ready-made solid at the origin, as 构造→常用立体… builds it.
void Solid(World& w, const SolidParams& params) {
    w.cursorX = w.cursorY = w.cursorZ = 0.0f;
    w.ConstructSolid(params);
}

// A cylinder with its axis OO₁, which lies inside it and is dashed.
void Cylinder(World& w) {
    Solid(w, SolidParams{kSolidCylinder, 0, 0, 1, 2, 0, 0, 0, 1});
    // ConstructSolid leaves the centre of the base and then that of the top as the last two points
    // of the scene. Another order of creation there would put the wrong ends on the axis.
    const auto top = w.scene.points.back(), base = *std::prev(w.scene.points.end(), 2);
    Segment(w, base, top);
    w.scene.ClearSelected();
}

// A cone with its height PO.
void Cone(World& w) {
    Solid(w, SolidParams{kSolidCone, 0, 0, 1, 2, 0, 0, 0, 1});
    // As in Cylinder, the last two points are taken by position, here the centre of the base
    // followed by the apex.
    const auto apex = w.scene.points.back(), base = *std::prev(w.scene.points.end(), 2);
    Segment(w, apex, base);
    w.scene.ClearSelected();
}

void ConeFrustum(World& w) {
    Solid(w, SolidParams{kSolidConeFrustum, 0, 0, 1.5f, 1.5f, 0.75f, 0, 0, 1});
    w.scene.ClearSelected();
}

void Sphere(World& w) {
    Solid(w, SolidParams{kSolidSphere, 0, 0, 1.5f, 0, 0, 0, 0, 1});
    w.scene.ClearSelected();
}

void HexagonalPrism(World& w) {
    Solid(w, SolidParams{kSolidPrism, 6, 1, 1, 2, 0, 0, 0, 1});
    w.scene.ClearSelected();
}

// A right-angled triangle ABC with P above it and the foot H of P on its
// face: the foot's right-angle mark, ticks on the equal legs AB and AC,
// the right angle at A as an arc with its value, and a text at PH; the
// axes hidden.
void Marks(World& w) {
    const auto a = Free(w, 0, 0, 0, "A"), b = Free(w, 2.4f, 0, 0, "B"), c = Free(w, 0, 2.4f, 0, "C");
    // P stands over (0.6, 0.6, 0), which is inside the triangle because 0.6 + 0.6 is less than
    // 2.4, so its foot H falls within the face.
    const auto p = Free(w, 0.6f, 0.6f, 2, "P");
    const auto ab = Segment(w, a, b), ac = Segment(w, a, c);
    Segment(w, b, c);
    for (const auto& corner : {a, b, c}) Segment(w, p, corner);
    SelectPoints(w, {a, b, c});
    w.scene.ConstructFace();
    const auto face = w.scene.faces.back();
    SelectPoints(w, {p});
    // The face is added after SelectPoints, which would otherwise clear it again.
    w.scene.selectedFaces.push_back(face);
    face->SetSelected(1);
    w.scene.ConstructFoot();
    w.ReSetP(0, 0, 0, "H");
    // The foot is the newest point in the scene, so points.back() is H as long as no point is
    // created in between.
    const auto ph = Segment(w, p, w.scene.points.back());
    w.scene.ClearSelected();
    SelectLines(w, {ab, ac});
    MarkBuilder(w.scene).FromSelection(kMarkTicks, 1, "");
    // A goes in the middle because the arc belongs at the second of the three points, between the
    // directions to B and C.
    SelectPoints(w, {b, a, c});
    MarkBuilder(w.scene).FromSelection(kMarkArc, 1, "");
    w.scene.ClearSelected();
    SelectLines(w, {ph});
    MarkBuilder(w.scene).FromSelection(kMarkText, 0, "h");
    w.scene.ClearSelected();
    w.scene.ToggleAxes(false);  // a textbook figure, without the axes
}
}  // namespace

// Compares addresses with the scene's points alone. The selection is cleared before the search, so
// an address that matches no point leaves nothing selected.
void SelectOnly(World& world, const void* shape) {
    Container& s = world.scene;
    s.ClearSelected();
    for (const auto& p : s.points)
        if (p.get() == shape) SelectPoints(world, {p});
}

const std::vector<ExampleFigure>& ExampleFigures() {
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid. ExampleFiguresTest makes its test names by cutting the last four characters and the
    // dashes, cube-diagonals.stn giving cubediagonals, so a new entry needs a three-letter
    // extension and a name still unique without dashes. The files are compared byte for byte, so
    // changing a builder's steps can call for regenerating its file.
    static const std::vector<ExampleFigure> figures = {
        {"cube-diagonals.stn", CubeDiagonals},       {"tetrahedron-midpoints.stn", TetrahedronMidpoints},
        {"line-through-face.stn", LineThroughFace},  {"sliding-point.stn", SlidingPoint},
        {"rotating-pyramid.stn", RotatingPyramid},   {"cylinder.stn", Cylinder},
        {"cone.stn", Cone},                          {"cone-frustum.stn", ConeFrustum},
        {"sphere.stn", Sphere},                      {"hexagonal-prism.stn", HexagonalPrism},
        {"marks.stn", Marks},
    };
    return figures;
}

// Points into the source tree, not the build directory, so regeneration overwrites the checked-in
// file itself.
std::string ExamplePath(const char* file) { return std::string(STEREON_SOURCE_DIR) + "/examples/" + file; }
