// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/ScriptRunner.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>

#include "GameApi.h"
#include "scene/CascadeDelete.h"
#include "scene/Construction.h"
#include "net/RoundPath.h"
#include "scene/ConstructionKinds.h"
#include "scene/NetBuilder.h"
#include "scene/SceneCommands.h"
#include "scene/ImageConstruction.h"
#include "scene/PointNames.h"
#include "scene/RoundConstruction.h"
#include "scene/SolidBuilder.h"
#include "motion/Ancestry.h"
#include "motion/DrivenPoint.h"
#include "motion/Parameter.h"
#include "motion/Plot.h"
#include "motion/Trace.h"
#include "script/ExactExpression.h"
#include "script/MeasureFunction.h"
#include "script/ScriptLexer.h"
#include "script/ScriptMeasure.h"
#include "script/ScriptSession.h"
#include "shapes/Button.h"
#include "shapes/CCoordinate.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/IncidencePoint.h"
#include "shapes/Fold.h"
#include "shapes/ImagePoint.h"
#include "measure/ShapeMeasures.h"
#include "shapes/Label.h"
#include "shapes/Mark.h"
#include "shapes/PointNP.h"
#include "shapes/Polyhedron.h"
#include "shapes/RoundSolid.h"
#include "shapes/RoundThrough.h"
#include "shapes/Plane.h"
#include "net/SolidSurface.h"
#include "net/SurfacePath.h"
#include "shapes/Section.h"
#include "shapes/ShortestPath.h"
#include "shapes/WindingPath.h"
#include "shapes/SolidNet.h"
#include "shapes/StraightLine.h"
#include "world/World.h"

namespace {
// Reads one line of the construction language and carries it out on the figure. Run splits the
// line into tokens, the parser reads the whole statement and resolves its names, and only then
// does the returned action change the figure. Most actions select their parent shapes and call a
// command that works on the selection, so Run clears the selection before and after. Measures are
// worked out while reading and hand back an empty action. Parameters can be used in numbers as
// long as the Names object made by the caller is alive, so it has to outlast the parsing.
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegreesToView = 10.0;  // the view angles are held in tenths of a degree
// Also used by PlanesMeet as the number of planes that meet in a point instead of a line.
constexpr std::size_t kFaceCorners = 3;
constexpr std::size_t kSolidCorners = 4;
constexpr std::size_t kCuboidSides = 4;
constexpr std::size_t kCornerSides = 3;  // a right-angled corner's three edges
constexpr float kMidpoint = 0.5f;
// How far a driving number may stray from a line through its values at
// t = 0, 1, 2 and still count as a·t + b, relatively.
constexpr double kLinearSlack = 1e-9;

using Tokens = std::vector<ScriptToken>;
using PointList = ScriptScene::PointList;
using Action = std::function<void()>;

// A solid's declaration: the names before and after the dash.
struct Declaration {
    // Both pointers lead into the parser's token list, which Run and Function keep unchanged while
    // the parser works. They let an error be placed on the half of the declaration that caused it.
    const ScriptToken* first = nullptr;
    const ScriptToken* second = nullptr;  // none for a sphere's single centre
    // P-ABC gives before = {P} and after = {A, B, C}.
    std::vector<std::string> before, after;
};

// A regular n-gon with corner 0 at the origin, the first edge along +x and
// the corners counter-clockwise seen from above.
std::vector<Point3D> RegularBase(std::size_t n, double edge) {
    // Walks round the polygon, turning by a further 1/n of a full circle after each edge. The
    // running position stays in double and is narrowed only when stored, so rounding does not
    // build up. With n = 4 and edge 2 the corners are (0,0), (2,0), (2,2) and (0,2).
    std::vector<Point3D> corners;
    double x = 0.0, y = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        corners.emplace_back(static_cast<float>(x), static_cast<float>(y), 0.0f, 1.0f);
        const double turn = 2.0 * kPi * static_cast<double>(k) / static_cast<double>(n);
        x += edge * std::cos(turn);
        y += edge * std::sin(turn);
    }
    return corners;
}

// The mean of the corners, which for a regular polygon is its centre: (0,0), (2,0), (2,2), (0,2)
// give (1,1). The list must not be empty, since the sum is divided by its size. The height is left
// at 0 for the caller to set.
Point3D CentreOf(const std::vector<Point3D>& corners) {
    double x = 0.0, y = 0.0;
    for (const Point3D& p : corners) {
        x += p.x;
        y += p.y;
    }
    const double n = static_cast<double>(corners.size());
    return Point3D(static_cast<float>(x / n), static_cast<float>(y / n), 0.0f, 1.0f);
}

// A recursive-descent parser with one cursor, at_. Grammar methods consume their own tokens, check
// them, and return a closure that does the building. Many of those closures capture this, so the
// parser has to live until its action has run.
class Parser {
public:
    Parser(const Tokens& tokens, World& world, ScriptScene::NamedShapes& named)
        : t_(tokens), world_(world), names_(world.scene, named) {}

    // Reads the whole statement; the action it answers builds it.
    Action Statement(ScriptAnswer& answer) {
        // The language of the first word is remembered so that a missing keyword is reported in
        // the spelling the user writes in. Constructions on the right of an equals sign set it
        // again from their own keyword.
        const ScriptToken& first = Peek();
        chinese_ = first.chinese;
        if (first.kind == ScriptToken::kEnd) return [] {};
        // An assignment is recognised by looking one token past the name, before anything is
        // consumed. This relies on the end token that closes the list, so a name standing alone
        // still has a token after it.
        if (first.kind == ScriptToken::kName && first.key == kKeyNone && t_[1].Is("=")) return Assignment();
        Next();
        // The keyword has been consumed by now, so the methods below start at the first argument.
        switch (first.key) {
            case kKeyCube: return Box(true);
            case kKeyCuboid: return Box(false);
            case kKeyPrism: return Prism();
            case kKeyPyramid: return Pyramid();
            case kKeyCorner: return Corner();
            case kKeySolid: return OnPoints(kSolidCorners, &Container::CreatePolyhedron);
            case kKeyFace: return OnPoints(kFaceCorners, &Container::ConstructFace);
            case kKeySegment: return Segments();
            case kKeyFold: return Fold();
            case kKeyCylinder: return Round(kRoundCylinder);
            case kKeyCone: return Round(kRoundCone);
            case kKeyFrustum: return Round(kRoundConeFrustum);
            case kKeySphere: return Round(kRoundSphere);
            case kKeyMeasure: return Measure(answer);
            case kKeyView: return View();
            // End() runs now, while reading, and the view changes later in the action; trailing
            // text is therefore refused before anything happens.
            case kKeyOblique: End(); return [this] { world_.SetOblique(); };
            case kKeyHide: return Hide(true);
            case kKeyShow: return Hide(false);
            case kKeyAxes: return Axes();
            case kKeyLine: return Straight(StraightLine::kLine);
            case kKeyRay: return Straight(StraightLine::kRay);
            case kKeyPlane: return PlaneThrough();
            case kKeyPlot: return Plot();
            case kKeyRightAngle: return RightAngle();
            case kKeyArc: return Arc();
            case kKeyTicks: return Ticks();
            case kKeyText: return Text();
            case kKeyTetrahedron: return Regular(kSolidTetrahedron);
            case kKeyOctahedron: return Regular(kSolidOctahedron);
            case kKeyDodecahedron: return Regular(kSolidDodecahedron);
            case kKeyIcosahedron: return Regular(kSolidIcosahedron);
            case kKeyReflect:
            case kKeyTranslate:
            case kKeyRotate:
            case kKeyScale:
            // Image reads its own keyword, because the assignment form calls it with the keyword
            // still ahead. The step over the keyword is undone here so that both ways in leave the
            // cursor at the same place.
            case kKeyExtrude: --at_; return Image(nullptr);
            case kKeyTrace: return TraceOf();
            case kKeyUnfold: return UnfoldBy();
            case kKeyDelete: return Delete();
            default: FailAt(first, kScriptUnknownStatement, kWhatNothing, first.text);
        }
    }

private:
    const ScriptToken& Peek() const { return t_[at_]; }
    // On the last token the cursor stays where it is, so Peek remains valid however often this is
    // called. The reference returned points into the token list and stays good after the cursor
    // moves on.
    const ScriptToken& Next() { return t_[at_ < t_.size() - 1 ? at_++ : at_]; }
    bool Accept(ScriptKeyword key) {
        if (!Peek().Is(key)) return false;
        Next();
        return true;
    }
    void ExpectKey(ScriptKeyword key) {
        if (!Accept(key)) FailAt(Peek(), kScriptExpected, kWhatKeyword, ScriptKeywords::Spelling(key, chinese_));
    }
    void ExpectSymbol(const char* symbol) {
        if (!Peek().Is(symbol)) FailAt(Peek(), kScriptExpected, kWhatSymbol, symbol);
        Next();
    }
    // Called before a statement returns its action, so leftover words fail the line while the
    // figure is still untouched.
    void End() {
        if (Peek().kind != ScriptToken::kEnd) FailAt(Peek(), kScriptExpected, kWhatEndOfLine);
    }
    // A name that is also a keyword is refused here. The argument does not affect what is
    // accepted; it just selects the phrase in the error message.
    const ScriptToken& NameToken(int what) {
        if (Peek().kind != ScriptToken::kName || Peek().key != kKeyNone) FailAt(Peek(), kScriptExpected, what);
        return Next();
    }
    // The check first gives "expected a number" at the right token. Read then takes the longest
    // expression it can and moves at_ past it through the reference.
    double Number() {
        if (!ExactExpression::Starts(Peek())) FailAt(Peek(), kScriptExpected, kWhatNumber);
        return ExactExpression::Read(t_, at_);
    }
    // A length of a ready-made solid: above 0 and at most kSolidMaxSize.
    float Size() {
        // The token is kept before reading so that an unfit size is reported at the start of its
        // expression, not after it.
        const ScriptToken& at = Peek();
        const double v = Number();
        // Written as a negated range test so that a value that is not a number fails as well; v <=
        // 0 || v > max would let it through.
        if (!(v > 0.0 && v <= kSolidMaxSize)) FailAt(at, kScriptNoSuchSolid);
        return static_cast<float>(v);
    }
    // The token is split into existing points and their number checked against both bounds.
    // Callers without an upper bound pass -1 converted to size_t, the largest value of that type.
    PointList Points(const ScriptToken& token, std::size_t least, std::size_t most) {
        PointList points = names_.PointsOf(token);
        if (points.size() < least || points.size() > most) FailAt(token, kScriptExpected, least > 1 ? kWhatPoints : kWhatPointName);
        return points;
    }
    void CheckNew(const ScriptToken& at, const std::string& name) {
        if (names_.NameInUse(name)) FailAt(at, kScriptNameInUse, kWhatNothing, name);
    }

    // name = (x, y, z) | name = construction(…)
    Action Assignment() {
        const ScriptToken& nameToken = Next();
        Next();  // =
        const ScriptToken& rhs = Peek();
        // Tried before the parameter lookup, so a slider statement is not taken for a new value of
        // a parameter with the same name.
        if (rhs.Is(kKeySlider)) return Slider(nameToken);
        // A name that already belongs to a parameter takes a plain number, as in t = 0.5. The
        // branches below therefore deal with names that are not parameters.
        if (const auto parameter = names_.FindParameter(nameToken.text)) return SetParameter(parameter);
        if (rhs.Is("(")) {
            const std::vector<std::string> split = ScriptScene::SplitNames(nameToken);
            if (split.size() != 1) FailAt(nameToken, kScriptExpected, kWhatPointName);
            const std::string name = split[0];
            CheckNew(nameToken, name);
            Next();
            double v[3];
            for (int i = 0; i < 3; ++i) {
                if (i) ExpectSymbol(",");
                v[i] = Number();
            }
            ExpectSymbol(")");
            End();
            const float x = static_cast<float>(v[0]), y = static_cast<float>(v[1]), z = static_cast<float>(v[2]);
            // The check is made on the narrowed floats, the same values CreatePN receives, so a
            // number that changes in the conversion is judged as it will be used.
            if (!GameApi::CanPlacePoint(x, y, z)) FailAt(rhs, kScriptOutOfRange);
            return [this, x, y, z, name] { world_.CreatePN(x, y, z, name.c_str()); };
        }
        if (rhs.Is(kKeySection)) return Section(nameToken);
        if (rhs.Is(kKeyUnfold)) return UnfoldInto(nameToken);
        if (rhs.Is(kKeyShortest)) return PathInto(nameToken);
        if (rhs.Is(kKeyParallel) || rhs.Is(kKeyPerpendicular) || rhs.Is(kKeyParallelPlane) ||
            rhs.Is(kKeyPerpendicularPlane) || rhs.Is(kKeyCommonPerpendicular))
            return Incidence(nameToken);
        // intersect has two meanings. With a plane first it makes a line or a point from planes;
        // with a line first it falls through to ConstructedPoint below. PlanesAhead only looks
        // ahead and leaves the cursor where it was.
        if (rhs.Is(kKeyIntersect) && PlanesAhead()) return PlanesMeet(nameToken);
        if (rhs.Is(kKeySphere) || rhs.Is(kKeyCircle) || rhs.Is(kKeyInsphere)) return RoundThroughPoints(nameToken);
        if (rhs.Is(kKeyCentre)) return NamedCentre(nameToken);
        if (rhs.Is(kKeyReflect) || rhs.Is(kKeyTranslate) || rhs.Is(kKeyRotate) || rhs.Is(kKeyScale) ||
            rhs.Is(kKeyExtrude))
            return Image(&nameToken);
        // What is left makes a single point, so the name must split into exactly one point name,
        // and a new one. It is checked before the right side is read, so a bad name is reported
        // ahead of errors in the construction.
        const std::vector<std::string> split = ScriptScene::SplitNames(nameToken);
        if (split.size() != 1) FailAt(nameToken, kScriptExpected, kWhatPointName);
        const std::string name = split[0];
        CheckNew(nameToken, name);
        return NamedPoint(name, ConstructedPoint());
    }

    // Names the point the build adds.
    Action NamedPoint(const std::string& name, Action build) {
        // Compares the number of points before and after the build. If none was added, for
        // instance because the shapes do not meet, the action ends without touching the label of
        // an older point. Otherwise the new point is taken from the back of the list, so the build
        // has to append the wanted point last.
        return [this, name, build] {
            Container& c = world_.scene;
            const std::size_t before = c.points.size();
            build();
            if (c.points.size() == before) return;
            const boost::shared_ptr<Point> made = c.points.back();
            made->label.reset(new Label(made, name));
        };
    }

    // A selected shape is recorded twice, in the container's list and by a flag on the shape, and
    // the two have to be set together. The overloads below do the same for lines and faces.
    void Select(const boost::shared_ptr<Point>& p) {
        world_.scene.selectedPoints.push_back(p);
        p->SetSelected(1);
    }
    void Select(const boost::shared_ptr<CLine>& l) {
        world_.scene.selectedLines.push_back(l);
        l->SetSelected(1);
    }
    void Select(const boost::shared_ptr<Face>& f) {
        world_.scene.selectedFaces.push_back(f);
        f->SetSelected(1);
    }

    // A line or a plane argument: two points or a segment's name, three or
    // more points or a face.
    ScriptOperand Operand() {
        const ScriptToken& token = NameToken(kWhatLineOrPlane);
        ScriptOperand op;
        // A named shape takes precedence over reading the token as a run of points.
        if (const boost::shared_ptr<Shape> shape = names_.Named(token.text)) {
            // Asked for before Face, because a plane is a face too and is to be represented by its
            // defining points rather than by its vertices.
            if (const auto plane = boost::dynamic_pointer_cast<::Plane>(shape)) {
                op.kind = ScriptOperand::kPlane;
                op.shape = plane;
                op.points.assign(std::begin(plane->through), std::end(plane->through));
                return op;
            }
            if (const auto line = boost::dynamic_pointer_cast<StraightLine>(shape)) {
                op.kind = ScriptOperand::kLine;
                op.shape = line;
                op.points = {line->through1, line->through2};
                return op;
            }
            // What is left among named shapes must be a face; a named solid or a parameter is
            // refused here.
            const auto face = boost::dynamic_pointer_cast<Face>(shape);
            if (!face) FailAt(token, kScriptExpected, kWhatLineOrPlane);
            op.kind = ScriptOperand::kPlane;
            op.shape = face;
            op.points.assign(face->vertices.begin(), face->vertices.end());
            return op;
        }
        // The number of points decides the kind: A is a point, AC1 a line, A1BD a plane. The shape
        // stays null when the figure has no such segment or face; nothing is created while
        // reading.
        op.points = names_.PointsOf(token);
        if (op.points.size() == 1) {
            op.kind = ScriptOperand::kPoint;
        } else if (op.points.size() == 2) {
            op.kind = ScriptOperand::kLine;
            op.shape = names_.FindSegment(op.points[0], op.points[1]);
        } else {
            op.kind = ScriptOperand::kPlane;
            op.shape = names_.FindFace(op.points);
        }
        return op;
    }

    // A solid: a name, a declaration (P-ABC, O-O1, O) or its corners (PABC).
    ScriptOperand SolidOperand() {
        const ScriptToken& token = NameToken(kWhatSolid);
        ScriptOperand op;
        op.kind = ScriptOperand::kSolid;
        // Any named shape is accepted here, of whatever type, so callers that need a particular
        // kind of solid cast the result and check it themselves.
        if ((op.shape = names_.Named(token.text))) return op;
        op.points = names_.PointsOf(token);
        // P-ABC is gathered into {P, A, B, C}, the same list that PABC gives, so one search serves
        // both spellings.
        if (Peek().Is("-")) {
            Next();
            const PointList more = names_.PointsOf(NameToken(kWhatSolid));
            op.points.insert(op.points.end(), more.begin(), more.end());
        }
        op.shape = names_.FindSolid(op.points);
        if (!op.shape) FailAt(token, kScriptUnknownShape, kWhatNothing, token.text);
        return op;
    }

    // A plane argument that the figure must hold as a face.
    PointList PlanePoints(const ScriptOperand& op, const ScriptToken& at) {
        if (op.kind != ScriptOperand::kPlane) FailAt(at, kScriptExpected, kWhatFace);
        return op.points;
    }

    // Reads a construction and its arguments and returns the action that adds the point. The label
    // is not set here; Assignment wraps the result in NamedPoint for that.
    Action ConstructedPoint() {
        const ScriptToken& head = Next();
        chinese_ = head.chinese;
        switch (head.key) {
            case kKeyMidpoint: {
                ExpectSymbol("(");
                const PointList a = Points(NameToken(kWhatPointName), 1, 1);
                ExpectSymbol(",");
                const PointList b = Points(NameToken(kWhatPointName), 1, 1);
                Close();
                return Between(a[0], b[0], kMidpoint);
            }
            case kKeyPoint:
                return DrivenOrBetween();
            case kKeyCentroid: {
                ExpectSymbol("(");
                PointList all;
                // The comma is consumed inside the loop condition, so the loop goes on exactly
                // when another argument follows. A token may hold several points, which makes
                // centroid(ABC) the same as centroid(A, B, C).
                do {
                    const PointList more = names_.PointsOf(NameToken(kWhatPointName));
                    all.insert(all.end(), more.begin(), more.end());
                } while (Peek().Is(",") && (Next(), true));
                Close();
                return [this, all] {
                    for (const auto& p : all) Select(p);
                    world_.scene.ConstructPoint(kWeightedCentre);
                };
            }
            case kKeyConstruction: return ByRule(head);
            case kKeyIntersect: {
                ExpectSymbol("(");
                const ScriptToken& at = Peek();
                const ScriptOperand a = Operand();
                if (a.kind != ScriptOperand::kLine) FailAt(at, kScriptExpected, kWhatPoints);
                ExpectSymbol(",");
                const ScriptToken& bt = Peek();
                const ScriptOperand b = Operand();
                if (b.kind == ScriptOperand::kPoint) FailAt(bt, kScriptExpected, kWhatLineOrPlane);
                Close();
                return [this, a, b] {
                    // SegmentFor and FaceFor may add a segment or face to the figure when the
                    // points carry none, so they are called in the action and not while the
                    // statement can still fail to parse.
                    const auto first = SegmentFor(a);
                    if (b.kind == ScriptOperand::kLine) {
                        const auto second = SegmentFor(b);
                        Select(first);
                        Select(second);
                        world_.scene.ConstructPoint(kLineLineIntersection);
                    } else {
                        const auto face = FaceFor(b);
                        Select(first);
                        Select(face);
                        world_.scene.ConstructPoint(kLineFaceIntersection);
                    }
                };
            }
            case kKeyFoot: {
                ExpectSymbol("(");
                const PointList p = Points(NameToken(kWhatPointName), 1, 1);
                ExpectSymbol(",");
                const ScriptToken& at = Peek();
                const ScriptOperand onto = Operand();
                if (onto.kind == ScriptOperand::kPoint) FailAt(at, kScriptExpected, kWhatLineOrPlane);
                Close();
                return [this, p, onto] {
                    // The point and its line or plane are both put in the selection, which is
                    // where ConstructFoot finds its input.
                    Select(p[0]);
                    if (onto.kind == ScriptOperand::kLine)
                        Select(SegmentFor(onto));
                    else
                        Select(FaceFor(onto));
                    world_.scene.ConstructFoot();
                };
            }
            default:
                FailAt(head, kScriptExpected, kWhatCoordinates);
        }
    }

    // circumcentre(A, B, C) and the other kinds given by their points: as
    // many distinct points as the kind takes, by names or run together
    // (ABC).
    Action ByRule(const ScriptToken& head) {
        // The word itself decides the kind. The lookup result is used without a null test, so a
        // word the lexer marks as kKeyConstruction must also be known to ConstructionKinds.
        const ConstructionKinds::Kind& kind = *ConstructionKinds::FindWord(head.text);
        const std::size_t wanted = ConstructionKinds::RuleParents(kind);
        ExpectSymbol("(");
        PointList all;
        for (;;) {
            const ScriptToken& token = NameToken(kWhatPointName);
            for (const auto& p : names_.PointsOf(token)) {
                // One point too many is reported as a missing bracket. If three points are wanted,
                // the fourth letter of ABCD triggers this at the token ABCD.
                if (all.size() == wanted) FailAt(token, kScriptExpected, kWhatSymbol, ")");
                // Points are compared by identity, so two different points lying at the same place
                // are still accepted.
                for (const auto& q : all)
                    if (q == p) FailAt(token, kScriptRepeatedPoint, kWhatNothing, token.text);
                all.push_back(p);
            }
            // The loop stops once enough points are read, even if a comma follows; Close then asks
            // for the bracket. Too few points end the loop at the first token that is not a comma,
            // and the error below asks for one.
            if (all.size() == wanted || !Peek().Is(",")) break;
            Next();
        }
        if (all.size() < wanted) FailAt(Peek(), kScriptExpected, kWhatSymbol, ",");
        Close();
        const int code = kind.info.kind;
        return [this, all, code] {
            for (const auto& p : all) Select(p);
            world_.scene.ConstructPoint(code);
        };
    }

    // A line argument's own line or segment; else the segment on its points.
    boost::shared_ptr<CLine> SegmentFor(const ScriptOperand& line) {
        // Covers named lines and rays as well as segments, and the cast of a null shape simply
        // yields null. In that case the operand's two points get a segment, so the operand must be
        // a line.
        if (const auto own = boost::dynamic_pointer_cast<CLine>(line.shape)) return own;
        return names_.MakeSegment(line.points[0], line.points[1]);
    }

    boost::shared_ptr<Face> FaceFor(const ScriptOperand& plane) {
        if (const auto face = boost::dynamic_pointer_cast<Face>(plane.shape)) return face;
        return names_.MakeFace(plane.points);
    }

    void Close() {
        ExpectSymbol(")");
        End();
    }

    // The point at t from a to b: on their segment when the figure has it,
    // else the weighted centre of the two.
    Action Between(const boost::shared_ptr<Point>& a, const boost::shared_ptr<Point>& b, float t) {
        // Whether the segment exists is looked up when the action runs. Both ways append one point
        // to the figure, which NamedPoint depends on.
        return [this, a, b, t] {
            if (const auto line = names_.FindSegment(a, b)) {
                Select(line);
                // The position counts from the segment's own start. If the figure stores the
                // segment from b to a, t = 0.25 from a is 0.75 from its start.
                world_.scene.ConstructPointOnSegment(line->start == a ? t : 1.0f - t);
                return;
            }
            boost::shared_ptr<PointNP> p(new PointNP());
            // The weights add up to 1. With t = 0.25 the point takes three quarters of a and one
            // quarter of b, which puts it a quarter of the way from a to b.
            p->AddPoint(a, 1.0f - t);
            p->AddPoint(b, t);
            world_.scene.AddPoint(p);
        };
    }

    // line l = AB | ray r = AB (AB two points or a segment's name); the
    // name is the line's, for later statements.
    Action Straight(int kind) {
        const ScriptToken& nameToken = NameToken(kWhatName);
        const std::string name = ScriptScene::Canonical(nameToken.text);
        CheckNew(nameToken, name);
        ExpectSymbol("=");
        const ScriptToken& at = Peek();
        const ScriptOperand through = Operand();
        // A named infinite line or ray is refused although it counts as a line operand; the new
        // line has to come from two points or a segment.
        if (through.kind != ScriptOperand::kLine || boost::dynamic_pointer_cast<StraightLine>(through.shape))
            FailAt(at, kScriptExpected, kWhatPoints);
        End();
        const PointList points = through.points;
        return [this, kind, name, points] {
            Container& c = world_.scene;
            Select(points[0]);
            Select(points[1]);
            // The name is given only if a line was really added. Otherwise back() would be an
            // older line and would take a name that is not its own.
            const std::size_t before = c.lines.size();
            c.ConstructStraightLine(kind);
            if (c.lines.size() != before) names_.Name(name, c.lines.back());
        };
    }

    // plane α = A1BD (three points, or a face's) | plane β = (l, P) (a
    // line and a point) | plane γ = (l, m) (two lines)
    Action PlaneThrough() {
        const ScriptToken& nameToken = NameToken(kWhatName);
        const std::string name = ScriptScene::Canonical(nameToken.text);
        CheckNew(nameToken, name);
        ExpectSymbol("=");
        const ScriptToken& at = Peek();
        std::vector<ScriptOperand> parts;
        if (Accept("(")) {
            parts.push_back(Operand());
            ExpectSymbol(",");
            parts.push_back(Operand());
            ExpectSymbol(")");
            // In the bracketed form the line comes first: (l, P) and (l, m) pass, (P, l) does not.
            // The second part may be a point or a line but not a plane.
            if (parts[0].kind != ScriptOperand::kLine || parts[1].kind == ScriptOperand::kPlane)
                FailAt(at, kScriptExpected, kWhatLineOrPlane);
        } else {
            parts.push_back(Operand());
            if (parts[0].kind != ScriptOperand::kPlane) FailAt(at, kScriptExpected, kWhatFace);
        }
        End();
        return [this, parts, name] {
            Container& c = world_.scene;
            if (parts.size() == 1) {
                // Three points fix the plane, so for a face with more corners the first three are
                // used: plane α = ABCD is built on A, B and C.
                for (std::size_t k = 0; k < 3; ++k) Select(parts[0].points[k]);
            } else {
                Select(SegmentFor(parts[0]));
                if (parts[1].kind == ScriptOperand::kPoint)
                    Select(parts[1].points[0]);
                else
                    Select(SegmentFor(parts[1]));
            }
            // Counted after SegmentFor may have added segments and right before the plane is
            // built, so a growing face list means the plane itself was made.
            const std::size_t before = c.faces.size();
            c.ConstructPlane(name);
            if (c.faces.size() != before) names_.Name(name, c.faces.back());
        };
    }

    // Overload for symbols; the argument type, text or keyword, decides which Accept is called.
    bool Accept(const char* symbol) {
        if (!Peek().Is(symbol)) return false;
        Next();
        return true;
    }

    // The names of the points a statement makes: `count` new, distinct names.
    std::vector<std::string> NewPointNames(const ScriptToken& nameToken, std::size_t count) {
        // The count is checked first, then repetition within the names, then use in the figure. In
        // MM the error is therefore about the repeated point and not about a name in use.
        const std::vector<std::string> split = ScriptScene::SplitNames(nameToken);
        if (split.size() != count) FailAt(nameToken, kScriptExpected, count > 1 ? kWhatPoints : kWhatPointName);
        for (std::size_t i = 0; i < split.size(); ++i) {
            for (std::size_t k = 0; k < i; ++k)
                if (split[k] == split[i]) FailAt(nameToken, kScriptRepeatedPoint, kWhatNothing, split[i]);
            CheckNew(nameToken, split[i]);
        }
        return split;
    }

    // Names the last `names.size()` points the figure holds, in order.
    void LabelLast(const std::vector<std::string>& names) {
        // The figure must hold at least as many points as there are names, and the callers see to
        // that by comparing counts. For {M, N} the iterator steps back two places, so M goes to
        // the last but one point and N to the last.
        auto it = world_.scene.points.end();
        std::advance(it, -static_cast<long>(names.size()));
        for (const std::string& n : names) {
            const boost::shared_ptr<Point> made = *it++;
            made->label.reset(new Label(made, n));
        }
    }

    // l2 = parallel(P, AB) | m = perpendicular(P, α) | H = perpendicular(P, AB)
    // (the foot, with the segment PH) | β = parallelplane(P, α) |
    // γ = perpendicularplane(P, AB) | MN = commonperpendicular(AB, CD) (the
    // feet on AB and CD, with the segment MN)
    Action Incidence(const ScriptToken& nameToken) {
        const ScriptToken& head = Next();
        chinese_ = head.chinese;
        ExpectSymbol("(");
        const ScriptToken& at = Peek();
        const ScriptOperand first = Operand();
        ExpectSymbol(",");
        const ScriptToken& bt = Peek();
        const ScriptOperand second = Operand();
        Close();
        // The common perpendicular is the one form here whose first operand is a line; the others
        // start from a point.
        const bool fromLine = head.Is(kKeyCommonPerpendicular);
        if (fromLine ? first.kind != ScriptOperand::kLine : first.kind != ScriptOperand::kPoint)
            FailAt(at, kScriptExpected, fromLine ? kWhatPoints : kWhatPointName);
        // What the second operand may be: parallelplane needs a plane, perpendicular takes a line
        // or a plane, and parallel, perpendicularplane and commonperpendicular need a line. A
        // point is refused in every case.
        const bool wantsPlane = head.Is(kKeyParallelPlane) || (head.Is(kKeyPerpendicular) && second.kind == ScriptOperand::kPlane);
        const bool wantsLine = !wantsPlane && !head.Is(kKeyPerpendicular);
        if ((wantsPlane && second.kind != ScriptOperand::kPlane) || (wantsLine && second.kind != ScriptOperand::kLine) ||
            second.kind == ScriptOperand::kPoint)
            FailAt(bt, kScriptExpected, wantsPlane ? kWhatFace : head.Is(kKeyPerpendicular) ? kWhatLineOrPlane : kWhatPoints);
        // kParallelLine stands unless one of the tests below replaces it.
        int kind = kParallelLine;
        if (head.Is(kKeyPerpendicular)) kind = kPerpendicular;
        if (head.Is(kKeyParallelPlane)) kind = kParallelPlane;
        if (head.Is(kKeyPerpendicularPlane)) kind = kPerpendicularPlane;
        if (fromLine) kind = kCommonPerpendicular;
        // What it makes: a line or a plane by its name, else points by theirs.
        const bool makesPoints = fromLine || (kind == kPerpendicular && second.kind == ScriptOperand::kLine);
        const bool makesPlane = kind == kParallelPlane || kind == kPerpendicularPlane;
        std::vector<std::string> points;
        std::string name;
        if (makesPoints) {
            // The common perpendicular makes two feet, so MN must split into two new names. The
            // perpendicular to a line makes one foot and takes a single name.
            points = NewPointNames(nameToken, fromLine ? 2 : 1);
        } else {
            name = ScriptScene::Canonical(nameToken.text);
            CheckNew(nameToken, name);
        }
        return [this, kind, first, second, points, name, makesPlane] {
            Container& c = world_.scene;
            if (first.kind == ScriptOperand::kPoint)
                Select(first.points[0]);
            else
                Select(SegmentFor(first));
            if (second.kind == ScriptOperand::kLine)
                Select(SegmentFor(second));
            else
                Select(FaceFor(second));
            // The counts are taken after the operands have been selected, because SegmentFor and
            // FaceFor can add a segment or face of their own. Taken earlier, such a helper could
            // be mistaken for the result and get its name.
            const std::size_t points0 = c.points.size(), lines0 = c.lines.size(), faces0 = c.faces.size();
            c.ConstructIncidence(kind, makesPlane ? name : std::string());
            if (!points.empty()) {
                // Labels are set only when exactly the expected number of points appeared. With
                // any other number, counting back from the end could rename points that were there
                // before.
                if (c.points.size() == points0 + points.size()) LabelLast(points);
            } else if (makesPlane) {
                if (c.faces.size() != faces0) names_.Name(name, c.faces.back());
            } else if (c.lines.size() != lines0) {
                names_.Name(name, c.lines.back());
            }
        };
    }

    // True when the intersect that starts here takes a plane first.
    bool PlanesAhead() {
        // Reads the first operand on trial and puts the cursor back. A failure during the trial
        // just means no plane; the error is raised again, at its proper place, by the real reading
        // that follows.
        const std::size_t mark = at_;
        bool plane = false;
        try {
            Next();
            ExpectSymbol("(");
            plane = Operand().kind == ScriptOperand::kPlane;
        } catch (const ScriptFailure&) {
            plane = false;
        }
        at_ = mark;
        return plane;
    }

    // m = intersect(α, β) (their line) | X = intersect(α, β, γ) (their point)
    Action PlanesMeet(const ScriptToken& nameToken) {
        chinese_ = Next().chinese;
        ExpectSymbol("(");
        std::vector<ScriptOperand> planes;
        // Reads one operand and insists on a plane, with the error placed on that operand. It is
        // called two or three times, the third after an optional comma.
        auto plane = [&] {
            const ScriptToken& at = Peek();
            planes.push_back(Operand());
            if (planes.back().kind != ScriptOperand::kPlane) FailAt(at, kScriptExpected, kWhatFace);
        };
        plane();
        ExpectSymbol(",");
        plane();
        if (Accept(",")) plane();
        Close();
        std::vector<std::string> points;
        std::string name;
        // Three planes give a point, which needs one new point name; two give a line, which may
        // have a name of any form.
        if (planes.size() == kFaceCorners) {
            points = NewPointNames(nameToken, 1);
        } else {
            name = ScriptScene::Canonical(nameToken.text);
            CheckNew(nameToken, name);
        }
        return [this, planes, points, name] {
            Container& c = world_.scene;
            for (const ScriptOperand& p : planes) Select(FaceFor(p));
            // Taken after FaceFor, which may itself add faces to the figure, so that a change in
            // these counts comes from the intersection.
            const std::size_t points0 = c.points.size(), lines0 = c.lines.size();
            c.ConstructIncidence(kPlanesMeet, std::string());
            if (!points.empty()) {
                if (c.points.size() != points0) LabelLast(points);
            } else if (c.lines.size() != lines0) {
                names_.Name(name, c.lines.back());
            }
        };
    }

    // The points of an operand that the figure lists (a plane's own three,
    // a face's corners), which a mark may be put on.
    PointList Listed(const ScriptOperand& op) {
        // Null entries and points outside the figure's list are left out, so the result can be
        // shorter than the operand. Callers that need a certain number check the size.
        PointList out;
        for (const auto& p : op.points)
            if (p && Contains(world_.scene.points, p)) out.push_back(p);
        return out;
    }

    Action AddMark(int kind, std::vector<boost::shared_ptr<Shape>> on, int count, const std::string& text,
                   float dx = 0.0f, float dy = 0.0f) {
        // The mark is prepared while reading, but enters the figure only when the returned action
        // runs. A statement that fails later in the line leaves the prepared mark unused.
        const boost::shared_ptr<Mark> mark = Mark::Make(kind);
        mark->on = std::move(on);
        mark->count = count;
        mark->SetText(text, dx, dy);
        return [this, mark] { world_.scene.AddMark(mark); };
    }

    // rightangle(H, P, A): at H between HP and HA | rightangle(PH, BC):
    // where two segments meet | rightangle(PH, ABC): where a segment meets
    // a face, toward the face's corner farthest from it.
    Action RightAngle() {
        ExpectSymbol("(");
        const ScriptToken& at = Peek();
        std::vector<ScriptOperand> ops;
        do {
            ops.push_back(Operand());
        } while (Accept(","));
        Close();
        // These stay null if the operands fit neither form, and the one test near the end of the
        // method turns that into an error.
        boost::shared_ptr<Point> corner, a, b;
        // The first form names the points outright, with the corner in front.
        if (ops.size() == 3 && ops[0].kind == ScriptOperand::kPoint && ops[1].kind == ScriptOperand::kPoint &&
            ops[2].kind == ScriptOperand::kPoint) {
            corner = ops[0].points[0];
            a = ops[1].points[0];
            b = ops[2].points[0];
        } else if (ops.size() == 2 && ops[0].kind == ScriptOperand::kLine && ops[1].kind != ScriptOperand::kPoint) {
            // In the second form the corner is a point both operands share, compared by identity;
            // two segments that cross without a common end are refused. If both ends of the
            // segment lie on the face, the later one in the list becomes the corner.
            const PointList line = Listed(ops[0]), other = Listed(ops[1]);
            for (const auto& end : line)
                for (const auto& q : other)
                    if (q == end) corner = end;
            if (corner && line.size() == 2) {
                a = line[0] == corner ? line[1] : line[0];
                const Point3D c = corner->Position();
                // Starts below zero so that even a point at distance 0 from the corner is taken as
                // a first candidate.
                float far = -1.0f;
                for (const auto& q : other) {
                    if (q == corner) continue;
                    Point3D d = Subtract(q->Position(), c);
                    // w is cleared so that Dot can count nothing but the three space components.
                    d.w = 0.0f;
                    // Squared distances are enough to compare. For a square of side 2 with the
                    // corner at A, B and D give 4 and C gives 8, so the mark points toward C. With
                    // two segments there is a single candidate, the other end.
                    if (Dot(d, d) > far) {
                        far = Dot(d, d);
                        b = q;
                    }
                }
            }
        }
        // Also refuses marks whose arms would coincide or start and end in the corner.
        if (!corner || !a || !b || corner == a || corner == b || a == b) FailAt(at, kScriptExpected, kWhatMarkPlace);
        return AddMark(Mark::kRightAngle, {corner, a, b}, 0, std::string());
    }

    // arc(A, B, C): at B from BA to BC | arc(A, B, C, α) with a letter (or
    // a quoted text) | arc(A, B, C, value) with the measured angle.
    Action Arc() {
        ExpectSymbol("(");
        const ScriptToken& at = Peek();
        PointList p;
        // The vertex of the angle is the second point; the outer two fix the arms.
        for (int k = 0; k < 3; ++k) {
            if (k) ExpectSymbol(",");
            p.push_back(Points(NameToken(kWhatPointName), 1, 1)[0]);
        }
        // Handed to AddMark as the mark's count, where 1 asks for the measured angle in place of a
        // text.
        int value = 0;
        std::string text;
        // The word for the value is tried before a plain name, because NameToken refuses keywords
        // and would report it as a missing text.
        if (Accept(",")) {
            if (Accept(kKeyValue)) value = 1;
            else if (Peek().kind == ScriptToken::kText) text = QuotedText();
            else text = NameToken(kWhatText).text;
        }
        Close();
        if (p[0] == p[1] || p[1] == p[2] || p[0] == p[2]) FailAt(at, kScriptExpected, kWhatMarkPlace);
        return AddMark(Mark::kArc, {p[0], p[1], p[2]}, value, text);
    }

    // ticks(AB): one stroke across AB | ticks(AB, A1B1, 2): two on each.
    Action Ticks() {
        ExpectSymbol("(");
        std::vector<PointList> segments;
        int count = 1;
        for (bool more = true; more; more = Accept(",")) {
            // A number closes the list: the loop is left and Close then demands the bracket, so
            // ticks(AB, 2, CD) is refused.
            if (ExactExpression::Starts(Peek())) {
                const ScriptToken& at = Peek();
                const double n = Number();
                // Compared exactly, so 1.5 is turned down rather than rounded.
                if (!(n == 1.0 || n == 2.0 || n == 3.0)) FailAt(at, kScriptExpected, kWhatTickCount);
                count = static_cast<int>(n);
                break;
            }
            const ScriptToken& at = Peek();
            const ScriptOperand op = Operand();
            // Both ends must be points of the figure, because the mark is attached to the ends and
            // not to the segment. AB therefore works even when no segment joins A and B.
            if (op.kind != ScriptOperand::kLine || Listed(op).size() != 2) FailAt(at, kScriptExpected, kWhatPoints);
            segments.push_back(Listed(op));
        }
        Close();
        if (segments.empty()) FailAt(Peek(), kScriptExpected, kWhatPoints);
        // The marks are all prepared before the first one is added, so the later loop merely puts
        // them into the figure.
        std::vector<Action> adds;
        for (const PointList& ends : segments) adds.push_back(AddMark(Mark::kTicks, {ends[0], ends[1]}, count, std::string()));
        return [adds] {
            for (const Action& add : adds) add();
        };
    }

    std::string QuotedText() {
        const ScriptToken& token = Peek();
        // Empty text is refused, as is text that GameApi::NameFits does not accept. The token is
        // consumed only after these checks.
        if (token.kind != ScriptToken::kText || token.text.empty() || !GameApi::NameFits(token.text.c_str()))
            FailAt(token, kScriptExpected, kWhatText);
        return Next().text;
    }

    // text "图1" at P: at a point, a segment's middle (AB), or the centre of
    // a face or a plane (ABC, α).
    Action Text() {
        const std::string text = QuotedText();
        ExpectKey(kKeyAt);
        const ScriptToken& at = Peek();
        const ScriptOperand op = Operand();
        End();
        std::vector<boost::shared_ptr<Shape>> on;
        const Container& c = world_.scene;
        if (op.kind == ScriptOperand::kPoint) {
            on = {op.points[0]};
        } else if (op.shape && (Contains(c.lines, op.shape) || Contains(c.faces, op.shape))) {
            on = {op.shape};
        } else {
            const PointList listed = Listed(op);
            on.assign(listed.begin(), listed.end());
        }
        if (on.empty()) FailAt(at, kScriptExpected, kWhatLineOrPlane);
        const Action add = AddMark(Mark::kText, on, 0, std::string());
        // SetFreeText is applied to the last mark, so it has to come directly after add(). The
        // mark is made with an empty text because its words are set in this second step.
        return [this, add, text] {
            add();
            world_.scene.marks.back()->SetFreeText(text);
        };
    }

    // S = section(EFG, solid)
    Action Section(const ScriptToken& nameToken) {
        const std::string name = ScriptScene::Canonical(nameToken.text);
        // Unlike the names of lines and planes, a section's name must read as point names; an
        // empty split means it does not.
        if (ScriptScene::SplitNames(nameToken).empty()) FailAt(nameToken, kScriptBadName, kWhatNothing, name);
        CheckNew(nameToken, name);
        chinese_ = Next().chinese;
        ExpectSymbol("(");
        // Three points, or a plane's or another face's name.
        const ScriptToken& planeToken = NameToken(kWhatPoints);
        // Either a named face or plane is used, with the point list left empty, or exactly three
        // points are, with this pointer null. The action selects whichever of the two is there.
        const auto named = boost::dynamic_pointer_cast<Face>(names_.Named(planeToken.text));
        const PointList plane = named ? PointList() : Points(planeToken, kFaceCorners, kFaceCorners);
        ExpectSymbol(",");
        const ScriptToken& at = Peek();
        const ScriptOperand solid = SolidOperand();
        const auto polyhedron = boost::dynamic_pointer_cast<::Polyhedron>(solid.shape);
        if (!polyhedron) FailAt(at, kScriptExpected, kWhatSolid);
        Close();
        return [this, name, plane, named, polyhedron] {
            Container& c = world_.scene;
            for (const auto& p : plane) Select(p);
            if (named) Select(named);
            // Select has no overload for solids, so the list and the flag are set by hand, again
            // both together.
            c.selectedPolyhedra.push_back(polyhedron);
            polyhedron->SetSelected(1);
            const std::size_t before = c.faces.size();
            c.ConstructSection();
            if (c.faces.size() != before) names_.Name(name, c.faces.back());
        };
    }

    // N = unfold(solid) | N = unfold(solid, face that stays down); the
    // solid a polyhedron, or a cylinder, cone or frustum (no face).
    Action UnfoldInto(const ScriptToken& nameToken) {
        const std::string name = ScriptScene::Canonical(nameToken.text);
        CheckNew(nameToken, name);
        chinese_ = Next().chinese;
        ExpectSymbol("(");
        const ScriptToken& at = Peek();
        const boost::shared_ptr<Shape> solid = SolidOperand().shape;
        const auto polyhedron = boost::dynamic_pointer_cast<::Polyhedron>(solid);
        const auto round = boost::dynamic_pointer_cast<RoundSolid>(solid);
        // A round solid that stands on its centre alone, such as a sphere, is refused, and so is
        // whatever else is not a solid.
        if (!polyhedron && !(round && !round->OnCentreAlone())) FailAt(at, kScriptExpected, kWhatSolid);
        // -1 stands for no face given. The same value from SurfaceFaceOf, or a face named for a
        // round solid, is an error, because the user did ask for a particular face.
        int base = -1;
        if (Accept(",")) {
            const ScriptToken& faceAt = Peek();
            const auto face = boost::dynamic_pointer_cast<Face>(Operand().shape);
            base = face && polyhedron ? SurfaceFaceOf(*polyhedron, face.get()) : -1;
            if (base < 0) FailAt(faceAt, kScriptExpected, kWhatFace);
        }
        Close();
        return [this, name, solid, base] {
            std::string why;
            if (const auto net = NetBuilder(world_.scene).Unfold(solid, base, {}, name, why)) names_.Name(name, net);
        };
    }

    // The turns of a path round a round solid's side: a whole number from 1.
    int Turns() {
        const ScriptToken& at = Peek();
        const double n = Number();
        // The comparison with floor refuses fractions such as 1.5, and the negated form refuses a
        // value that is not a number. The upper bound also makes the conversion to int well
        // defined.
        if (!(n >= 1.0 && n <= kMaxRoundTurns && n == std::floor(n))) FailAt(at, kScriptOutOfRange);
        return static_cast<int>(n);
    }

    // unfold N by t: the net's fold fraction, 0 the solid … 1 flat.
    Action UnfoldBy() {
        const ScriptToken& token = NameToken(kWhatName);
        const auto net = boost::dynamic_pointer_cast<SolidNet>(names_.Named(token.text));
        if (!net) FailAt(token, kScriptUnknownShape, kWhatNothing, token.text);
        ExpectKey(kKeyBy);
        const ScriptToken& at = Peek();
        const double t = Number();
        End();
        // Checked while reading, so the action can set the fraction without a further test. The
        // closure shares ownership of the net.
        if (!(t >= 0.0 && t <= 1.0)) FailAt(at, kScriptOutOfRange);
        return [net, t] { net->fraction = static_cast<float>(t); };
    }

    // p = shortest(A, C1, solid or net): the path drawn on them; the solid
    // a polyhedron, cylinder, cone or frustum; p = shortest(A, A1, O-O1, 1)
    // round a round solid's side.
    Action PathInto(const ScriptToken& nameToken) {
        const std::string name = ScriptScene::Canonical(nameToken.text);
        CheckNew(nameToken, name);
        const ScriptToken& head = Next();
        chinese_ = head.chinese;
        ExpectSymbol("(");
        const PointList p = Points(NameToken(kWhatPointName), 1, 1);
        ExpectSymbol(",");
        const PointList q = Points(NameToken(kWhatPointName), 1, 1);
        ExpectSymbol(",");
        const ScriptToken& at = Peek();
        // The token is only looked at here. If it names a net it is consumed next; otherwise
        // SolidOperand reads the same token again as a solid.
        boost::shared_ptr<Shape> over = boost::dynamic_pointer_cast<SolidNet>(names_.Named(at.text));
        if (over)
            Next();
        else
            over = SolidOperand().shape;
        const auto round = boost::dynamic_pointer_cast<RoundSolid>(over);
        if (!boost::dynamic_pointer_cast<SolidNet>(over) && !boost::dynamic_pointer_cast<::Polyhedron>(over) &&
            !(round && !round->OnCentreAlone()))
            FailAt(at, kScriptExpected, kWhatSolid);
        // 0 means that no number of turns was given, since Turns itself accepts nothing below 1.
        const int turns = Accept(",") ? Turns() : 0;
        Close();
        // A temporary path, not part of the figure, finds out now whether a path exists. That way
        // an impossible one is reported as an error of the statement instead of failing in the
        // action.
        WindingPath probe;
        probe.turns = turns;
        probe.from = p[0];
        probe.to = q[0];
        // For a net the probe runs over the solid the net belongs to, since the path is sought on
        // a solid's surface.
        probe.solid = boost::dynamic_pointer_cast<SolidNet>(over) ? boost::dynamic_pointer_cast<SolidNet>(over)->solid : over;
        // Only a round solid's side is gone round.
        const bool found = (turns == 0 || boost::dynamic_pointer_cast<RoundSolid>(probe.solid)) && probe.Now().found;
        // The probe's links to the figure's shapes are let go before it is dropped, whether a path
        // was found or not.
        probe.ReleaseLinks();
        if (!found) FailAt(head, kScriptUndefined);
        return [this, name, p, q, over, turns] {
            if (const auto path = NetBuilder(world_.scene).Path(p[0], q[0], over, name, turns)) names_.Name(name, path);
        };
    }

    // A sphere is declared by its centre alone, so with single set no dash is read, second stays
    // null and after stays empty.
    Declaration ReadDeclaration(bool single) {
        Declaration d;
        d.first = &NameToken(kWhatDeclaration);
        d.before = ScriptScene::SplitNames(*d.first);
        if (!single) {
            ExpectSymbol("-");
            d.second = &NameToken(kWhatDeclaration);
            d.after = ScriptScene::SplitNames(*d.second);
        }
        return d;
    }

    // Every name of the declaration new and different.
    void CheckNewNames(const Declaration& d) {
        // The list runs on across both halves, so a name that appears before and after the dash is
        // caught as well. When there is no second half its token is null, but its name list is
        // empty then and the pointer is not used.
        std::vector<std::string> seen;
        for (int part = 0; part < 2; ++part) {
            const ScriptToken* at = part == 0 ? d.first : d.second;
            for (const std::string& n : part == 0 ? d.before : d.after) {
                for (const std::string& s : seen)
                    if (s == n) FailAt(*at, kScriptRepeatedPoint, kWhatNothing, n);
                seen.push_back(n);
                CheckNew(*at, n);
            }
        }
    }

    static std::string DeclarationText(const Declaration& d) {
        return d.second ? d.first->text + "-" + d.second->text : d.first->text;
    }

    // Corners and names run in parallel, the k-th name for the k-th corner. Callers have checked
    // that the two lists are equally long.
    Action Solid(const std::vector<Point3D>& corners, const std::vector<std::string>& names) {
        return [this, corners, names] { SolidBuilder(world_.scene).BuildOn(corners, names); };
    }

    // Names before the dash come first, and the callers lay out their corners in the same order.
    static std::vector<std::string> Joined(const Declaration& d) {
        std::vector<std::string> all = d.before;
        all.insert(all.end(), d.after.begin(), d.after.end());
        return all;
    }

    // cube ABCD-A1B1C1D1 edge a | cuboid ABCD-A1B1C1D1 a b c
    Action Box(bool cube) {
        const Declaration d = ReadDeclaration(false);
        // The declaration is checked before any size is read, so wrong names are reported ahead of
        // wrong numbers.
        if (d.before.size() != kCuboidSides || d.after.size() != kCuboidSides)
            FailAt(*d.first, kScriptNameCount, kWhatNothing, DeclarationText(d));
        CheckNewNames(d);
        float a, b, c;
        if (cube) {
            ExpectKey(kKeyEdge);
            a = b = c = Size();
        } else {
            a = Size();
            b = Size();
            c = Size();
        }
        End();
        return Solid(SolidBuilder::CuboidCorners(a, b, c), Joined(d));
    }

    Action Prism() {
        const Declaration d = ReadDeclaration(false);
        if (d.before.size() != d.after.size() || d.before.size() < kFaceCorners ||
            d.before.size() > static_cast<std::size_t>(kSolidMaxSides))
            FailAt(*d.first, kScriptNameCount, kWhatNothing, DeclarationText(d));
        CheckNewNames(d);
        // Either wording is accepted. If neither is there, the error asks for the plain edge
        // keyword.
        if (!Accept(kKeyBaseEdge)) ExpectKey(kKeyEdge);
        const float a = Size();
        ExpectKey(kKeyHeight);
        const float h = Size();
        End();
        std::vector<Point3D> corners = RegularBase(d.before.size(), a);
        // The size is fixed before the loop because push_back makes the list grow. For ABC-A1B1C1
        // the base takes places 0 to 2 and the copy at height h places 3 to 5, so A1 comes right
        // above A.
        const std::size_t n = corners.size();
        for (std::size_t k = 0; k < n; ++k) corners.push_back(Point3D(corners[k].x, corners[k].y, h, 1));
        return Solid(corners, Joined(d));
    }

    Action Pyramid() {
        const Declaration d = ReadDeclaration(false);
        if (d.before.size() != 1 || d.after.size() < kFaceCorners ||
            d.after.size() > static_cast<std::size_t>(kSolidMaxSides))
            FailAt(*d.first, kScriptNameCount, kWhatNothing, DeclarationText(d));
        CheckNewNames(d);
        if (!Accept(kKeyBaseEdge)) ExpectKey(kKeyEdge);
        const float a = Size();
        std::vector<Point3D> corners = RegularBase(d.after.size(), a);
        double h = 0.0;
        // The length of a lateral edge can be given instead of the height. PyramidHeight converts
        // it, and a result that is not finite means that no pyramid has these measures.
        if (Accept(kKeyLateral)) {
            const ScriptToken& at = Peek();
            h = SolidBuilder::PyramidHeight(static_cast<int>(corners.size()), a, true, Size());
            if (!std::isfinite(h)) FailAt(at, kScriptNoSuchSolid);
        } else {
            ExpectKey(kKeyHeight);
            h = Size();
        }
        End();
        // The apex stands over the centre of the base, at the height found above.
        Point3D apex = CentreOf(corners);
        apex.z = static_cast<float>(h);
        // Inserted at the front because the declaration P-ABC names the apex first.
        corners.insert(corners.begin(), apex);
        return Solid(corners, Joined(d));
    }

    // corner P-ABC a b c: PA, PB, PC along x, y, z, at right angles.
    Action Corner() {
        const Declaration d = ReadDeclaration(false);
        if (d.before.size() != 1 || d.after.size() != kCornerSides)
            FailAt(*d.first, kScriptNameCount, kWhatNothing, DeclarationText(d));
        CheckNewNames(d);
        // The initialisers of one declaration are completed from left to right, so the three sizes
        // are read in the order they are written.
        const float a = Size(), b = Size(), c = Size();
        End();
        return Solid(SolidBuilder::RightCornerCorners(a, b, c), Joined(d));
    }

    // solid PABC | face ABCD
    Action OnPoints(std::size_t least, void (Container::*build)()) {
        const ScriptToken& token = NameToken(kWhatPoints);
        // At least the given number of points is needed, with no upper limit. The command to run
        // comes in as a member pointer, so solids and faces share this method.
        const PointList points = Points(token, least, static_cast<std::size_t>(-1));
        End();
        return [this, points, build] {
            for (const auto& p : points) Select(p);
            (world_.scene.*build)();
        };
    }

    // segment AC1, BD1 (a longer run of points is a chain)
    Action Segments() {
        std::vector<PointList> chains;
        do {
            chains.push_back(Points(NameToken(kWhatPoints), 2, static_cast<std::size_t>(-1)));
        } while (Peek().Is(",") && (Next(), true));
        End();
        return [this, chains] {
            // Neighbouring points are joined and the chain stays open: ABCD gives AB, BC and CD,
            // but not DA.
            for (const PointList& chain : chains)
                for (std::size_t i = 0; i + 1 < chain.size(); ++i) names_.MakeSegment(chain[i], chain[i + 1]);
        };
    }

    // fold ACD about AC by 90
    Action Fold() {
        const PointList moving = Points(NameToken(kWhatPoints), 1, static_cast<std::size_t>(-1));
        ExpectKey(kKeyAbout);
        const PointList axis = Points(NameToken(kWhatPoints), 2, 2);
        // The word before the angle is optional, so its result is ignored.
        Accept(kKeyBy);
        const ScriptToken& at = Peek();
        const double degrees = Number();
        End();
        if (!(std::fabs(degrees) <= ::Fold::kMaxDegrees)) FailAt(at, kScriptOutOfRange);
        // Three or more points that name a face of the figure are folded as that face; otherwise
        // the points themselves are selected.
        const boost::shared_ptr<Face> face = moving.size() >= kFaceCorners ? names_.FindFace(moving) : nullptr;
        return [this, moving, axis, face, degrees] {
            Container& c = world_.scene;
            // The axis is made if the figure has no such segment, and it is selected ahead of the
            // moving shapes.
            Select(names_.MakeSegment(axis[0], axis[1]));
            if (face)
                Select(face);
            else
                for (const auto& p : moving) Select(p);
            // If FoldCommand adds no group, the action stops here, since back() would be an older
            // group and settling that would be wrong.
            const std::size_t before = c.rotationGroups.size();
            c.FoldCommand(static_cast<float>(degrees));
            if (c.rotationGroups.size() == before) return;
            // The figure shows where the fold ends.
            for (const auto& rotater : c.rotationGroups.back()->rotaters)
                if (auto* fold = dynamic_cast<::Fold*>(rotater.get())) fold->Settle();
        };
    }

    // cylinder O-O1 radius r height h, cone O-P …, frustum O-O1 radius r top s height h, sphere O radius r
    Action Round(int kind) {
        const Declaration d = ReadDeclaration(kind == kRoundSphere);
        if (d.before.size() != 1 || d.after.size() != (kind == kRoundSphere ? 0u : 1u))
            FailAt(*d.first, kScriptNameCount, kWhatNothing, DeclarationText(d));
        // The base centre may be a point the figure already has, which is then reused, or a new
        // name. A name held by another kind of shape is refused on the next line.
        const boost::shared_ptr<Point> base = names_.FindPoint(d.before[0]);
        if (!base && names_.Named(d.before[0])) FailAt(*d.first, kScriptNameInUse, kWhatNothing, d.before[0]);
        // The second point, top centre or apex, has to be new, unlike the base.
        if (d.second) CheckNew(*d.second, d.after[0]);
        ExpectKey(kKeyRadius);
        const float r = Size();
        float top = 0.0f, h = 0.0f;
        if (kind == kRoundConeFrustum) {
            ExpectKey(kKeyTop);
            const ScriptToken& at = Peek();
            top = Size();
            // Equal radii are refused too; the top of a frustum must be strictly smaller than its
            // base.
            if (!(top < r)) FailAt(at, kScriptNoSuchSolid);
        }
        if (kind != kRoundSphere) {
            ExpectKey(kKeyHeight);
            h = Size();
        }
        End();
        const std::string baseName = d.before[0], topName = d.second ? d.after[0] : std::string();
        return [this, kind, base, baseName, topName, r, top, h] {
            SolidBuilder(world_.scene).BuildRoundOn(kind, base, baseName, topName, r, top, h);
        };
    }

    // One measurement of the measure statements: a length (two points) or
    // a measure keyword with its operands.
    void Term(ScriptMeasureKind& kind, ScriptOperand& a, ScriptOperand& b) {
        const ScriptToken& head = Peek();
        // A plain name must be exactly two points and means their distance, so AB needs no
        // keyword. One point goes to each operand.
        if (head.kind == ScriptToken::kName && head.key == kKeyNone) {
            kind = kScriptLength;
            const PointList points = Points(Next(), 2, 2);
            a.points = {points[0]};
            b.points = {points[1]};
            return;
        }
        Next();
        switch (head.key) {
            case kKeyDistance: kind = kScriptDistance; break;
            case kKeyAngle: kind = kScriptAngle; break;
            case kKeyDihedral: kind = kScriptDihedral; break;
            case kKeyArea: kind = kScriptArea; break;
            case kKeySurface: kind = kScriptSurface; break;
            case kKeyVolume: kind = kScriptVolume; break;
            case kKeyShortest: kind = kScriptShortest; break;
            case kKeySector: kind = kScriptSector; break;
            case kKeyRadius: kind = kScriptRadius; break;
            case kKeyLength: kind = kScriptPathLength; break;
            default: FailAt(head, kScriptExpected, kWhatMeasure);
        }
        ExpectSymbol("(");
        if (kind == kScriptDistance || kind == kScriptAngle) {
            a = Operand();
            ExpectSymbol(",");
            b = Operand();
        } else if (kind == kScriptDihedral && at_ + 1 < t_.size() && t_[at_ + 1].Is(",")) {
            // dihedral(α, ABCD): the angle of two planes, 0°–90°.
            kind = kScriptAngle;
            // This branch is chosen by the comma that follows the first operand. In
            // dihedral(P-BC-A) a dash stands in that place, and the form below is read instead.
            a = Operand();
            ExpectSymbol(",");
            b = Operand();
            if (a.kind != ScriptOperand::kPlane || b.kind != ScriptOperand::kPlane)
                FailAt(head, kScriptExpected, kWhatFace);
        } else if (kind == kScriptDihedral) {
            // P-BC-A: the edge BC (or a line's name) between the
            // half-planes through P and A, 0°–180°.
            const PointList p = Points(NameToken(kWhatPointName), 1, 1);
            ExpectSymbol("-");
            const ScriptToken& edgeToken = NameToken(kWhatPoints);
            // The edge may also be the name of a line or ray, whose two defining points then stand
            // for it.
            const auto line = boost::dynamic_pointer_cast<StraightLine>(names_.Named(edgeToken.text));
            const PointList edge = line ? PointList{line->through1, line->through2} : Points(edgeToken, 2, 2);
            ExpectSymbol("-");
            const PointList q = Points(NameToken(kWhatPointName), 1, 1);
            // The first operand carries the edge and the second the two side points, in the layout
            // that kScriptDihedral asks for.
            a.points = edge;
            b.points = {p[0], q[0]};
        } else if (kind == kScriptShortest) {
            // shortest(A, C1, ABCD-A1B1C1D1): two points on the solid;
            // shortest(A, A1, O-O1, 1): round a round solid's side once.
            const PointList p = Points(NameToken(kWhatPointName), 1, 1);
            ExpectSymbol(",");
            const PointList q = Points(NameToken(kWhatPointName), 1, 1);
            ExpectSymbol(",");
            a.points = {p[0], q[0]};
            b = SolidOperand();
            // Without a further argument turns keeps its default of 0, meaning that no winding was
            // asked for.
            if (Accept(",")) b.turns = Turns();
        } else if (kind == kScriptPathLength) {
            const ScriptToken& at = NameToken(kWhatName);
            a.shape = boost::dynamic_pointer_cast<ShortestPath>(names_.Named(at.text));
            if (!a.shape) FailAt(at, kScriptUnknownShape, kWhatNothing, at.text);
        } else if (kind == kScriptArea && boost::dynamic_pointer_cast<SolidNet>(names_.Named(Peek().text))) {
            // A net is taken whole, before the token could be read as a face.
            a.shape = names_.Named(Next().text);
        } else if (kind == kScriptArea) {
            const ScriptToken& at = Peek();
            a = Operand();
            if (a.kind != ScriptOperand::kPlane) FailAt(at, kScriptExpected, kWhatFace);
        } else {
            // Surface, volume, sector and radius end up here, each with a single solid operand.
            a = SolidOperand();
        }
        // Not Close(), because a sign or a further argument may follow the term.
        ExpectSymbol(")");
    }

    // Measure functions: measurements, numbers and parameters joined by
    // + − × ÷ and brackets; a number before a measurement multiplies it.
    int FunctionSum(MeasureFunction& f) {
        // Results are indexes into f's node list. The running result becomes the left child each
        // time, so AB - BC - CD is read as (AB - BC) - CD.
        int left = FunctionProduct(f);
        while (Peek().Is("+") || Peek().Is("-")) {
            const bool plus = Next().Is("+");
            left = Join(f, plus ? MeasureFunction::Node::kAdd : MeasureFunction::Node::kSubtract, left,
                        FunctionProduct(f));
        }
        return left;
    }
    int FunctionProduct(MeasureFunction& f) {
        // Products bind tighter than sums because FunctionSum calls this for its operands.
        // Multiplication and division have the same rank and go from left to right.
        int left = FunctionUnary(f);
        for (;;) {
            if (Peek().Is("*") || Peek().Is("/")) {
                const bool times = Next().Is("*");
                left = Join(f, times ? MeasureFunction::Node::kMultiply : MeasureFunction::Node::kDivide, left,
                            FunctionUnary(f));
            } else if (f.nodes[static_cast<std::size_t>(left)].kind == MeasureFunction::Node::kNumber &&
                       StartsFunctionPrimary(Peek()) && !Peek().Is("(")) {
                // A factor right after a plain number multiplies it, so 2AB is 2 * AB. The result
                // is a product and no longer a number, so a further factor needs its own sign; a
                // bracket needs one even after a number.
                left = Join(f, MeasureFunction::Node::kMultiply, left, FunctionPrimary(f));
            } else {
                return left;
            }
        }
    }
    int FunctionUnary(MeasureFunction& f) {
        // The minus sign applies to the next factor and can be repeated. A single plus sign is
        // accepted and leaves no node behind.
        if (Accept("-")) {
            MeasureFunction::Node n;
            n.kind = MeasureFunction::Node::kNegate;
            n.left = FunctionUnary(f);
            return f.Add(n);
        }
        Accept("+");
        return FunctionPrimary(f);
    }
    static bool StartsFunctionPrimary(const ScriptToken& t) {
        return t.kind == ScriptToken::kName || t.kind == ScriptToken::kNumber || t.Is("(") || t.Is(kKeyPi) ||
               t.Is("√") || t.Is(kKeySqrt) || t.Is(kKeyDistance) || t.Is(kKeyAngle) || t.Is(kKeyDihedral) ||
               t.Is(kKeyArea) || t.Is(kKeySurface) || t.Is(kKeyVolume) || t.Is(kKeyShortest) || t.Is(kKeySector);
    }
    int FunctionPrimary(MeasureFunction& f) {
        MeasureFunction::Node n;
        const ScriptToken& t = Peek();
        if (Accept("(")) {
            // Brackets leave no node of their own; the order of evaluation is already in the shape
            // of the tree.
            const int inside = FunctionSum(f);
            ExpectSymbol(")");
            return inside;
        }
        if (t.kind == ScriptToken::kNumber || t.Is(kKeyPi) || t.Is("√") || t.Is(kKeySqrt)) {
            // A number of its own: read as the exact expressions read it, up
            // to the first sign or measurement.
            n.kind = MeasureFunction::Node::kNumber;
            n.number = NumberFactor();
            return f.Add(n);
        }
        // Parameters are looked up before Term is tried, which would take a plain name for two
        // points and fail on t.
        if (const auto parameter = t.kind == ScriptToken::kName ? names_.FindParameter(t.text) : nullptr) {
            Next();
            n.kind = MeasureFunction::Node::kParameter;
            n.parameter = parameter;
            return f.Add(n);
        }
        n.kind = MeasureFunction::Node::kTerm;
        Term(n.term, n.a, n.b);
        return f.Add(n);
    }
    // A number, π, √x or sqrt(…) alone, as one factor.
    double NumberFactor() {
        const ScriptToken& t = Next();
        if (t.kind == ScriptToken::kNumber) return std::strtod(t.text.c_str(), nullptr);
        if (t.Is(kKeyPi)) return kPi;
        double inside = 0.0;
        if (t.Is(kKeySqrt)) {
            ExpectSymbol("(");
            inside = Number();
            ExpectSymbol(")");
        } else {
            inside = NumberFactor();  // √2, √π
        }
        // sqrt(1 - 2) arrives here as -1 and is reported at the root sign, so std::sqrt does not
        // get a negative number.
        if (inside < 0.0) FailAt(t, kScriptNegativeRoot);
        return std::sqrt(inside);
    }
    // Both children are in the function already, so a node comes after the nodes it refers to.
    static int Join(MeasureFunction& f, MeasureFunction::Node::Kind kind, int left, int right) {
        MeasureFunction::Node n;
        n.kind = kind;
        n.left = left;
        n.right = right;
        return f.Add(n);
    }

    // measure f | measure min(f, t) | measure max(f, t)
    Action Measure(ScriptAnswer& answer) {
        const ScriptToken& head = Peek();
        if (head.Is(kKeyMin) || head.Is(kKeyMax)) return Extreme(answer, head.Is(kKeyMax));
        MeasureFunction f;
        f.root = FunctionSum(f);
        End();
        Measurement m;
        // The value is worked out at once and stored in the answer. The flag set below also tells
        // Run to leave the selection alone, and the returned action has nothing to do.
        if (!f.Evaluate(names_, m)) FailAt(head, kScriptUndefined);
        answer.measured = true;
        answer.measurement = m;
        return [] {};
    }

    // The function and its parameter of min(f, t), max(f, t) and plot(f, t).
    boost::shared_ptr<Parameter> FunctionOf(MeasureFunction& f) {
        ExpectSymbol("(");
        f.root = FunctionSum(f);
        ExpectSymbol(",");
        const ScriptToken& at = Peek();
        const auto parameter = at.kind == ScriptToken::kName ? names_.FindParameter(at.text) : nullptr;
        if (!parameter) FailAt(at, kScriptExpected, kWhatParameter);
        Next();
        Close();
        return parameter;
    }

    Action Extreme(ScriptAnswer& answer, bool greatest) {
        // Consumes the word min or max, which Measure has merely looked at, and keeps it as the
        // place for an undefined result.
        const ScriptToken& head = Next();
        MeasureFunction f;
        const auto parameter = FunctionOf(f);
        MeasureFunction::Extreme found;
        if (!f.Extremes(names_, *parameter, greatest, found)) FailAt(head, kScriptUndefined);
        answer.measured = true;
        answer.measurement = found.measurement;
        // Marks the answer as an extreme value, so that the place where it is reached counts along
        // with the measurement.
        answer.extremum = true;
        answer.at = found.place.at;
        answer.atExact = found.place.atExact;
        return [] {};
    }

    // What plot(f, t[, a, b]) names: the function's text and what it
    // measures, the parameter and the range (the parameter's own unless
    // given).
    struct PlotAsked {
        std::string function;
        boost::shared_ptr<Parameter> parameter;
        double low = 0.0, high = 1.0;
        // Tells whether the range was written out. Delete needs the difference: without a range it
        // matches plots over whatever range they have.
        bool ranged = false;
        std::list<boost::shared_ptr<Shape>> on;
    };
    // Reads (f, t[, a, b]) after the keyword; `whole` when the line ends there.
    PlotAsked ReadPlot(bool whole) {
        PlotAsked asked;
        // The function's tokens start behind the opening bracket and end before the comma. Both
        // positions are kept so that the text can be rebuilt from exactly these tokens.
        const std::size_t from = at_ + 1;
        ExpectSymbol("(");
        MeasureFunction f;
        f.root = FunctionSum(f);
        const std::size_t to = at_;
        ExpectSymbol(",");
        const ScriptToken& at = Peek();
        asked.parameter = at.kind == ScriptToken::kName ? names_.FindParameter(at.text) : nullptr;
        if (!asked.parameter) FailAt(at, kScriptExpected, kWhatParameter);
        Next();
        // The parameter's own range is the default; a range that is written out replaces it and
        // has to lie inside it.
        asked.low = asked.parameter->low;
        asked.high = asked.parameter->high;
        if (Accept(",")) {
            const ScriptToken& range = Peek();
            asked.low = Number();
            ExpectSymbol(",");
            asked.high = Number();
            asked.ranged = true;
            if (!(asked.low < asked.high && asked.low >= asked.parameter->low && asked.high <= asked.parameter->high))
                FailAt(range, kScriptBadRange);
        }
        // A plot statement ends here. Delete reads several items separated by commas, so there the
        // line may go on after the bracket.
        if (whole) Close();
        else ExpectSymbol(")");
        // The text is rebuilt from the tokens, so AB+CD and AB + CD give the same string. Plot and
        // Delete compare functions by this text.
        asked.function = TokenText(from, to);
        if (asked.function.size() > ::Plot::kMaxFunctionBytes) FailAt(t_[from], kScriptOutOfRange);
        asked.on = Measured(f);
        return asked;
    }

    // plot(f, t) | plot(f, t, a, b): the function against the parameter over
    // its range, or over [a, b] within it, kept with the figure; a plot
    // the figure has already is not made again.
    Action Plot() {
        const PlotAsked asked = ReadPlot(true);
        return [this, asked] {
            // The search for an equal plot runs in the action. Text, parameter and both ends of
            // the range have to agree, so the same function over another range is a new plot.
            for (::Plot* p : ScriptSession::Plots(world_.scene))
                if (p->function == asked.function && p->parameter == asked.parameter && p->low == asked.low &&
                    p->high == asked.high)
                    return;
            boost::shared_ptr<::Plot> plot(new ::Plot());
            plot->function = asked.function;
            plot->parameter = asked.parameter;
            plot->low = asked.low;
            plot->high = asked.high;
            plot->on = asked.on;
            world_.scene.AddOther(plot);
        };
    }

    // The shapes of the figure a function measures: the points it names and
    // the segments, faces, solids and named shapes among its operands (a
    // line or plane on points that carry none is measured on a loose one,
    // no part of the figure).
    std::list<boost::shared_ptr<Shape>> Measured(const MeasureFunction& f) const {
        // Collected once as plain pointers, so that asking whether an operand belongs to the
        // figure is a quick lookup.
        std::set<const Shape*> inFigure;
        for (const auto& s : world_.scene.allShapes) inFigure.insert(s.get());
        for (const auto& s : world_.scene.otherShapes) inFigure.insert(s.get());
        std::list<boost::shared_ptr<Shape>> on;
        std::set<const Shape*> seen;
        // Drops nulls and repetitions and keeps the order of first appearance. In AB + AC the
        // point A is listed once.
        const auto add = [&](const boost::shared_ptr<Shape>& s) {
            if (s && seen.insert(s.get()).second) on.push_back(s);
        };
        for (const MeasureFunction::Node& n : f.nodes) {
            if (n.kind != MeasureFunction::Node::kTerm) continue;
            for (const ScriptOperand* o : {&n.a, &n.b}) {
                for (const auto& p : o->points) add(p);
                // A loose segment or face is not in the set and is skipped; the points it rests on
                // have been added above.
                if (o->shape && inFigure.count(o->shape.get())) add(o->shape);
            }
        }
        return on;
    }

    // The tokens [from, to) as text, spaced as a person writes them.
    std::string TokenText(std::size_t from, std::size_t to) const {
        std::string out;
        for (std::size_t k = from; k < to; ++k) {
            const ScriptToken& t = t_[k];
            // Decides whether a token joins the one before it without a space. The tokens of
            // distance(A,BC) come out as distance(A, BC): the bracket follows a keyword, A follows
            // a bracket, and the comma and closing bracket cling to what precedes them.
            const bool tight = k == from || t.Is(",") || t.Is(")") || t_[k - 1].Is("(") ||
                               (t.Is("(") && t_[k - 1].kind == ScriptToken::kWord) ||
                               (t.Is("(") && t_[k - 1].key != kKeyNone);
            if (!tight) out += ' ';
            out += t.text;
        }
        return out;
    }

public:
    // A whole line as one measure function (what plot keeps).
    void WholeFunction(MeasureFunction& f) {
        f.root = FunctionSum(f);
        End();
    }

private:
    // The first parameter the shape follows, through whatever it is built on.
    static boost::shared_ptr<Parameter> Follows(Shape* top) {
        boost::shared_ptr<Parameter> found;
        // The search ends as soon as the visitor returns true, that is, when a driven point with a
        // parameter has been found.
        Ancestry::Find(top, [&found](Shape* s) {
            if (auto* driven = dynamic_cast<DrivenPoint*>(s))
                for (const DrivenPoint::Drive* d : {&driven->first, &driven->second})
                    if (d->parameter && d->scale != 0.0) found = d->parameter;
            return found != nullptr;
        });
        return found;
    }

    // trace P | trace PQ: the path of a point, or the positions of a segment.
    Action TraceOf() {
        const ScriptToken& token = NameToken(kWhatPoints);
        const PointList points = Points(token, 1, 2);
        End();
        boost::shared_ptr<Parameter> parameter;
        // The first of the points that depends on a parameter decides; for a segment it is enough
        // that one end moves.
        for (const auto& p : points)
            if (!parameter) parameter = Follows(p.get());
        if (!parameter) FailAt(token, kScriptNotMoving, kWhatNothing, token.text);
        return [this, points, parameter] {
            boost::shared_ptr<::Trace> trace(new ::Trace());
            trace->point = points[0];
            // other stays unset for a single point, and this is how Delete tells the trace of P
            // from the trace of PQ.
            if (points.size() == 2) trace->other = points[1];
            trace->parameter = parameter;
            world_.scene.AddOther(trace);
        };
    }

    // t = slider(low, high[, step[, value]])
    Action Slider(const ScriptToken& nameToken) {
        const std::string name = ScriptScene::Canonical(nameToken.text);
        // A capital letter at the start is refused because such names are read as points.
        if (nameToken.kind != ScriptToken::kName || nameToken.key != kKeyNone || name.empty() ||
            (name[0] >= 'A' && name[0] <= 'Z'))
            FailAt(nameToken, kScriptExpected, kWhatParameter);
        CheckNew(nameToken, name);
        chinese_ = Next().chinese;
        ExpectSymbol("(");
        const ScriptToken& at = Peek();
        // The order is low, high, step, value. Whatever is left out keeps 0, except the value,
        // which is set to the low end below: slider(1, 3) gives 1, 3, 0, 1.
        double v[4] = {0.0, 0.0, 0.0, 0.0};
        int count = 0;
        do {
            // Four numbers are the most there is room for; a fifth is refused before it could be
            // written past the end of the array.
            if (count == 4) FailAt(Peek(), kScriptExpected, kWhatSymbol, ")");
            v[count++] = Number();
        } while (Accept(","));
        if (count < 2) FailAt(Peek(), kScriptExpected, kWhatSymbol, ",");
        Close();
        if (count < 4) v[3] = v[0];
        if (!Parameter::Valid(v[0], v[1], v[2], v[3])) FailAt(at, kScriptBadRange);
        // The closure holds its own copy of the whole array, so it does not depend on this
        // method's local variables.
        return [this, name, v] {
            boost::shared_ptr<Parameter> p(new Parameter());
            p->name = name;
            p->low = v[0];
            p->high = v[1];
            p->step = v[2];
            p->value = v[3];
            world_.scene.AddOther(p);
        };
    }

    // t = value: the parameter moved to a value in its range.
    Action SetParameter(const boost::shared_ptr<Parameter>& parameter) {
        const ScriptToken& at = Peek();
        // Parameters on the right side count with the value they have at this moment, and the
        // action then sets the finished number.
        const double v = Number();
        End();
        if (!(v >= parameter->low && v <= parameter->high)) FailAt(at, kScriptOutOfRange);
        return [parameter, v] { parameter->Set(v); };
    }

    // A driving number: a·t + b of one parameter, or a constant.
    DrivenPoint::Drive Driving() {
        const ScriptToken& at = Peek();
        if (!ExactExpression::Starts(at)) FailAt(at, kScriptExpected, kWhatNumber);
        const std::size_t from = at_;
        // The first reading uses the present values. It moves the cursor past the expression and
        // gives the result for the case that no parameter occurs in it.
        const double now = ExactExpression::Read(t_, at_);
        DrivenPoint::Drive d;
        // Scale 0 with the value as offset describes a constant; it is returned as it is when no
        // parameter name was found.
        d.scale = 0.0;
        d.offset = now;
        std::set<std::string> used;
        for (std::size_t k = from; k < at_; ++k)
            if (ExactExpression::Known(t_[k])) used.insert(t_[k].text);
        if (used.empty()) return d;
        std::string list;
        for (const std::string& u : used) list += (list.empty() ? "" : ", ") + u;
        // A drive has room for one parameter, so an expression with two fails. The set keeps the
        // names sorted and free of repeats, which gives a message such as "s, t".
        if (used.size() > 1) FailAt(at, kScriptNotLinear, kWhatNothing, list);
        const auto parameter = names_.FindParameter(*used.begin());
        // The expression at three values of its parameter: a line through
        // them is a·t + b.
        double f[3];
        for (int k = 0; k < 3; ++k) {
            const double value = k;
            // While this object lives, the parameter's name stands for the trial value 0, 1 or 2
            // and other names are unknown. It is made anew on each pass of the loop.
            const ExactExpression::Names only([&](const std::string& n, double& out) {
                if (n != parameter->name) return false;
                out = value;
                return true;
            });
            // Each pass starts again at the first token of the expression and uses a cursor of its
            // own, so at_ stays behind the expression.
            std::size_t again = from;
            try {
                // An expression such as 1/t cannot be worked out at 0. That failure is reported as
                // not linear, since the trial value is not one the user wrote.
                f[k] = ExactExpression::Read(t_, again);
            } catch (const ScriptFailure&) {
                FailAt(at, kScriptNotLinear, kWhatNothing, list);
            }
        }
        // 1 - t gives 1, 0, -1, hence a = -1 and b = 1, and 2a + b = -1 matches the third value. t
        // * t gives 0, 1, 4, hence a = 1 and b = 0, and 2 is not 4, so it is refused.
        const double a = f[1] - f[0], b = f[0];
        if (std::fabs(f[2] - (2.0 * a + b)) > kLinearSlack * std::fmax(1.0, std::fabs(f[2])))
            FailAt(at, kScriptNotLinear, kWhatNothing, list);
        d.parameter = parameter;
        d.scale = a;
        d.offset = b;
        return d;
    }

    // point(A, B, t) on a segment; point(ABCD, t) along a polyline, round a
    // face's boundary when ABCD is a face; point(ABCD, s, t) inside a face;
    // point(O, A, B, t) on the circle about O through A toward B (degrees).
    // With constant numbers on two points it is the old point on a segment.
    Action DrivenOrBetween() {
        ExpectSymbol("(");
        std::vector<const ScriptToken*> shapes;
        // Collects the leading point and face names. A parameter name stops the loop, because it
        // begins the driving number.
        while (Peek().kind == ScriptToken::kName && Peek().key == kKeyNone && !ExactExpression::Known(Peek())) {
            shapes.push_back(&Next());
            // A comma must follow, since at least one number has to come after the names.
            if (!Peek().Is(",")) FailAt(*shapes.back(), kScriptExpected, kWhatNumber);
            Next();
        }
        if (shapes.empty()) FailAt(Peek(), kScriptExpected, kWhatPointName);
        const DrivenPoint::Drive u = Driving();
        DrivenPoint::Drive w;
        const bool two = Accept(",");
        if (two) w = Driving();
        Close();
        int path = -1;
        PointList points;
        if (shapes.size() == 1) {
            const ScriptToken& token = *shapes[0];
            const auto face = boost::dynamic_pointer_cast<Face>(names_.Named(token.text));
            if (face) points.assign(face->vertices.begin(), face->vertices.end());
            else points = names_.PointsOf(token);
            if (points.size() < 2) FailAt(token, kScriptExpected, kWhatPoints);
            // Two numbers need an area, so at least three points. With one number, two points form
            // a segment, a face is followed round its boundary, and other points make an open
            // polyline.
            if (two) path = points.size() >= kFaceCorners ? DrivenPoint::kInside : -1;
            else if (points.size() == 2) path = DrivenPoint::kSegment;
            else path = face || names_.FindFace(points) ? DrivenPoint::kLoop : DrivenPoint::kPolyline;
            if (path < 0) FailAt(token, kScriptExpected, kWhatFace);
        } else {
            for (const ScriptToken* token : shapes) points.push_back(Points(*token, 1, 1)[0]);
            if (two) FailAt(*shapes[0], kScriptExpected, kWhatFace);
            // Given one by one, two points make a segment, and three make a circle with the centre
            // in front.
            if (points.size() == 2) path = DrivenPoint::kSegment;
            else if (points.size() == 3) path = DrivenPoint::kCircle;
            else FailAt(*shapes[0], kScriptExpected, kWhatPoints);
        }
        // With a constant number nothing is driven, so point(A, B, 0.25) becomes an ordinary
        // point. This holds for points named separately; point(AB, 0.25) still makes a driven
        // point.
        if (path == DrivenPoint::kSegment && shapes.size() == 2 && !u.parameter)
            return Between(points[0], points[1], static_cast<float>(u.offset));
        return [this, path, points, u, w] {
            boost::shared_ptr<DrivenPoint> p(new DrivenPoint());
            p->path = path;
            p->points.assign(points.begin(), points.end());
            p->first = u;
            // The second drive is set only for a point inside a face, the one path that has two
            // coordinates.
            if (path == DrivenPoint::kInside) p->second = w;
            world_.scene.AddPoint(p);
        };
    }

    // view oblique | view A B (degrees)
    Action View() {
        if (Accept(kKeyOblique)) {
            End();
            return [this] { world_.SetOblique(); };
        }
        const ScriptToken& at = Peek();
        // Two declarators in one statement are evaluated in order, so the first number written
        // goes to a.
        const double a = Number(), b = Number();
        End();
        // Rounded to whole tenths: 30.25 degrees become 302.5 and then 303.
        const double ta = std::round(a * kDegreesToView), tb = std::round(b * kDegreesToView);
        // Tested while still in double, because converting a value that does not fit into an int
        // is undefined. A value that is not a number fails the test as well.
        if (!(std::fabs(ta) <= INT32_MAX && std::fabs(tb) <= INT32_MAX)) FailAt(at, kScriptOutOfRange);
        return [this, ta, tb] { world_.SetView(static_cast<int>(ta), static_cast<int>(tb)); };
    }

    // The shape a statement names: a named shape, plane or parameter, else
    // a point, the segment of two points, the face or else the solid of more
    // points, or the solid of a declaration (P-ABC); fails with `missing`
    // when the figure has none such.
    boost::shared_ptr<Shape> Target(int missing) {
        const ScriptToken& token = NameToken(kWhatPoints);
        boost::shared_ptr<Shape> shape = names_.Named(token.text);
        if (shape) return shape;
        // Not a run of point names (a lowercase or Greek name): nothing has it.
        const std::string name = ScriptScene::Canonical(token.text);
        // For delete, a name that cannot begin a point name is reported here as a whole, before
        // PointsOf would complain about its form. An empty name is covered too, since its first
        // character reads as zero.
        if (missing == kScriptNothingNamed && !(name[0] >= 'A' && name[0] <= 'Z'))
            FailAt(token, missing, kWhatNothing, token.text);
        PointList points = names_.PointsOf(token);
        std::string text = token.text;
        if (Peek().Is("-")) {
            Next();
            const ScriptToken& rest = NameToken(kWhatSolid);
            const PointList more = names_.PointsOf(rest);
            points.insert(points.end(), more.begin(), more.end());
            text += "-" + rest.text;
            // A declaration can only mean a solid, so segments and faces are not tried.
            shape = names_.FindSolid(points);
        } else if (points.size() == 1) {
            shape = points[0];
        } else if (points.size() == 2) {
            shape = names_.FindSegment(points[0], points[1]);
        } else {
            // The face is tried before the solid, so points that fit both mean the face.
            shape = names_.FindFace(points);
            if (!shape) shape = names_.FindSolid(points);
        }
        if (!shape) FailAt(token, missing, kWhatNothing, missing == kScriptNothingNamed ? text : token.text);
        return shape;
    }

    // delete X, Y … | delete trace P | delete plot(f, t): the named shapes
    // (as hide names them), the traces of a point or segment, or the plots
    // of a function against a parameter, each with everything built on it,
    // as 删除 deletes the selection.
    Action Delete() {
        std::vector<boost::shared_ptr<Shape>> targets;
        do {
            const ScriptToken& at = Peek();
            if (Accept(kKeyTrace)) {
                const ScriptToken& token = NameToken(kWhatPoints);
                const PointList points = Points(token, 1, 2);
                // Remembers how many targets there were before this item, so that an item that
                // matches nothing is reported even if earlier ones matched.
                const std::size_t before = targets.size();
                for (const auto& other : world_.scene.otherShapes)
                    if (const auto* trace = dynamic_cast<const ::Trace*>(other.get()))
                        if (trace->point == points[0] && (points.size() == 1 ? !trace->other : trace->other == points[1]))
                            targets.push_back(other);
                if (targets.size() == before) FailAt(at, kScriptNothingNamed, kWhatNothing, at.text + " " + token.text);
            } else if (Accept(kKeyPlot)) {
                // The start of the bracket is kept so that the error can quote the plot as it was
                // asked for.
                const std::size_t from = at_;
                const PlotAsked asked = ReadPlot(false);
                const std::size_t before = targets.size();
                for (const auto& other : world_.scene.otherShapes)
                    if (const auto* plot = dynamic_cast<const ::Plot*>(other.get()))
                        if (plot->function == asked.function && plot->parameter == asked.parameter &&
                            (!asked.ranged || (plot->low == asked.low && plot->high == asked.high)))
                            targets.push_back(other);
                if (targets.size() == before)
                    FailAt(at, kScriptNothingNamed, kWhatNothing, at.text + TokenText(from, at_));
            } else {
                targets.push_back(Target(kScriptNothingNamed));
            }
        } while (Accept(","));
        End();
        return [this, targets] {
            std::vector<const Shape*> shapes;
            // The command takes plain pointers. The shared pointers captured in targets keep the
            // shapes alive until it has finished, and passing them together lets one run deal with
            // shapes that depend on each other.
            for (const auto& s : targets) shapes.push_back(s.get());
            CascadeDelete(world_.scene).Run(shapes);
        };
    }

    // hide X, Y … | show X, Y …: points, segments, faces, solids or names.
    Action Hide(bool hide) {
        std::vector<boost::shared_ptr<Shape>> targets;
        do {
            // The targets are all resolved first, so one unknown name leaves the others unchanged.
            targets.push_back(Target(kScriptUnknownShape));
        } while (Peek().Is(",") && (Next(), true));
        End();
        if (hide)
            return [this, targets] {
                Container& c = world_.scene;
                for (const auto& s : targets) {
                    // The selection keeps points, lines, faces and solids in separate lists, so
                    // the type decides where a shape goes. Shapes of other types go to
                    // selectedOthers.
                    if (auto p = boost::dynamic_pointer_cast<Point>(s)) Select(p);
                    else if (auto l = boost::dynamic_pointer_cast<CLine>(s)) Select(l);
                    else if (auto f = boost::dynamic_pointer_cast<Face>(s)) Select(f);
                    else if (auto solid = boost::dynamic_pointer_cast<::Polyhedron>(s)) {
                        c.selectedPolyhedra.push_back(solid);
                        solid->SetSelected(1);
                    } else {
                        c.selectedOthers.push_back(s);
                        s->SetSelected(1);
                    }
                }
                c.HideCommand(kGroupStart);
            };
        return [this, targets] {
            // Each shape leaves the hiding groups that hold it; a group left
            // with nothing to hide goes.
            Container& c = world_.scene;
            for (const auto& s : targets) {
                // The shape is taken out of every hiding group, since a group that still listed it
                // could go on hiding it.
                for (const auto& group : c.hideGroups) group->targets.remove(s);
                s->SetVisible(1);
            }
            // Done after the loop, when the last target has left its groups, so each group is
            // judged by its final content.
            c.hideGroups.remove_if([](const boost::shared_ptr<Button>& g) { return g->targets.empty(); });
        };
    }

    // axes on | axes off
    Action Axes() {
        bool on = false;
        if (Accept(kKeyOn)) on = true;
        else if (!Accept(kKeyOff)) FailAt(Peek(), kScriptExpected, kWhatOnOff);
        End();
        return [this, on] {
            // The axes count as shown only if they exist, are visible and are listed in the
            // figure. The command runs only when this differs from what is wanted, so saying axes
            // on twice changes nothing the second time.
            const bool shown = world_.axes && world_.axes->visible && Contains(world_.scene.otherShapes, world_.axes);
            if (shown != on) world_.scene.ToggleAxes(on);
        };
    }

    // S = sphere(A, B, C, D) | sphere(ABCD) (外接球), c = circle(A, B, C),
    // S = insphere(ABCD): named for later statements.
    Action RoundThroughPoints(const ScriptToken& nameToken) {
        const std::string name = ScriptScene::Canonical(nameToken.text);
        CheckNew(nameToken, name);
        const ScriptToken& head = Next();
        chinese_ = head.chinese;
        const int kind = head.Is(kKeyCircle) ? CentrePoint::kCircleCentre
                                             : (head.Is(kKeyInsphere) ? CentrePoint::kInCentre : CentrePoint::kSphereCentre);
        // The kind fixes how many points are needed, and the total over all the arguments is
        // compared with it further down.
        const std::size_t n = CentrePoint::PointsOf(kind);
        ExpectSymbol("(");
        PointList points;
        const ScriptToken& at = Peek();
        do {
            const ScriptToken& token = NameToken(kWhatPoints);
            const boost::shared_ptr<Shape> shape = names_.Named(token.text);
            // A named solid stands for its vertices, so a named tetrahedron can take the place of
            // four points.
            if (const auto solid = boost::dynamic_pointer_cast<::Polyhedron>(shape))
                points.insert(points.end(), solid->vertices.begin(), solid->vertices.end());
            else {
                const PointList more = names_.PointsOf(token);
                points.insert(points.end(), more.begin(), more.end());
            }
        } while (Peek().Is(",") && (Next(), true));
        Close();
        if (points.size() != n) FailAt(at, kScriptExpected, kWhatPoints);
        // Each pair is compared once, by identity. A point can come in twice when a solid and one
        // of its own vertices are both listed.
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t k = 0; k < i; ++k)
                if (points[i] == points[k]) FailAt(at, kScriptRepeatedPoint, kWhatNothing, ShapeMeasures::NameOf(*points[i]));
        return [this, kind, points, name] {
            for (const auto& p : points) Select(p);
            // Build takes its points from the selection; a null result means that nothing was
            // made, and the name stays free.
            if (const auto round = RoundConstruction(world_.scene).Build(kind)) names_.Name(name, round);
        };
    }

    // O = centre(S): the centre of a sphere or circle through points takes
    // the name.
    Action NamedCentre(const ScriptToken& nameToken) {
        const std::vector<std::string> split = ScriptScene::SplitNames(nameToken);
        if (split.size() != 1) FailAt(nameToken, kScriptExpected, kWhatPointName);
        const std::string name = split[0];
        CheckNew(nameToken, name);
        chinese_ = Next().chinese;
        ExpectSymbol("(");
        const ScriptToken& token = NameToken(kWhatSolid);
        const auto round = boost::dynamic_pointer_cast<RoundThrough>(names_.Named(token.text));
        // Both tests are needed: the shape must be a round one through points, and it must have a
        // centre to name.
        if (!round || !round->base) FailAt(token, kScriptUnknownShape, kWhatNothing, token.text);
        Close();
        const boost::shared_ptr<Point> centre = round->base;
        return [centre, name] {
            // An existing label keeps its object and gets a new text; a centre without a label
            // gets a new one.
            if (centre->label) centre->label->text = name;
            else centre->label.reset(new Label(centre, name));
        };
    }

    // [names =] reflect(X, P | l | α), translate(X, A, B | AB),
    // rotate(X, l, degrees), scale(X, O, ratio), extrude(face, A, B | AB):
    // X a point, segment, line, face, plane or solid; the names, when
    // given, are the image points' in the order of X's points.
    Action Image(const ScriptToken* nameToken) {
        const ScriptToken& head = Next();
        chinese_ = head.chinese;
        ExpectSymbol("(");
        const ScriptToken& sourceAt = Peek();
        std::list<boost::shared_ptr<Shape>> sources;
        PointList order;  // the source's points, for the names
        // Fills two lists with different tasks: sources is what gets mapped, and order is the row
        // of points that the given names belong to.
        SourceOperand(sources, order);
        ExpectSymbol(",");
        const ScriptToken& aboutAt = Peek();
        const ScriptOperand about = Operand();
        int kind = ImagePoint::kReflectInPoint;
        // The points that define the transformation. Reflections take them straight from the
        // operand, while a translation from a single point gets its second one below.
        PointList by = about.points;
        double amount = 0.0;
        const bool extrude = head.Is(kKeyExtrude);
        if (head.Is(kKeyReflect)) {
            kind = about.kind == ScriptOperand::kPoint ? ImagePoint::kReflectInPoint
                   : about.kind == ScriptOperand::kLine ? ImagePoint::kReflectInLine
                                                         : ImagePoint::kReflectInPlane;
        } else if (head.Is(kKeyTranslate) || extrude) {
            kind = ImagePoint::kTranslate;
            // The shift goes from one point to another, written either as A, B or as the line AB,
            // which brings both points along.
            if (about.kind == ScriptOperand::kPoint) {
                ExpectSymbol(",");
                by.push_back(Points(NameToken(kWhatPointName), 1, 1)[0]);
            } else if (about.kind != ScriptOperand::kLine) {
                FailAt(aboutAt, kScriptExpected, kWhatPoints);
            }
        } else {
            const bool rotate = head.Is(kKeyRotate);
            kind = rotate ? ImagePoint::kRotate : ImagePoint::kScale;
            if (about.kind != (rotate ? ScriptOperand::kLine : ScriptOperand::kPoint))
                FailAt(aboutAt, kScriptExpected, rotate ? kWhatPoints : kWhatPointName);
            ExpectSymbol(",");
            const ScriptToken& numberAt = Peek();
            amount = Number();
            // One bound serves both uses of the number, degrees for a rotation and ratio for a
            // scaling; negative values are allowed.
            if (!(std::fabs(amount) <= kSolidMaxSize)) FailAt(numberAt, kScriptOutOfRange);
        }
        by.resize(std::min(by.size(), ImagePoint::PointsOf(kind)));
        // The list has just been cut to the number the kind needs, so a plane given by more points
        // keeps its first ones. What can still go wrong here is having too few.
        if (by.size() != ImagePoint::PointsOf(kind)) FailAt(aboutAt, kScriptExpected, kWhatLineOrPlane);
        Close();
        std::vector<std::string> imageNames;
        if (nameToken) {
            imageNames = ScriptScene::SplitNames(*nameToken);
            // The names must match the source's points one to one: three names for ABC.
            if (imageNames.size() != order.size())
                FailAt(*nameToken, kScriptNameCount, kWhatNothing, nameToken->text);
            std::vector<std::string> seen;
            for (const std::string& n : imageNames) {
                for (const std::string& s : seen)
                    if (s == n) FailAt(*nameToken, kScriptRepeatedPoint, kWhatNothing, n);
                seen.push_back(n);
                CheckNew(*nameToken, n);
            }
        }
        // Extruding needs one real face. Points that merely could form a face arrive as several
        // sources and are refused.
        if (extrude && (sources.size() != 1 || !boost::dynamic_pointer_cast<Face>(sources.front())))
            FailAt(sourceAt, kScriptExpected, kWhatFace);
        const float stored = static_cast<float>(amount);
        return [this, kind, by, stored, sources, order, imageNames, extrude] {
            Container& c = world_.scene;
            // Marks where the new points will start, so that they can be told from the older ones
            // after the build.
            const std::size_t before = c.points.size();
            // Extruding maps the face's corners alone; the prism is built on both.
            std::list<boost::shared_ptr<Shape>> mapped = sources;
            // For an extrusion the corners replace the face in what is mapped, so no separate
            // image of the face is asked for; the prism supplies it.
            if (extrude) mapped.assign(order.begin(), order.end());
            if (!ImageConstruction(c).Build(kind, by, stored, mapped)) return;
            // The image of each source point, named in the source's order.
            std::vector<boost::shared_ptr<Point>> made(std::next(c.points.begin(), static_cast<long>(before)), c.points.end());
            // Images are matched to names through the source each one records, so the order in
            // which they were created does not matter.
            for (std::size_t k = 0; k < imageNames.size(); ++k)
                for (const auto& p : made) {
                    const auto* image = dynamic_cast<ImagePoint*>(p.get());
                    if (image && image->source == order[k]) p->label.reset(new Label(p, imageNames[k]));
                }
            if (!extrude) return;
            // The prism on the face and its moved copy.
            c.ClearSelected();
            // The face's corners are selected first and the moved copies after them. The selection
            // was cleared just before, so the new solid is built on these points alone.
            for (const auto& p : order) Select(p);
            for (const auto& p : made) Select(p);
            c.CreatePolyhedron();
        };
    }

    // What a transformation maps: a named shape, a solid's declaration
    // (ABCD-A1B1C1D1), or points: one point, a segment's two (or the two
    // points alone), a face's or solid's corners (or the points alone).
    void SourceOperand(std::list<boost::shared_ptr<Shape>>& sources, PointList& order) {
        const ScriptToken& token = NameToken(kWhatPoints);
        // A named shape is mapped as a whole, and its type says which points the names follow.
        // Plane is asked for before Face, since a plane is a face as well and its defining points
        // are wanted. Named shapes of other types, such as a parameter, are refused.
        if (const boost::shared_ptr<Shape> shape = names_.Named(token.text)) {
            sources.push_back(shape);
            if (const auto plane = boost::dynamic_pointer_cast<::Plane>(shape))
                order.assign(std::begin(plane->through), std::end(plane->through));
            else if (const auto line = boost::dynamic_pointer_cast<StraightLine>(shape))
                order = {line->through1, line->through2};
            else if (const auto face = boost::dynamic_pointer_cast<Face>(shape))
                order.assign(face->vertices.begin(), face->vertices.end());
            else if (const auto solid = boost::dynamic_pointer_cast<::Polyhedron>(shape))
                order.assign(solid->vertices.begin(), solid->vertices.end());
            else
                FailAt(token, kScriptExpected, kWhatPoints);
            return;
        }
        order = names_.PointsOf(token);
        if (Peek().Is("-")) {
            Next();
            const PointList more = names_.PointsOf(NameToken(kWhatSolid));
            order.insert(order.end(), more.begin(), more.end());
            // With a dash a solid must exist; the points alone are not accepted as a substitute
            // here.
            const boost::shared_ptr<Shape> solid = names_.FindSolid(order);
            if (!solid) FailAt(token, kScriptUnknownShape, kWhatNothing, token.text);
            sources.push_back(solid);
            return;
        }
        // Stays null when the figure has no shape on these points, and then the points are mapped
        // one by one. A face is preferred to a solid.
        boost::shared_ptr<Shape> whole;
        if (order.size() == 2) whole = names_.FindSegment(order[0], order[1]);
        else if (order.size() > 2) {
            whole = names_.FindFace(order);
            if (!whole) whole = names_.FindSolid(order);
        }
        if (whole) sources.push_back(whole);
        else sources.insert(sources.end(), order.begin(), order.end());
    }

    // tetrahedron ABCD edge a | octahedron ABCDEF edge a | dodecahedron
    // [20 names] edge a | icosahedron [12 names] edge a: names in order,
    // or, when left out, the first free letters.
    Action Regular(int solidKind) {
        // The corners are worked out once for edge 1 just to learn how many names are needed.
        const std::size_t n = SolidBuilder::RegularCorners(solidKind, 1.0).size();
        std::vector<std::string> names;
        if (!Peek().Is(kKeyEdge)) {
            const ScriptToken& token = NameToken(kWhatPoints);
            names = ScriptScene::SplitNames(token);
            if (names.size() != n) FailAt(token, kScriptNameCount, kWhatNothing, token.text);
            // A declaration with just a first half, so that the usual check for new and distinct
            // names can be reused.
            Declaration d;
            d.first = &token;
            d.before = names;
            CheckNewNames(d);
        }
        ExpectKey(kKeyEdge);
        const float a = Size();
        End();
        // Runs once when no names were given, because the pass fills names and ends the loop; it
        // is skipped when they were.
        for (long k = 0; names.empty() && k >= 0; ++k) {
            // The first n free names of the sequence.
            std::vector<std::string> free;
            // Takes unused names from the sequence in order. If A and C are used and the sequence
            // runs A, B, C, D, the choice starts with B and D.
            for (long i = 0; free.size() < n; ++i)
                if (!PointNames::IsUsed(world_.scene, PointNames::Nth(i))) free.push_back(PointNames::Nth(i));
            names = free;
        }
        return Solid(SolidBuilder::RegularCorners(solidKind, a), names);
    }

    // A reference, not a copy: tokens held as references or pointers throughout the parser depend
    // on the caller's list staying in place.
    const Tokens& t_;
    // Index of the next unread token. Lookahead that has to be undone saves this value and writes
    // it back.
    std::size_t at_ = 0;
    World& world_;
    ScriptScene names_;
    // Taken from the keyword read last at the head of a statement or construction; ExpectKey uses
    // it to choose the spelling in its message.
    bool chinese_ = false;
};
}  // namespace

// Returns a lookup over the figure's present parameters. It keeps a reference to the scene, so the
// scene must outlive it, and it reads values at the time of the call, so a moved slider counts at
// once. An unknown name gives false and leaves value alone.
ExactExpression::Lookup ScriptRunner::Parameters(Container& scene) {
    return [&scene](const std::string& name, double& value) {
        for (const auto& other : scene.otherShapes)
            if (const auto* p = dynamic_cast<const Parameter*>(other.get()))
                if (p->name == name) {
                    value = p->value;
                    return true;
                }
        return false;
    };
}

// Reads a stored function text again, such as the one a plot keeps. A text that no longer fits,
// perhaps because a point it names is gone, gives false; out may then already hold nodes of the
// part that was read.
bool ScriptRunner::Function(const std::string& text, MeasureFunction& out) {
    // Not mentioned again, but needed: while it exists, parameter names can be read as numbers. It
    // is made before the text is split and lasts until the function returns.
    const ExactExpression::Names parameters(Parameters(world_.scene));
    const Tokens tokens = ScriptLexer::Split(text);
    try {
        Parser parser(tokens, world_, named_);
        parser.WholeFunction(out);
        return true;
    } catch (const ScriptFailure&) {
        return false;
    }
}

ScriptAnswer ScriptRunner::Run(const std::string& line) {
    const ExactExpression::Names parameters(Parameters(world_.scene));
    const Tokens tokens = ScriptLexer::Split(line);
    ScriptAnswer answer;
    if (tokens.front().kind == ScriptToken::kEnd) return answer;
    Parser parser(tokens, world_, named_);
    // Errors in the statement are thrown from here, before the selection is cleared or the action
    // runs. The parser stays in scope until the end because the action refers to it.
    const Action act = parser.Statement(answer);
    Container& c = world_.scene;
    // Commands take their input from the selection, so it has to be empty before the action adds
    // its own shapes. A measure builds nothing, and the user's selection is kept.
    if (!answer.measured) c.ClearSelected();
    act();
    // Cleared again so that the shapes selected as input do not stay selected and slip into the
    // next command.
    if (!answer.measured) c.ClearSelected();
    return answer;
}
