// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The errors of the construction language: a code with its position and
// parameters, and the one table of their words in Chinese and English.
#include <stdexcept>
#include <string>

// What went wrong (GameApi::RunStatement reports the code).
enum ScriptCode {
    kScriptOk = 0,
    kScriptExpected = 1,         // `what` was expected here
    kScriptUnknownStatement = 2, // detail: the first word
    kScriptUnknownPoint = 3,     // detail: the point's name
    kScriptNameInUse = 4,        // detail: the name
    kScriptUnknownShape = 5,     // detail: the name of a face or solid
    kScriptDivisionByZero = 6,
    kScriptNegativeRoot = 7,
    kScriptOutOfRange = 8,       // a number too large, or no number at all
    kScriptBadName = 9,          // detail: text that is no point name
    kScriptNameCount = 10,       // detail: the declaration; the names do not fit it
    kScriptRepeatedPoint = 11,   // detail: the point named twice
    kScriptUndefined = 12,       // the measurement has no value in this figure
    kScriptNoSuchSolid = 13,     // the dimensions make no such solid
    kScriptNotPlane = 14,        // detail: points that span no plane
    kScriptBadRange = 15,        // a slider's range, step or value do not fit
    kScriptNotLinear = 16,       // detail: the parameters; a driving number is no a·t + b of one of them
    kScriptNotMoving = 17,       // detail: the name; it follows no parameter
    kScriptNothingNamed = 18,    // detail: the name; the figure has nothing of that name
};

// Words that stand for what was expected (`what` of kScriptExpected).
enum ScriptWhat {
    kWhatNothing = 0,
    kWhatNumber,
    kWhatPointName,      // one point, e.g. E
    kWhatPoints,         // several points, e.g. AC1 or ABCD
    kWhatDeclaration,    // ABCD-A1B1C1D1
    kWhatSymbol,         // detail: the symbol, e.g. “)”
    kWhatKeyword,        // detail: the keyword as the statement spells it
    kWhatEndOfLine,
    kWhatConstruction,   // midpoint, point, centroid, intersect, foot, section
    kWhatMeasure,        // a length, distance, angle, dihedral, area, surface, volume
    kWhatCoordinates,    // (x, y, z) or a construction
    kWhatOnOff,
    kWhatSolid,          // a solid's name or declaration
    kWhatFace,           // a face: points or a name
    kWhatLineOrPlane,
    kWhatName,           // a name for the shape, e.g. l
    kWhatParameter,      // a parameter's name, e.g. t
    kWhatText,           // a text in quotes, e.g. "图1"
    kWhatTickCount,      // 1, 2 or 3
    kWhatMarkPlace,      // three points, or two segments (or a segment and a face) that meet
};

struct ScriptError {
    int code = kScriptOk;
    int column = 0;  // 1-based, in characters of the line
    int what = kWhatNothing;
    std::string detail;
};

// Thrown inside the interpreter; GameApi turns it into a result.
class ScriptFailure : public std::runtime_error {
public:
    explicit ScriptFailure(const ScriptError& e) : std::runtime_error("script"), error(e) {}
    ScriptError error;
};

class ScriptMessages {
public:
    // The message of an error, in Chinese or English; no position in it.
    static std::string Text(const ScriptError& error, bool english);
};
