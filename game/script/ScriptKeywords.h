// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the construction language: each keyword with its ASCII and
// Chinese spellings, and the words of the construction kinds that have one.
// A statement may mix them.
#include <string>
#include <vector>

enum ScriptKeyword {
    kKeyNone = 0,
    // statements
    kKeyCube, kKeyCuboid, kKeyPrism, kKeyPyramid, kKeyCorner, kKeySolid, kKeyFace, kKeySegment,
    kKeyFold, kKeyCylinder, kKeyCone, kKeyFrustum, kKeySphere, kKeyMeasure, kKeyView, kKeyOblique,
    kKeyHide, kKeyShow, kKeyAxes, kKeyLine, kKeyRay, kKeyPlane,
    // parts of statements
    kKeyEdge, kKeyBaseEdge, kKeyHeight, kKeyLateral, kKeyRadius, kKeyTop, kKeyAbout, kKeyBy, kKeyOn, kKeyOff,
    // constructions
    kKeyMidpoint, kKeyPoint, kKeyCentroid, kKeyIntersect, kKeyFoot, kKeySection,
    // a construction kind's own word (ConstructionKinds), the token's text naming it
    kKeyConstruction,
    // measures
    kKeyDistance, kKeyAngle, kKeyDihedral, kKeyArea, kKeySurface, kKeyVolume,
    // numbers
    kKeySqrt, kKeyPi,
    // measures of nets
    kKeyShortest, kKeySector,
    // lines and planes through a point; the common perpendicular
    kKeyParallel, kKeyPerpendicular, kKeyParallelPlane, kKeyPerpendicularPlane, kKeyCommonPerpendicular,
    // moving points
    kKeySlider, kKeyTrace, kKeyPlot, kKeyMin, kKeyMax,
    // textbook marks
    kKeyRightAngle, kKeyArc, kKeyTicks, kKeyText, kKeyAt, kKeyValue,
    // circles and spheres through points, their centres and radii
    kKeyCircle, kKeyInsphere, kKeyCentre,
    // transformations
    kKeyReflect, kKeyTranslate, kKeyRotate, kKeyScale,
    // the regular polyhedra, and solids on a face
    kKeyTetrahedron, kKeyOctahedron, kKeyDodecahedron, kKeyIcosahedron, kKeyExtrude,
    // nets
    kKeyUnfold, kKeyLength,
    // deleting named shapes with what is built on them
    kKeyDelete,
};

class ScriptKeywords {
public:
    // The keyword spelled `word` (ASCII or Chinese), or kKeyNone.
    static ScriptKeyword Find(const std::string& word);
    // The spelling of a keyword in the statement's script: Chinese or ASCII.
    static std::string Spelling(ScriptKeyword key, bool chinese);
    // The length in bytes of the longest Chinese keyword that starts `text`
    // at `at`; 0 when none does.
    static std::size_t ChineseAt(const std::string& text, std::size_t at);
    // Every spelling, for completion.
    static std::vector<std::string> All();
};
