// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/ScriptScene.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "scene/Container.h"
#include "script/ScriptLexer.h"
#include "script/ScriptMessages.h"
#include "motion/Parameter.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/Plane.h"
#include "shapes/Label.h"
#include "shapes/Polyhedron.h"
#include "shapes/RoundSolid.h"

namespace {
// Resolves the names written in construction statements to objects of the figure. Names are first
// brought to one spelling by Canonical. A run such as AC1 is then split by SplitNames and turned
// into points by PointsOf, and segments, faces and solids are found by comparing those points by
// identity, not by position. Searches read the container directly, so they see its present state.
// The Make functions search first and add a new object only when none matches, so repeating a
// statement does not duplicate an edge or a face.
const char kPrime[] = "\u2032";   // ′
const char kDouble[] = "\u2033";  // ″
// The first two UTF-8 bytes of the subscript digits; the third byte, 0x80 to 0x89, gives the
// digit.
const char kSubscriptLead[] = "\xE2\x82";

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// A set drops order and repeats, so ABCD and BADC compare equal.
std::set<const Point*> SetOf(const ScriptScene::PointList& points) {
    std::set<const Point*> s;
    for (const auto& p : points) s.insert(p.get());
    return s;
}

template <class List>
bool SameCorners(const List& vertices, const std::set<const Point*>& wanted) {
    std::set<const Point*> have;
    for (const auto& v : vertices) have.insert(v.get());
    return have == wanted;
}
}  // namespace

// Works on bytes. For A₁ the third subscript byte is 0x81, and 0x81 - 0x80 = 1 gives '1', so the
// result is A1. An apostrophe becomes ′ and ″ becomes two ′, so A'' and A″ also meet in one
// spelling. Bytes that match no case, ′ included, are copied unchanged.
std::string ScriptScene::Canonical(const std::string& name) {
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        if (name.compare(i, 2, kSubscriptLead) == 0 && i + 2 < name.size()) {
            out += static_cast<char>('0' + (static_cast<unsigned char>(name[i + 2]) - 0x80));
            i += 3;
        } else if (name[i] == '\'') {
            out += kPrime;
            ++i;
        } else if (name.compare(i, 3, kDouble) == 0) {
            out += std::string(kPrime) + kPrime;
            i += 3;
        } else {
            out += name[i++];
        }
    }
    return out;
}

// A capital starts a new name, and digits and primes extend the last one: AB12C′ gives A, B12, C′.
// The check that the text starts with a capital also guarantees that names.back() exists when a
// digit or prime follows.
std::vector<std::string> ScriptScene::SplitNames(const ScriptToken& token) {
    const std::string text = Canonical(token.text);
    std::vector<std::string> names;
    if (token.kind != ScriptToken::kName || text.empty() || !IsUpper(text[0])) FailAt(token, kScriptBadName, kWhatNothing, token.text);
    for (std::size_t i = 0; i < text.size();) {
        if (IsUpper(text[i])) {
            names.emplace_back(1, text[i++]);
        } else if (text[i] >= '0' && text[i] <= '9') {
            names.back() += text[i++];
        } else if (text.compare(i, std::strlen(kPrime), kPrime) == 0) {
            names.back() += kPrime;
            i += std::strlen(kPrime);
        } else {
            FailAt(token, kScriptBadName, kWhatNothing, token.text);
        }
    }
    return names;
}

// Points without a label are passed over. Label texts go through Canonical too, so a label A₁
// answers to A1; with equal labels the first point in the container wins.
boost::shared_ptr<Point> ScriptScene::FindPoint(const std::string& name) const {
    const std::string wanted = Canonical(name);
    for (const auto& p : scene_.points)
        if (p->label && Canonical(p->label->text) == wanted) return p;
    return boost::shared_ptr<Point>();
}

// Keeps the order in which the token names the points, which becomes the vertex order of a face
// built from them. The failure carries the single name at fault, not the whole token: ABA reports
// A as repeated.
ScriptScene::PointList ScriptScene::PointsOf(const ScriptToken& token) const {
    PointList points;
    for (const std::string& name : SplitNames(token)) {
        const boost::shared_ptr<Point> p = FindPoint(name);
        if (!p) FailAt(token, kScriptUnknownPoint, kWhatNothing, name);
        if (std::find(points.begin(), points.end(), p) != points.end()) FailAt(token, kScriptRepeatedPoint, kWhatNothing, name);
        points.push_back(p);
    }
    return points;
}

boost::shared_ptr<Shape> ScriptScene::Named(const std::string& name) const {
    const auto it = named_.find(Canonical(name));
    // Planes and parameters are tried only when the map has no entry for the name.
    if (it == named_.end()) {
        // A plane carries its name: one made from the menus or read from a
        // document is named as well.
        for (const auto& face : scene_.faces)
            if (const auto* plane = dynamic_cast<const Plane*>(face.get()); plane && plane->name == Canonical(name))
                return face;
        return FindParameter(name);
    }
    // The map holds weak pointers, so it keeps no shape alive; lock() gives null once the last
    // owner has let go.
    const boost::shared_ptr<Shape> shape = it->second.lock();
    // A shape deleted from the figure may still be held by an undo copy.
    if (shape && !Contains(scene_.allShapes, shape)) return boost::shared_ptr<Shape>();
    return shape;
}

boost::shared_ptr<Parameter> ScriptScene::FindParameter(const std::string& name) const {
    for (const auto& other : scene_.otherShapes)
        if (const auto p = boost::dynamic_pointer_cast<Parameter>(other))
            if (p->name == name) return p;
    return boost::shared_ptr<Parameter>();
}

bool ScriptScene::NameInUse(const std::string& name) const { return FindPoint(name) || Named(name); }

// Free lines come before polyhedron edges, so a line drawn over an edge is the one returned.
boost::shared_ptr<CLine> ScriptScene::FindSegment(const boost::shared_ptr<Point>& a,
                                                  const boost::shared_ptr<Point>& b) const {
    auto match = [&](const boost::shared_ptr<CLine>& l) {
        return (l->start == a && l->end == b) || (l->start == b && l->end == a);
    };
    for (const auto& l : scene_.lines)
        if (match(l)) return l;
    for (const auto& solid : scene_.polyhedra)
        for (const auto& l : solid->edges)
            if (match(l)) return l;
    return boost::shared_ptr<CLine>();
}

// Corners are compared as a set, so the order in which a statement lists them does not matter.
// Free faces are tried before those of polyhedra.
boost::shared_ptr<Face> ScriptScene::FindFace(const PointList& points) const {
    const std::set<const Point*> wanted = SetOf(points);
    for (const auto& f : scene_.faces)
        if (SameCorners(f->vertices, wanted)) return f;
    for (const auto& solid : scene_.polyhedra)
        for (const auto& f : solid->faces)
            if (SameCorners(f->vertices, wanted)) return f;
    return boost::shared_ptr<Face>();
}

boost::shared_ptr<Shape> ScriptScene::FindSolid(const PointList& points) const {
    const std::set<const Point*> wanted = SetOf(points);
    for (const auto& solid : scene_.polyhedra)
        if (SameCorners(solid->vertices, wanted)) return solid;
    for (const auto& other : scene_.otherShapes) {
        const auto round = boost::dynamic_pointer_cast<RoundSolid>(other);
        if (!round) continue;
        // A round solid is known by its base centre and, if it has one, its top centre. With both,
        // AB and BA find it; without a top, the base point alone does.
        PointList centres{round->base};
        if (round->top) centres.push_back(round->top);
        if (SetOf(centres) == wanted) return round;
    }
    return boost::shared_ptr<Shape>();
}

boost::shared_ptr<CLine> ScriptScene::LooseSegment(const boost::shared_ptr<Point>& a,
                                                   const boost::shared_ptr<Point>& b) {
    boost::shared_ptr<CLine> line(new CLine());
    line->SetEndpoints(a, b);
    return line;
}

// Vertices are added in the order given. BuildEdges is not called here, so a loose face is left
// without that step.
boost::shared_ptr<Face> ScriptScene::LooseFace(const PointList& points) {
    boost::shared_ptr<Face> face(new Face());
    for (const auto& p : points) face->AddVertex(p);
    return face;
}

boost::shared_ptr<CLine> ScriptScene::MakeSegment(const boost::shared_ptr<Point>& a,
                                                  const boost::shared_ptr<Point>& b) {
    if (const auto found = FindSegment(a, b)) return found;
    const boost::shared_ptr<CLine> line = LooseSegment(a, b);
    scene_.AddLine(line);
    return line;
}

// An existing face is returned with its own vertex order, which may differ from the order asked
// for.
boost::shared_ptr<Face> ScriptScene::MakeFace(const PointList& points) {
    if (const auto found = FindFace(points)) return found;
    const boost::shared_ptr<Face> face = LooseFace(points);
    // Edges are built before the face is handed to the container, and only for a face that is
    // really new.
    face->BuildEdges();
    scene_.AddFace(face);
    return face;
}
