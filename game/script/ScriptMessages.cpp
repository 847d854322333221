// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/ScriptMessages.h"

namespace {
// Turns a ScriptError into a readable sentence in Chinese or English. One table maps error codes
// to sentence patterns and a second maps the expected-item codes to phrases; both share this row
// type and are searched by id, so the order of their rows does not matter. The public function
// picks the pattern, then the phrase, and fills the phrase in before the detail, because some
// phrases carry a detail mark themselves.
struct Words {
    int id;
    const char* chinese;
    const char* english;
};

// {d} stands for the detail, {w} for the word of what was expected.
const Words kCodes[] = {
    {kScriptExpected, "此处应为{w}", "expected {w}"},
    {kScriptUnknownStatement, "未知的语句“{d}”", "unknown statement “{d}”"},
    {kScriptUnknownPoint, "没有名为 {d} 的点", "there is no point named {d}"},
    {kScriptNameInUse, "名称 {d} 已被使用", "the name {d} is already in use"},
    {kScriptUnknownShape, "没有名为 {d} 的面或立体", "there is no face or solid named {d}"},
    {kScriptDivisionByZero, "除数为零", "division by zero"},
    {kScriptNegativeRoot, "负数不能开平方", "square root of a negative number"},
    {kScriptOutOfRange, "数值超出范围", "number out of range"},
    {kScriptBadName, "“{d}”不是点名（大写字母后跟数字或撇号）",
     "“{d}” is not a point name (a capital letter followed by digits or primes)"},
    {kScriptNameCount, "{d} 的点名与语句不符", "the point names of {d} do not fit the statement"},
    {kScriptRepeatedPoint, "点 {d} 重复出现", "the point {d} is named twice"},
    {kScriptUndefined, "此度量在图中无定义", "this measurement is undefined in the figure"},
    {kScriptNoSuchSolid, "这些尺寸构不成这样的立体", "these dimensions make no such solid"},
    {kScriptNotPlane, "{d} 不确定一个平面", "{d} spans no plane"},
    {kScriptBadRange, "滑块应满足 最小值 < 最大值，步长不超过范围，初值在范围内",
     "a slider needs min < max, a step within the range and a value in it"},
    {kScriptNotLinear, "此数应是一个参数的一次式（如 t、1 - t、2t）：{d}",
     "this number must be linear in one parameter (such as t, 1 - t, 2t): {d}"},
    {kScriptNotMoving, "{d} 不随参数变化", "{d} does not follow a parameter"},
    {kScriptNothingNamed, "图中没有 {d}", "the figure has no {d}"},
};

// kWhatNothing has no row, so an error that expects nothing leaves the phrase empty. A phrase may
// itself contain {d}, as the symbol and keyword rows do.
const Words kWhats[] = {
    {kWhatNumber, "数", "a number"},
    {kWhatPointName, "点名（如 E）", "a point name (such as E)"},
    {kWhatPoints, "点名（如 AC1）", "point names (such as AC1)"},
    {kWhatDeclaration, "立体的点名（如 ABCD-A1B1C1D1）", "the solid's point names (such as ABCD-A1B1C1D1)"},
    {kWhatSymbol, "“{d}”", "“{d}”"},
    {kWhatKeyword, "“{d}”", "“{d}”"},
    {kWhatEndOfLine, "行尾", "the end of the line"},
    {kWhatConstruction, "作点（中点、分点、重心、交点、垂足、截面）",
     "a construction (midpoint, point, centroid, intersect, foot, section)"},
    {kWhatMeasure, "度量（如 AB、距离、夹角、二面角、面积、表面积、体积）",
     "a measure (such as AB, distance, angle, dihedral, area, surface, volume)"},
    {kWhatCoordinates, "坐标 (x, y, z) 或作点", "coordinates (x, y, z) or a construction"},
    {kWhatOnOff, "“开”或“关”", "“on” or “off”"},
    {kWhatSolid, "立体（名称或如 P-ABC）", "a solid (a name or such as P-ABC)"},
    {kWhatFace, "面（如 ABCD 或名称）", "a face (such as ABCD or a name)"},
    {kWhatLineOrPlane, "点、直线或平面", "a point, a line or a plane"},
    {kWhatName, "名称（如 l）", "a name (such as l)"},
    {kWhatParameter, "参数名（如 t）", "a parameter's name (such as t)"},
    {kWhatText, "引号中的文字（如 \"图1\"）", "a text in quotes (such as \"图1\")"},
    {kWhatTickCount, "1、2 或 3", "1, 2 or 3"},
    {kWhatMarkPlace, "三个点，或相交于端点的两条线段（或线段与面）",
     "three points, or two segments (or a segment and a face) meeting at an end"},
};

const char* Pick(const Words& w, bool english) { return english ? w.english : w.chinese; }

// The search resumes after the inserted value, so a value that happens to contain the key is not
// expanded again and the loop ends.
void ReplaceAll(std::string& text, const std::string& key, const std::string& value) {
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}
}  // namespace

// A code without a row in kCodes gives an empty string.
std::string ScriptMessages::Text(const ScriptError& error, bool english) {
    std::string text;
    for (const Words& w : kCodes)
        if (w.id == error.code) text = Pick(w, english);
    std::string what;
    for (const Words& w : kWhats)
        if (w.id == error.what) what = Pick(w, english);
    // {w} has to go first. For an expected symbol with detail ")", "expected {w}" becomes
    // "expected “{d}”" and then "expected “)”"; in the other order the {d} brought in by the
    // phrase would stay in the message.
    ReplaceAll(text, "{w}", what);
    ReplaceAll(text, "{d}", error.detail);
    return text;
}
