// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exported facade of the game library. The program forwards every user
// action one to one to these methods and drives frames through Go().
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "IPixra.h"

class FigureStep;

#if defined(GAME_BUILDING_LIBRARY)
#define GAME_EXPORT __attribute__((visibility("default")))
#else
#define GAME_EXPORT
#endif

// Filled by LoadFile: the view angles and the projection of the document.
struct State {
    std::int32_t viewAzimuth, viewElevation, originX, originY, unitX, unitY;
};

// What a measurement of the selection is (GameApi::MeasureSelection).
enum MeasureKind {
    kMeasureDistance = 1,    // two points
    kMeasureLength = 2,      // a segment
    kMeasurePointLine = 3,   // a point to a segment's line
    kMeasurePointPlane = 4,  // a point to a face's plane
    kMeasureLineLine = 5,    // two skew lines (neither parallel nor meeting)
    kMeasureAngleLines = 6,  // two segments' lines, 0° to 90°
    kMeasureAngleLineFace = 7,
    kMeasureDihedral = 8,    // two faces, on their common edge or between their planes
    kMeasureArea = 9,        // a face
    kMeasureSurface = 10,    // a solid's surface area
    kMeasureVolume = 11,     // a solid's volume
    kMeasureParallelLines = 12,  // two distinct parallel lines
    kMeasureSurfacePath = 13,    // the shortest path over a solid's surface between two points
    kMeasureSectorAngle = 14,    // the angle of the sector a cone's side rolls out to
    kMeasureCombined = 15,       // measurements joined by + − × ÷ (PA + PC)
    kMeasureRadius = 16,         // a sphere's or circle's radius
    kMeasureLinePlane = 17,      // a line parallel to a face's plane
    kMeasurePlanePlane = 18,     // two distinct parallel planes
};

// One measurement: its value in model units (angles in degrees), the names
// of what was measured and the exact form, both UTF-8 and empty when there
// is none ("√6/3", "60°", "cos θ = 1/3").
struct MeasureItem {
    static constexpr int kTextSize = 64;
    int kind;
    double value;
    char subject[kTextSize];
    char exact[kTextSize];
};

// A ready-made solid for GameApi::ConstructSolid. Lengths in model units.
enum SolidKind {
    kSolidPrism = 1,        // regular n-gonal prism (oblique with an offset)
    kSolidPyramid = 2,      // regular n-gonal pyramid
    kSolidFrustum = 3,      // frustum of a regular n-gonal pyramid
    kSolidCylinder = 4,
    kSolidCone = 5,
    kSolidConeFrustum = 6,  // frustum of a cone
    kSolidSphere = 7,
    // The right-angled solids, their corner A (P) at the cursor's side of
    // the base: size, topSize and height are the edges along x, y and z.
    kSolidCuboid = 8,            // ABCD-A₁B₁C₁D₁: AB = size, AD = topSize, AA₁ = height
    kSolidRightCorner = 9,       // P-ABC, PA ⊥ PB ⊥ PC: PA = size, PB = topSize, PC = height
    // A regular n-gonal pyramid given by its lateral edge in `height`
    // (longer than the base's circumradius).
    kSolidPyramidByLateral = 10,
    // The regular polyhedra by their edge in `size`, standing on the
    // ground: the tetrahedron ABCD on its face ABC, the octahedron ABCDEF
    // on its corner F (ABCD its middle square, E the top), the
    // dodecahedron A…T and the icosahedron A…L on their lowest corners.
    kSolidTetrahedron = 11,
    kSolidOctahedron = 12,
    kSolidDodecahedron = 13,
    kSolidIcosahedron = 14,
};
constexpr int kSolidMinSides = 3;
constexpr int kSolidMaxSides = 12;
constexpr float kSolidMaxSize = 1000.0f;  // largest radius, edge, height or offset
struct SolidParams {
    int kind;         // a SolidKind
    int sides;        // 3..12, for prisms, pyramids and frustums
    int byEdge;       // 1: size and topSize are edge lengths, 0: circumradii
    float size;       // base radius (or edge); a sphere's radius
    float height;     // 0 for a sphere
    float topSize;    // the top's radius (or edge) of a frustum
    float offsetX;    // the top's (or apex's) shift from straight above the
    float offsetY;    // base centre, along model x and y
    int equator;      // a sphere's equator is drawn
};

// The outcome of a statement of the construction language (RunStatement,
// RunScript, EvaluateExpression). On an error: its line (RunScript) and
// column (1-based, in characters), a code from game/script's ScriptCode and
// the message, in Chinese or English. For a measure statement: measured = 1
// with the measurement as MeasureSelection gives it.
struct ScriptResult {
    int line = 0;
    int column = 0;
    int code = 0;  // 0: success
    std::string message;
    int measured = 0;
    int kind = 0;  // a MeasureKind
    double value = 0.0;
    std::string exact;
    std::string subject;
    // For `measure min(…, t)` and `measure max(…, t)`: extremum = 1, the
    // measurement above is the one at the place t = at; atExact is the
    // place's exact form, empty when it is numeric.
    int extremum = 0;
    double at = 0.0;
    std::string atExact;
};

// A parameter of the figure (参数), as its slider shows it: the range, the
// step a slider moves by, the value, and the animation (speed in shares of
// the range per second; mode 0 runs once, 1 back and forth).
struct ParameterInfo {
    std::string name;
    double low = 0.0, high = 1.0, step = 0.0, value = 0.0, speed = 0.0;
    int mode = 0;
    int playing = 0;
};

// A plot's curve: samples t[k] → value[k] (defined[k] = 0 where the
// function has no value), the parameter's value now and the function's
// there, and the least and greatest values with their places; the exact
// forms are empty where they are numeric.
struct PlotData {
    std::string function, parameter;
    double low = 0.0, high = 1.0;
    std::vector<double> t, value;
    std::vector<int> defined;
    double at = 0.0, atValue = 0.0;
    int atDefined = 0;
    int hasMin = 0, hasMax = 0;
    double minAt = 0.0, minValue = 0.0, maxAt = 0.0, maxValue = 0.0;
    std::string minAtExact, minExact, maxAtExact, maxExact;
};

// The kinds GameApi::ConstructPoint takes.
enum PointKind {
    kPointOnSegment = 2,         // the midpoint of the first selected segment
    kPointPlusVectors = 3,       // the first point plus the other segments' vectors
    kPointPlusCross = 4,         // the first point plus the cross product of two segments
    kWeightedCentre = 5,         // the centre of the selected points
    kLineFaceIntersection = 6,   // a segment's line meets a face's plane
    kLineLineIntersection = 7,   // two segments' lines meet
    kCircumcentre = 8,           // of the triangle of the first three selected points
    kIncentre = 9,               // of that triangle
    kOrthocentre = 10,           // of that triangle
};
// The group of the 构造 menu a construction kind's item stands in.
enum ConstructionMenuGroup {
    kMenuGroupPoints = 0,   // 作点: points on and between segments, faces and vectors
    kMenuGroupCentres = 1,  // 特殊点: the centres of points and of triangles
};
// A construction kind as the program offers it (GameApi::ConstructionKinds).
// Strings are UTF-8 and live as long as the library.
struct ConstructionKindInfo {
    int kind;             // a PointKind, what ConstructPoint takes
    int command;          // the program's command id for its menu item; 0: none
    const char* text;     // the menu text in Chinese with its mnemonic ("外心(&W)")
    const char* english;  // the menu text in English ("&Circumcentre")
    const char* keys;     // shortcuts separated by ';', "" for none
    const char* prompt;   // status-bar text, "\n", tool tip; "" for none
    const char* englishPrompt;  // the same in English
    // What it takes from the selection, in order: P a point, L a segment or
    // line, F a face or plane; '+' repeats the letter before it ("PPP", "PL+").
    const char* takes;
    const char* word;     // its function in the construction language ("circumcentre"); "" for none
    const char* chinese;  // the same in Chinese ("外心"); "" for none
    int separatorBefore;  // 1: the menu has a separator before it
    int group;            // a ConstructionMenuGroup
};
// The modes of GameApi::Hide, Move and Rotator: start a group at once, stop
// the last group, stop every group, make a group behind a new button.
enum GroupMode { kGroupStart = 1, kGroupStopLast = 2, kGroupStopAll = 3, kGroupButton = 4 };
// The selection types of GameApi::SetSelType. kPickInOrder is a mode of the
// click only (shapes are asked with the others): a point, else a segment,
// else a button or the axes, else the frontmost face under the cursor, else
// that face's solid.
enum PickMode { kPickPoints = 1, kPickSegments = 2, kPickFaces = 3, kPickObjects = 4, kPickInOrder = 5 };
// The kinds of GameApi::ConstructStraightLine.
enum StraightLineKind { kStraightLine = 0, kStraightRay = 1 };
// The kinds of GameApi::ConstructIncidence.
enum IncidenceKind {
    kParallelLine = 1,          // 平行线: a point and a segment or line
    kPerpendicular = 2,         // 垂线: a point and a face or plane (a line); a point and a segment or line (to its foot)
    kParallelPlane = 3,         // 平行平面: a point and a face or plane
    kPerpendicularPlane = 4,    // 垂直平面: a point and a segment or line
    kCommonPerpendicular = 5,   // 公垂线: two segments or lines
    kPlanesMeet = 6,            // 交线: two faces or planes (a line); three (their point)
};
// The textbook marks of GameApi::AddMark (标注).
enum MarkKind { kMarkRightAngle = 1, kMarkArc = 2, kMarkTicks = 3, kMarkText = 4 };
// What GameApi::ConstructRoundThrough builds.
enum RoundThroughKind { kCircleThrough = 1, kSphereThrough = 2, kInsphere = 3 };
// What GameApi::ConstructImage maps by.
enum ImageKind {
    kImageReflectPoint = 1,  // in the last selected point
    kImageReflectLine = 2,   // in the last selected segment's or line's line
    kImageReflectPlane = 3,  // in the last selected face's or plane's plane
    kImageTranslate = 4,     // by the last selected segment, start to end
    kImageRotate = 5,        // about the last selected segment or line, by degrees
    kImageScale = 6,         // about the last selected point, by a ratio (位似)
};
// What GameApi::ConstructOnFace builds on the selected face.
enum FaceSolidKind {
    kOnFaceBySelection = 0,  // a prism with a segment selected, else a pyramid
    kPyramidOnFace = 1,      // to a selected point
    kPrismOnFace = 2,        // along the last selected segment (拉伸)
};

// What a call that may change something did (GameApi::LastResult).
enum ChangeFlags : unsigned {
    kChangedNothing = 0,
    kChangedFigure = 1,     // shapes, their flags, groups, buttons, the axes' flag
    kChangedView = 2,       // angles, origin, units, the oblique projection
    kChangedSelection = 4,  // the selected shapes or the current point
};
// What GameApi::UnfoldSelection did.
enum UnfoldRefusal {
    kUnfoldMade = 0,
    kUnfoldNoSolid = 1,    // no polyhedron, nor a face or edge of one, is selected
    kUnfoldNoSurface = 2,  // the solid has no closed surface of faces
    kUnfoldBadCuts = 3,    // the cut edges leave faces apart or the joined ones close a ring
    kUnfoldOverlaps = 4,   // the flat net would cover some part of the plane twice
};
// Why a construction built nothing; the program turns it into a hint.
enum BuildReason {
    kBuildDone = 0,               // it built something, or the call is no construction
    kBuildSelectionUnfit = 1,     // the selection offers nothing it takes
    kBuildFootUnfit = 2,          // a foot takes a point, then a segment or a face
    kBuildSectionUnfit = 3,       // a section takes a solid, then three points or a face
    kBuildCursorUnplaceable = 4,  // the position is not one a point may take
    kBuildSolidUnfit = 5,         // the dimensions make no solid
    kBuildBeyondReach = 6,        // the point it would make lies farther out than a document holds
};
struct CommandResult {
    unsigned changed;  // ChangeFlags
    int built;         // 1 when the call made shapes, groups or buttons
    int reason;        // a BuildReason; kBuildDone when built
};
// How many calls changed each part, over the engine's life (loads and
// File→New count for all three). Two readings that are equal mean that
// part stood still between them, however many calls ran. `steps` counts
// the frames that moved the figure by a running motion or rotation,
// `builds` the calls that built something.
struct Revisions {
    unsigned long long figure, view, selection, steps, builds;
};

class GAME_EXPORT GameApi {
public:
    GameApi& operator=(const GameApi&);  // copies nothing

    int Init();   // once: tables, drawing context, default view, axes; always 1
    int Go();     // renders one frame; always 1
    int Loop();   // the library's own event loop; 1 when it ends
    int End();    // does nothing; 1

    IPixra* SetPixra(IPixra* renderer);  // returns the previous renderer
    // What the facade holds always saves and loads back: units are held to
    // 1..10000 pixels, the origin to ±10⁶ pixels, mouse positions to model
    // coordinates within ±500 000.
    void SetUnit(int unitX, int unitY);
    void Origin(int x, int y);
    void SetView(int azimuth, int elevation, int unused);
    void SetDrawPoint(bool value);
    int HelpLine(int on);        // guide lines on/off; returns 0
    void SetSelType(int type);
    int SetCDTShow(int visible); // axes visible flag; returns 0
    int SetCorDTShow(bool unused);  // toggles the axes; returns the new flag

    // Both do nothing for a coordinate that is NaN, infinite or beyond
    // ±500 000; a null or empty name gives a label with no text (ReSetP).
    void CreatePN(float x, float y, float z, const char* name);
    void ReSetP(float x, float y, float z, const char* name);

    void OnLButtonDown(int x, int y, float& px, float& py, float& pz, std::string& name);
    void OnLButtonUp(int x, int y, float& px, float& py, float& pz);
    void OnMouseMove(int x, int y, float& px, float& py, float& pz);
    int OnRButtonDown(int x, int y, float& px, float& py, float& pz);
    int OnRButtonUp(int x, int y, float& px, float& py, float& pz);

    void ClearSelected();
    void SelectAll();
    void Delete(int unused);
    void SetColor(int colour);
    void Hide(int mode);
    void Move(int mode);
    void Rotator(int mode);
    void ConstructPoint(int kind);
    void ConstructLine();
    void ConstructFace();
    void CreatePolyhedron();

    int SaveFile(const char* path, int format);  // 1 on success, 0 on failure
    int LoadFile(const char* path, State& state);

    // Returns the figure and the view to their state right after Init
    // (File→New). Returns 1.
    int NewFigure();

    // The document in memory: SaveToBuffer puts into `out` exactly the bytes
    // SaveFile would write (1), or leaves it untouched when the figure
    // cannot be written (0). LoadFromBuffer reads such bytes with every
    // check LoadFile makes, fills `state` like LoadFile and returns 1; on
    // any failure it returns 0 and the figure stays as it was.
    int SaveToBuffer(std::string& out);
    int LoadFromBuffer(const std::string& in, State& state);

    // 1 while the figure's axes are shown, 0 while hidden or absent.
    int AxesShown();

    // The measurements of the current selection: up to `capacity` of them
    // into `items`; returns how many there are in all.
    int MeasureSelection(MeasureItem* items, int capacity);
    // The figure's answer key as JSON: every named point with its model
    // coordinates, every segment's length, face's area and solid's surface
    // area and volume, each with its exact form where there is one.
    // Returns 1.
    int MeasureReport(std::string& json);

    // The foot of the perpendicular from the first selected point to the
    // first selected segment's line, or else to the first selected face's
    // plane; a constructed point that follows them.
    void ConstructFoot();
    // The section of the first selected solid by the plane through three
    // selected points, or else through a selected face: a face that follows.
    void ConstructSection();
    // Turns what a rotation would turn by `degrees` about the first
    // selected segment and stops there; a button runs and pauses it. A
    // positive angle turns clockwise as seen from the segment's end looking
    // back at its start: by −degrees in the right-hand sense about the
    // direction start → end (saved folds rely on this sense).
    void FoldBy(float degrees);
    // Every fold turns back to where it started.
    void TurnBack();

    // The view. None of these changes the figure; the document keeps the
    // view in force when it is saved.
    // Fills `state` with the angles, origin and units in force, as LoadFile
    // does after a load.
    void GetView(State& state);
    // The textbook oblique projection (y right and z up at full length, x at
    // 45° to the lower left at half length). SetView leaves it again.
    void SetOblique();
    // 1 while the oblique projection is in force (also after loading a
    // document saved in it), else 0.
    int IsOblique();
    // Sets the units, held to 5..10000 pixels per unit, and moves the origin
    // so that what lies under window point (x, y) stays there.
    void ZoomAbout(int x, int y, int unitX, int unitY);
    // Moves the origin by (dx, dy) pixels.
    void PanBy(int dx, int dy);
    // Units and origin so that the figure's visible points fill about 80% of
    // a window of width × height pixels, centred. 0 and nothing changed
    // when there is no such point.
    int FitView(int width, int height);

    // 1 when the next Go may draw something other than the last one: a call
    // that can change the picture (any call but Go, NeedsFrame, the queries,
    // saving, and Origin or SetPixra with the values in force) since the
    // frame before last, or a motion or rotation running. 0 when the frame
    // would repeat the one on screen, so the caller may skip Go.
    int NeedsFrame();

    // Draws the figure once for a file or a printer into `renderer`, a
    // single frame from Clear to Present: every shape once in its own
    // colour (the selection is not shown), no guide lines, no on-screen
    // buttons, no animation step. Window coordinates are `scale` times
    // those of the screen frame (1..kMaxFigureScale; a power of two keeps
    // them exact multiples). `axes`: kFigureAxesAsShown, Off or On. The
    // screen frame and the view are unchanged. 1 on success; 0 before
    // Init, without a renderer or with a scale out of range.
    static constexpr int kMaxFigureScale = 64;
    static constexpr int kFigureAxesAsShown = -1;
    static constexpr int kFigureAxesOff = 0;
    static constexpr int kFigureAxesOn = 1;
    int DrawFigure(IPixra* renderer, int scale, int axes);
    // Builds the solid with its base centre (a sphere's centre) at the 3D
    // cursor; its corner points and centres are new named free points, and
    // the solid with its points becomes the selection. 0, with nothing
    // built, when the dimensions make no such solid.
    int ConstructSolid(const SolidParams& params);

    // Editing a figure. Point names run A … Z, A1 … Z1, A2 … (see
    // PointNames); a name is a point's label text.
    // The first name of that sequence no point of the figure carries.
    void NextPointName(std::string& name);
    // 1 when a point of the figure carries `name`, else 0.
    int IsPointNameUsed(const char* name);
    // Names every point of the figure that has no label; returns how many.
    int NameUnnamedPoints();
    // The current point: 1 for a free point, 2 for a constructed one, with
    // its model coordinates and name (empty without a label); 0 and nothing
    // written when there is none.
    int CurrentPoint(float& x, float& y, float& z, std::string& name);
    // Gives the current point the label text `name` (a label is made when
    // it has none); its position is not touched. Nothing without one.
    void RenameCurrentPoint(const char* name);
    // Makes the point under the window pixel the current point (the first
    // of the figure's points there, selected or not); 1 if there is one.
    int PointAtPixel(int x, int y);
    // ConstructPoint(2) at the ratio t along the first selected segment
    // (0 its start, 1 its end).
    void ConstructPointOnSegment(float t);
    // Deletes the selection and everything built on it: segments, faces and
    // solids on deleted points, constructed points whose parents go, and
    // the motions, rotations and buttons that lose their points, paths,
    // axes or every target. The figure stays one that saves and loads.
    void DeleteWithDependants();
    // Cursor grid of `step` model units for the horizontal position and the
    // height; 0 (the start value) turns it off.
    void SetSnapStep(float step);
    // The model point a left press at the window pixel would place the
    // cursor at, without moving it; the cursor itself while a button is held.
    void CursorAt(int x, int y, float& px, float& py, float& pz);
    // True when a free point may be put at (x, y, z): every coordinate finite
    // and nearer zero than the far value a click reports where the view looks
    // along the horizontal plane (a document could not draw such a point
    // sensibly, and the reader's limits lie beyond it).
    static bool CanPlacePoint(float x, float y, float z);
    // A count that grows with every call that may change the figure or the
    // view and with every frame that steps a running motion or rotation.
    // While it stands still the bytes SaveToBuffer writes stand still too,
    // so a caller may keep a snapshot instead of taking it again.
    unsigned long long ChangeCount();
    // The projection origin as the library holds it, in window pixels and
    // not rounded (zooming about a point leaves it between pixels; the
    // whole-pixel origin GetView reports cannot give it back).
    void GetOriginExact(float& x, float& y);
    // Puts the origin at (x, y), held to what documents take.
    void SetOriginExact(float x, float y);
    // The selection after a construction: ShapeTally counts the figure's
    // shapes; SelectOnlyAdded(tally) then leaves selected only the shapes
    // added since (nothing changes when none was) and answers how many of
    // them are points, the last of which is the current point.
    int ShapeTally();
    int SelectOnlyAdded(int tally);
    // What the last left click of the in-order pick did: the kind of the
    // shape it selected (1 point, 2 segment, 3 face, 4 solid, 5 a mark; 0
    // when it selected nothing or took a selection back), its name ("A",
    // "AB", "ABCD", a mark's points "HPA" or text; empty when unnamed), its
    // place among the shapes under the
    // cursor (from 1; also of one taken back, 0 when the cycle is over)
    // and their count. A click on the same shapes again goes on after it.
    int LastClick(std::string& name, int& place, int& count);

    // The construction language. RunStatement runs one line (UTF-8) on the
    // figure: 1 on success; 0 with the error in `result` and the figure
    // unchanged. Messages in English when `english` is 1, else Chinese.
    int RunStatement(const char* utf8, ScriptResult& result, int english);
    // Runs every line of a script in turn; 1 with the answer key as JSON:
    //   {"measures": [{"line": 3, "statement": "measure AC1", "value": …,
    //     "exact": "2√3"}, …], then the keys MeasureReport gives.
    // 0 with the first error in `error` (its line too) and the figure as it
    // was before the script.
    int RunScript(const char* utf8, std::string& answerKey, ScriptResult& error, int english);
    // The value of an exact expression (√2/2, 2π, 1/3 …) that is the whole
    // text: 1, or 0 with the error and `value` untouched.
    int EvaluateExpression(const char* utf8, double& value, ScriptResult& error, int english);
    // The keywords and point names that begin with `prefix`, one a line,
    // sorted: what completing a word of a statement may offer.
    void ScriptCompletions(const char* prefix, std::string& words);
    // The figure's parameters, in the order they were made: ParameterCount,
    // then GetParameter (1, or 0 for an index out of range).
    int ParameterCount();
    int GetParameter(int index, ParameterInfo& out);
    // Moves a parameter to a value (held to its range); 1 when it moved.
    int SetParameterValue(int index, double value);
    // Starts (playing 1) or stops its animation, at `speed` shares of the
    // range per second (0 < speed ≤ 100) once (mode 0) or back and forth
    // (1); 0, nothing changed, for a bad index, speed or mode. Starting a
    // run that ended at the top starts it again from the bottom.
    int SetParameterAnimation(int index, int playing, double speed, int mode);
    // One animation step of every playing parameter, `seconds` long; 1 when
    // a value moved. Not an edit of the figure's own.
    int AdvanceParameters(double seconds);
    // The figure's plots (`plot(f, t)`, kept in its document), in the order
    // they were made: PlotCount, then PlotCurve with `samples` ≥ 2 points
    // over the plot's range (1, or 0 when the function no longer reads on
    // the figure).
    int PlotCount();
    int PlotCurve(int index, int samples, PlotData& out);
    // The plot's function and parameter and their values now, without the
    // curve: 1, or 0 when the plot is gone or the function is undefined now.
    int PlotNow(int index, std::string& function, std::string& parameter, double& t, double& value);
    // Delete a parameter with everything built on it (the points it drives
    // and what stands on them, its traces and plots), or a plot alone; the
    // selection is cleared as by Delete. 1 when something went; 0, nothing
    // changed, for an index out of range.
    int DeleteParameter(int index);
    int DeletePlot(int index);
    // 透明: makes the selected solids see-through (they hide nothing and
    // nothing hides their lines), or opaque again when all of them are;
    // returns how many changed. A solid built inside another starts
    // see-through.
    int ToggleSeeThrough();
    // 自动视角: turns the view to angles near the default ones (19.5°,
    // 18.3°) in which no point of the figure falls within 3 pixels of a
    // segment or edge it does not lie on, nor of another point; the
    // clearest of them when none is clear. The units and origin stay.
    // 复位视图 ends with it. Always 1.
    int AutoView();
    // AutoView while the view is still the starting one (angles untouched,
    // not oblique): the first view of a figure built at once, as
    // `Stereon --run` draws it.
    void FirstView();
    // Dragging a point's name with the mouse (window pixels): LabelAtPixel
    // holds the name drawn there (1) or none (0), changing nothing;
    // DragLabelBy draws it moved by (dx, dy) from where it was, nothing
    // kept; DropLabelBy keeps it there, in the document, and lets go (1
    // when it moved). A name put by hand stays where it was put.
    int LabelAtPixel(int x, int y);
    void DragLabelBy(int dx, int dy);
    int DropLabelBy(int dx, int dy);
    // Cut and paste through documents of the program's own format.
    // CopySelection puts into `out` the document of the selected shapes
    // with everything they are built on (no axes, buttons, motions or
    // groups; a selected edge or face stands for its owner) and returns 1;
    // 0, `out` untouched, when nothing such is selected or a selected shape
    // is built on the axes. Nothing changes.
    int CopySelection(std::string& out);
    // Adds the shapes of such a document (or of any document, without its
    // axes and buttons and what is built on them) to the figure at their
    // model positions, alone selected; a pasted point named as a point of
    // the figure takes the next free name. 1 when shapes were added; 0,
    // nothing changed, when the reader refuses the bytes or they hold no
    // such shape.
    int PasteFigure(const std::string& in);
    // What the last call that may change something did (every call but Go,
    // the queries, saving and drawing for a file). Finding it costs time in
    // proportion to the selection and the buttons, not to the figure.
    CommandResult LastResult();
    void GetRevisions(Revisions& out);
    // The names of the points of the first shape the last building call
    // made (a point: its own name; a segment, face or solid: its points'
    // names in order, at most kSubjectPoints of them), as they are now,
    // digits lowered ("AC₁"); empty when it is gone or nothing was built.
    static constexpr int kSubjectPoints = 8;
    void BuiltSubject(std::string& names);
    // 直线 and 射线: the line (kind 0) or ray (kind 1) through the first two
    // selected points, or along the first selected segment, drawn a little
    // beyond the figure; a ray starts at the first point.
    void ConstructStraightLine(int kind);

    // The bounds of a document. A file larger than kMaxDocumentMegabytes
    // MiB is refused before it is parsed; a name or label text longer than
    // kMaxNameCharacters characters (UTF-8 code points) is refused by the
    // reader, by CreatePN and by RenameCurrentPoint (which then change
    // nothing), and ReSetP then keeps the old name.
    static constexpr int kMaxDocumentMegabytes = 8;
    static constexpr int kMaxNameCharacters = 64;
    // 1 when `name` (UTF-8, null for none) is within kMaxNameCharacters.
    static int NameFits(const char* name);
    // Why the last LoadFile or LoadFromBuffer failed (kLoadAccepted after
    // one that succeeded, and before any).
    enum LoadRefusal {
        kLoadAccepted = 0,
        kLoadUnreadable = 1,   // no such file, not a regular file, not readable
        kLoadTooLarge = 2,     // beyond kMaxDocumentMegabytes
        kLoadNameTooLong = 3,  // a name or label text beyond kMaxNameCharacters
        kLoadInvalid = 4,      // not a document, or not one the program can hold
    };
    int LastLoadRefusal();
    // 平面: the plane through three selected points, a segment or line and
    // a point, two segments or lines, or a face, drawn as a parallelogram
    // named by the first free Greek letter (α, β, …).
    void ConstructPlane();
    // Lines and planes through a point parallel or perpendicular to the
    // selection, the common perpendicular and where planes meet, by
    // IncidenceKind; what it makes follows its parents and is undefined
    // while they are parallel (planes that do not meet, lines that do not
    // cross). Nothing when the selection does not fit the kind.
    void ConstructIncidence(int kind);
    // 标注: a textbook mark from the selection, drawn in every frame and
    // export and kept in the document. kMarkRightAngle: at the first of
    // three selected points between the other two, or where two selected
    // segments meet, or where a selected segment meets a selected face;
    // kMarkArc: at the middle of three points (or where two segments
    // meet), showing the measured angle when `count` is 1, else `text`
    // (a letter such as α; null or empty for none); kMarkTicks: `count`
    // (1 to 3) strokes across each selected segment; kMarkText: `text` at
    // the first selected point, else segment, else face. 1 when a mark was
    // added; 0 and nothing changed otherwise (the reason kBuildSelectionUnfit).
    int AddMark(int kind, int count, const char* text);
    // 过点作圆/球 (RoundThroughKind): the circle through the first three
    // selected points; the sphere through the first four (外接球), or
    // through a selected tetrahedron's corners; the sphere touching a
    // selected tetrahedron's faces (内切球), or those of the tetrahedron on
    // the first four points. Each follows its points and is undefined
    // (drawn nowhere) while they are collinear or coplanar; a sphere
    // through points is see-through.
    void ConstructRoundThrough(int kind);
    // 变换 (ImageKind): the images of the selected points, segments, faces
    // and solids (all but the last selected shape that gives the
    // transformation) under a reflection, translation, rotation by
    // `amount` degrees or dilation by the ratio `amount`; they follow
    // their sources and the transformation's points.
    void ConstructImage(int kind, float amount);
    // 展开: the net of the selected polyhedron, or of the solid of the first
    // selected face, which then stays down (else its lowest face); the
    // selected edges of the solid are cut, and with none the net is one that
    // does not overlap. The net is made flat and selected, the solid and its
    // corners hidden in its place. kUnfoldMade, else why not (UnfoldRefusal),
    // the figure unchanged.
    int UnfoldSelection();
    // The fold fraction of the net the slider acts on (the first selected
    // net, else the figure's last one): 0 the solid … 1 flat; -1 with none.
    double NetFraction();
    // Sets that net's fold fraction, held within 0 … 1.
    void SetNetFraction(double fraction);
    // 棱锥、拉伸 (FaceSolidKind): the pyramid on the first selected face
    // to a selected point, or the prism made by moving the face along the
    // last selected segment, its top following the face and the segment.
    void ConstructOnFace(int kind);
    // The construction kinds ConstructPoint takes, in the order of the 构造
    // menu: points `rows` at the table and returns its length.
    int ConstructionKinds(const ConstructionKindInfo*& rows);
    // 1 when a textbook mark's strokes or text are drawn at the window
    // pixel as the last frame drew them (a left click there selects it, a
    // free text's press also holds it for dragging); 0 otherwise. Changes
    // nothing.
    int MarkAtPixel(int x, int y);

    // Undo records of steps that only add shapes (see FigureStep): the
    // program opens a step before a command and closes it after. The record
    // EndFigureStep returns takes the step back and forth by the shapes it
    // added, with the selection and current point before and after it; null
    // when a call of the step edited the figure in place, removed shapes,
    // or the figure was replaced (always in the browser module, whose
    // editor keeps copies of the document). With `keepBefore` 1 the document as it
    // was when the step opened is put into `before` when no record can be
    // made (taken just before the first call that edits in place; empty
    // when it could not be written, or the step never edited).
    void BeginFigureStep(int keepBefore);
    std::shared_ptr<FigureStep> EndFigureStep(std::string& before);
    // 1 when the step was taken back (put back); 0, nothing changed, when
    // the record does not hold for the figure as it is now (a load or
    // File→New since, the figure's ends not where the step left them, or,
    // for a redo, the view turned since the undo). A record must not
    // outlive its engine.
    int UndoFigureStep(FigureStep& step);
    int RedoFigureStep(FigureStep& step);
    // SaveFile that also puts into `written` the bytes the file now holds
    // (what SaveToBuffer would give), so a caller keeping them need not
    // write the document a second time; `written` untouched on failure.
    int SaveFileKeeping(const char* path, int format, std::string& written);

    // Names that say what they do, for the calls named in abbreviations:
    // each does exactly what the call it names does.
    void ShowAxes(bool shown);          // SetCDTShow
    bool ToggleAxes();                  // SetCorDTShow: the new flag
    void SetPickMode(int mode);         // SetSelType: a PickMode
    void PlaceFreePoint(float x, float y, float z, const char* name);    // CreatePN
    void MoveCurrentPoint(float x, float y, float z, const char* name);  // ReSetP

    // GetGame's engine; CreateGame makes others. A copy is a handle on the
    // default engine, as assigning copies nothing.
    GameApi();
    GameApi(const GameApi&);
    ~GameApi();

private:
    friend GAME_EXPORT std::unique_ptr<GameApi> CreateGame();
    class Engine* engine_ = nullptr;  // owned; null: the default engine
};

// The process's default engine.
GAME_EXPORT GameApi& GetGame();
// A new engine of its own: its own figure, view, free-point registry,
// button layout, counters and script session, Init pending as at library
// load. Engines never see each other's figures; engines driven from
// several threads run at the same time, and calls on one engine from
// several threads take turns.
GAME_EXPORT std::unique_ptr<GameApi> CreateGame();
