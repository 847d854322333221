// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/ScriptKeywords.h"

#include <cstring>

#include "scene/ConstructionKinds.h"

namespace {
// A key may have several rows and an ASCII word may serve several keys, so lookups in both
// directions take the first row that fits.
struct Row {
    ScriptKeyword key;
    const char* ascii;
    // Slots without a spelling are null, and loops over them must skip those.
    const char* chinese[3];  // the first one is shown in messages
};

// Row order matters where something repeats. The word "edge" finds kKeyEdge because that row
// precedes kKeyBaseEdge, which is then reached only by 底棱. The rows "anglemark" and "center" have
// no Chinese form and must follow "arc" and "centre": Spelling takes the first row of a key and
// would otherwise build a string from null.
const Row kRows[] = {
    {kKeyCube, "cube", {"正方体"}},
    {kKeyCuboid, "cuboid", {"长方体"}},
    {kKeyPrism, "prism", {"正棱柱"}},
    {kKeyPyramid, "pyramid", {"正棱锥"}},
    {kKeyCorner, "corner", {"墙角"}},
    {kKeySolid, "solid", {"多面体"}},
    {kKeyFace, "face", {"面"}},
    {kKeySegment, "segment", {"线段"}},
    {kKeyFold, "fold", {"折叠"}},
    {kKeyCylinder, "cylinder", {"圆柱"}},
    {kKeyCone, "cone", {"圆锥"}},
    {kKeyFrustum, "frustum", {"圆台"}},
    {kKeySphere, "sphere", {"球", "外接球"}},
    {kKeyMeasure, "measure", {"度量"}},
    {kKeyView, "view", {"视角"}},
    {kKeyOblique, "oblique", {"斜二测"}},
    {kKeyHide, "hide", {"隐藏"}},
    {kKeyShow, "show", {"显示"}},
    {kKeyAxes, "axes", {"坐标系"}},
    {kKeyLine, "line", {"直线"}},
    {kKeyRay, "ray", {"射线"}},
    {kKeyPlane, "plane", {"平面"}},
    {kKeyEdge, "edge", {"棱长"}},
    {kKeyBaseEdge, "edge", {"底棱"}},
    {kKeyHeight, "height", {"高"}},
    {kKeyLateral, "lateral", {"侧棱"}},
    {kKeyRadius, "radius", {"半径"}},
    {kKeyTop, "top", {"上底半径", "顶半径"}},
    {kKeyAbout, "about", {"沿"}},
    {kKeyBy, "by", {"转", "到"}},
    {kKeyOn, "on", {"开"}},
    {kKeyOff, "off", {"关"}},
    {kKeyMidpoint, "midpoint", {"中点"}},
    {kKeyPoint, "point", {"分点", "动点"}},
    {kKeyCentroid, "centroid", {"重心"}},
    {kKeyIntersect, "intersect", {"交点"}},
    {kKeyFoot, "foot", {"垂足"}},
    {kKeySection, "section", {"截面"}},
    {kKeyDistance, "distance", {"距离"}},
    {kKeyAngle, "angle", {"夹角", "角"}},
    {kKeyDihedral, "dihedral", {"二面角"}},
    {kKeyArea, "area", {"面积"}},
    {kKeySurface, "surface", {"表面积"}},
    {kKeyVolume, "volume", {"体积"}},
    {kKeySqrt, "sqrt", {"√"}},
    {kKeyPi, "pi", {"π"}},
    {kKeyShortest, "shortest", {"最短路径"}},
    {kKeySector, "sector", {"扇形角"}},
    {kKeyParallel, "parallel", {"平行线"}},
    {kKeyPerpendicular, "perpendicular", {"垂线"}},
    {kKeyParallelPlane, "parallelplane", {"平行平面"}},
    {kKeyPerpendicularPlane, "perpendicularplane", {"垂直平面", "垂面"}},
    {kKeyCommonPerpendicular, "commonperpendicular", {"公垂线"}},
    {kKeySlider, "slider", {"滑块", "参数"}},
    {kKeyTrace, "trace", {"轨迹"}},
    {kKeyPlot, "plot", {"函数图像", "图像"}},
    {kKeyMin, "min", {"最小值"}},
    {kKeyMax, "max", {"最大值"}},
    {kKeyRightAngle, "rightangle", {"直角标记"}},
    {kKeyArc, "arc", {"角标记"}},
    {kKeyArc, "anglemark", {}},
    {kKeyTicks, "ticks", {"等长标记"}},
    {kKeyText, "text", {"文字"}},
    {kKeyAt, "at", {"在"}},
    {kKeyValue, "value", {"度数"}},
    {kKeyCircle, "circle", {"圆"}},
    {kKeyInsphere, "insphere", {"内切球"}},
    {kKeyCentre, "centre", {"球心", "圆心", "中心"}},
    {kKeyCentre, "center", {}},
    {kKeyReflect, "reflect", {"对称", "反射"}},
    {kKeyTranslate, "translate", {"平移"}},
    {kKeyRotate, "rotate", {"旋转"}},
    {kKeyScale, "scale", {"位似"}},
    {kKeyTetrahedron, "tetrahedron", {"正四面体"}},
    {kKeyOctahedron, "octahedron", {"正八面体"}},
    {kKeyDodecahedron, "dodecahedron", {"正十二面体"}},
    {kKeyIcosahedron, "icosahedron", {"正二十面体"}},
    {kKeyExtrude, "extrude", {"拉伸"}},
    {kKeyUnfold, "unfold", {"展开"}},
    {kKeyLength, "length", {"长度"}},
    {kKeyDelete, "delete", {"删除"}},
};
}  // namespace

// The match is exact, case included, and the table wins over the construction kinds. Every kind's
// word gives the same kKeyConstruction, so the caller has to keep the word to know which kind is
// meant.
ScriptKeyword ScriptKeywords::Find(const std::string& word) {
    for (const Row& row : kRows) {
        if (word == row.ascii) return row.key;
        for (const char* c : row.chinese)
            if (c && word == c) return row.key;
    }
    return ConstructionKinds::FindWord(word) ? kKeyConstruction : kKeyNone;
}

// Keys without a row, such as kKeyNone and kKeyConstruction, give an empty string.
std::string ScriptKeywords::Spelling(ScriptKeyword key, bool chinese) {
    for (const Row& row : kRows)
        if (row.key == key) return chinese ? row.chinese[0] : row.ascii;
    return std::string();
}

// Tries every spelling and keeps the longest, so row order plays no part: at 球心 both 球 (3 bytes)
// and 球心 (6 bytes) match, and 6 is returned. `at` must not lie past the end of the text, or
// compare throws.
std::size_t ScriptKeywords::ChineseAt(const std::string& text, std::size_t at) {
    std::size_t best = 0;
    for (const Row& row : kRows)
        for (const char* c : row.chinese) {
            if (!c) continue;
            const std::size_t n = std::strlen(c);
            // Near the end of the text compare sees fewer than n bytes and reports a difference,
            // so a keyword cut short does not match.
            if (n > best && text.compare(at, n, c) == 0) best = n;
        }
    for (const ConstructionKinds::Kind& kind : ConstructionKinds()) {
        const std::size_t n = std::strlen(kind.info.chinese);
        // An empty Chinese name has length 0, which never exceeds best, so it cannot match.
        if (n > best && text.compare(at, n, kind.info.chinese) == 0) best = n;
    }
    return best;
}

// Words come in table order with the construction kinds last. Repeats are kept: "edge" is listed
// twice.
std::vector<std::string> ScriptKeywords::All() {
    std::vector<std::string> words;
    for (const Row& row : kRows) {
        // Leaves out both spellings of these two keys, though Find still knows them.
        if (row.key == kKeySqrt || row.key == kKeyPi) continue;
        words.push_back(row.ascii);
        for (const char* c : row.chinese)
            if (c) words.push_back(c);
    }
    // A kind may lack either spelling; an empty one is skipped and the other still listed.
    for (const ConstructionKinds::Kind& kind : ConstructionKinds())
        for (const char* w : {kind.info.word, kind.info.chinese})
            if (*w) words.push_back(w);
    return words;
}
