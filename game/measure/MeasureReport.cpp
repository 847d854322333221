// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/MeasureReport.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "geometry/Projection.h"
#include "measure/ExactForm.h"
#include "measure/JsonString.h"
#include "measure/ShapeMeasures.h"
#include "scene/Container.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/Plane.h"
#include "shapes/Polyhedron.h"
#include "shapes/StraightLine.h"

namespace {
using SM = ShapeMeasures;

// `text` as a JSON string literal, quotes included.
std::string Quoted(const std::string& text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}

// Fixed decimals with trailing zeros dropped; null for what is no number.
std::string Number(double v) {
    // JSON has no literal for NaN or infinity, so these must be caught before printf would write
    // "nan" or "inf".
    if (!std::isfinite(v)) return "null";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", MeasureReport::kDecimals, v);
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // With six decimals, 2.5 prints as "2.500000" and ends as "2.5", while 3 shrinks to "3." and
    // loses its point here. The zero stripping relies on kDecimals being above 0: without a point,
    // "10" would become "1".
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.0000001 prints as "-0.000000" and is trimmed to "-0".
    if (s == "-0") s = "0";
    return s;
}

std::string Value(double v, double scale, int dimensions) {
    std::string out = "{\"value\": " + Number(v);
    // The form is sought from the unrounded value; `dimensions` (1 length, 2 area) sets how the
    // tolerance grows with the scale.
    const std::string exact = ExactForm::Radical(v, SM::FormTolerance(v, scale, dimensions));
    if (!exact.empty()) out += ", \"exact\": " + Quoted(exact);
    return out + "}";
}

// Takes the whole SolidSize because a round solid's surface may only have an exact form as the sum
// of its discs and side. A cone with r1 = 1 and height 2 has discs 1 and side √5, giving (1+√5)π.
std::string SizeValue(double v, const SolidSize& size, double scale, int dimensions) {
    std::string out = "{\"value\": " + Number(v);
    const std::string exact = SM::ExactOfSize(v, size, scale, dimensions);
    if (!exact.empty()) out += ", \"exact\": " + Quoted(exact);
    return out + "}";
}

// The separator is part of the result, so another field must follow it.
std::string NameField(const std::string& name) { return name.empty() ? std::string() : "\"name\": " + Quoted(name) + ", "; }

// Writes "key": [items] with one item a line.
void Array(std::string& out, const char* key, const std::vector<std::string>& items, bool last) {
    out += "  \"" + std::string(key) + "\": [";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ",\n    " : "\n    ") + items[i];
    out += items.empty() ? "]" : "\n  ]";
    // JSON allows no comma after the final member, so only the last array may pass `last`.
    out += last ? "\n" : ",\n";
}
}  // namespace

std::string MeasureReport::Of(Container& scene) {
    std::vector<std::string> points, segments, faces, solids;
    for (const auto& p : scene.points) {
        const std::string name = SM::NameOf(*p);
        if (name.empty()) continue;
        Point3D model = p->Position();
        // Changes the local copy only; the point in the scene stays as it is.
        Unrotate(model);
        points.push_back("{\"name\": " + Quoted(name) + ", \"x\": " + Number(model.x) + ", \"y\": " + Number(model.y) +
                         ", \"z\": " + Number(model.z) + "}");
    }
    for (const auto& line : scene.lines) {
        if (dynamic_cast<const StraightLine*>(line.get())) continue;  // a line or ray has no length
        const Vec3 a = line->start ? SM::PositionOf(*line->start) : Vec3();
        // A missing end falls back to the start, which gives length 0.
        const Vec3 b = line->end ? SM::PositionOf(*line->end) : a;
        const double scale = SM::ScaleOf(Polygon{a, b});
        segments.push_back("{" + NameField(SM::NameOf(*line)) + "\"length\": " + Value(Norm(b - a), scale, 1) + "}");
    }
    for (const auto& face : scene.faces) {
        if (dynamic_cast<const Plane*>(face.get())) continue;  // a plane has no area
        const Polygon f = SM::OutlineOf(*face);
        // An outline with under three corners is still listed, with area 0.
        const double area = f.size() >= 3 ? PolygonArea(f) : 0.0;
        faces.push_back("{" + NameField(SM::NameOf(*face)) + "\"area\": " + Value(area, SM::ScaleOf(f), 2) + "}");
    }
    // Polyhedra, then the round solids among the other shapes.
    std::vector<Shape*> solidShapes;
    for (const auto& solid : scene.polyhedra) solidShapes.push_back(solid.get());
    for (const auto& other : scene.otherShapes) solidShapes.push_back(other.get());
    for (Shape* solid : solidShapes) {
        // Fresh for each solid: PolyhedronSize never clears `round`, so a reused one would give a
        // polyhedron the forms of an earlier round solid.
        SolidSize size{};
        if (!SM::SizeOfSolid(*solid, size)) continue;
        const double scale = SM::ScaleOfSolid(*solid);
        solids.push_back("{" + NameField(SM::NameOfSolid(*solid)) + "\"surface_area\": " +
                         SizeValue(size.surface, size, scale, 2) + ", \"volume\": " +
                         SizeValue(size.volume, size, scale, 3) + "}");
    }
    std::string out = "{\n";
    Array(out, "points", points, false);
    Array(out, "segments", segments, false);
    Array(out, "faces", faces, false);
    Array(out, "solids", solids, true);
    return out + "}\n";
}
