// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/ThreadBinding.h"
#include "script/ScriptSession.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>

#include "measure/MeasureReport.h"
#include "motion/Extremum.h"
#include "motion/Parameter.h"
#include "motion/ParameterSweep.h"
#include "motion/Plot.h"
#include "script/MeasureFunction.h"
#include "script/ExactExpression.h"
#include "script/ScriptKeywords.h"
#include "script/ScriptMessages.h"
#include "script/ScriptRunner.h"
#include "shapes/Label.h"
#include "world/World.h"

namespace {
// Runs statements and scripts on a world and turns outcomes, including thrown script failures,
// into plain result records. A script is run line by line through the same path as a single
// statement, with a snapshot taken first so that a failing line can undo the ones before it;
// measured lines are gathered into a JSON answer key. Plots keep their function as text, so each
// query reads it again against the present figure before evaluating it. Shape names given by
// statements live in the session and carry over from one call to the next.
void Clear(ScriptResult& r) { r = ScriptResult(); }

// Clearing first keeps a measurement from an earlier statement out of the error result.
void Failed(ScriptResult& r, const ScriptError& e, int line, bool english) {
    Clear(r);
    r.line = line;
    r.column = e.column;
    r.code = e.code;
    r.message = ScriptMessages::Text(e, english);
}

void Answered(ScriptResult& r, const ScriptAnswer& a) {
    Clear(r);
    // A statement that measures nothing leaves a cleared result, so callers must test measured
    // before reading the value.
    if (!a.measured) return;
    r.measured = 1;
    r.kind = a.measurement.kind;
    r.value = a.measurement.value;
    r.exact = a.measurement.exact;
    r.subject = a.measurement.subject;
    r.extremum = a.extremum ? 1 : 0;
    r.at = a.at;
    r.atExact = a.atExact;
}

// A JSON string; bytes from 0x80 up (UTF-8) pass as they are.
std::string JsonText(const std::string& text) {
    std::ostringstream out;
    out << '"';
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the test below as
        // control characters; the unsigned copy prevents that.
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') out << '\\' << c;
        else if (u < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", u);
            out << code;
        } else {
            out << c;
        }
    }
    out << '"';
    return out.str();
}

// As many decimals as the answer key's other numbers carry, trailing zeros dropped.
std::string JsonNumber(double v) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(v)) return "null";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", MeasureReport::kDecimals, v);
    std::string s = text;
    // Turns 2.500 into 2.5 and 3.000 into 3., whose point the next step removes. This relies on
    // kDecimals being at least 1: without a decimal point, 10 would lose its zero.
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    // A tiny negative value rounds to -0.000 and is trimmed to -0, which is written as 0.
    return s == "-0" ? "0" : s;
}

// Blank lines are kept, so index plus one is the line number in the script. A carriage return from
// a CRLF ending stays on the line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// The statement as written, without its comment and surrounding blanks.
std::string Statement(const std::string& line) {
    // Without a '#', find gives npos and substr takes the whole line.
    std::string s = line.substr(0, line.find('#'));
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return std::string();
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}
}  // namespace

ScriptSession& ScriptSession::Get() {
    static ScriptSession session;
    void* bound = ThreadBinding::Get(ThreadBinding::kSession);
    return bound ? *static_cast<ScriptSession*>(bound) : session;
}

// Line number 0 marks a statement that belongs to no script; RunScript puts in the real number.
// Only ScriptFailure is turned into a result, and other exceptions pass through to the caller.
int ScriptSession::RunStatement(World& world, const std::string& line, ScriptResult& result, bool english) {
    try {
        const ScriptAnswer answer = ScriptRunner(world, named_).Run(line);
        Answered(result, answer);
        return 1;
    } catch (const ScriptFailure& f) {
        Failed(result, f.error, 0, english);
        return 0;
    }
}

int ScriptSession::RunScript(World& world, const std::string& script, std::string& answerKey, ScriptResult& error,
                             bool english) {
    // A failing line changes nothing itself, but the lines before it have already built their
    // shapes, so the whole figure is saved up front.
    std::string before;
    const bool restorable = world.SaveToBuffer(before) == 1;
    std::string measures;
    // A byte order mark, as some editors write at the start of UTF-8 text,
    // is no part of the first line.
    const std::string kByteOrderMark = "\xEF\xBB\xBF";
    const bool marked = script.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0;
    const std::vector<std::string> lines = Lines(marked ? script.substr(kByteOrderMark.size()) : script);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        ScriptResult r;
        if (!RunStatement(world, lines[i], r, english)) {
            error = r;
            error.line = lineNumber;
            State state;
            // Puts the figure back as it was before the first line. The answer key is not written
            // on this path.
            if (restorable) world.LoadFromBuffer(before, state);
            return 0;
        }
        if (!r.measured) continue;
        // The separator goes before every entry but the first, so the list never ends in a comma.
        if (!measures.empty()) measures += ",\n  ";
        measures += "{\"line\": " + std::to_string(lineNumber) + ", \"statement\": " + JsonText(Statement(lines[i])) +
                    ", \"value\": " + JsonNumber(r.value);
        if (!r.exact.empty()) measures += ", \"exact\": " + JsonText(r.exact);
        if (r.extremum) {
            measures += ", \"at\": " + JsonNumber(r.at);
            if (!r.atExact.empty()) measures += ", \"at_exact\": " + JsonText(r.atExact);
            // Marks an extremum for which no exact form was found, so its value is a decimal only.
            if (r.exact.empty()) measures += ", \"numeric\": true";
        }
        measures += "}";
    }
    Clear(error);
    // The report is one JSON object; the measures go first inside it.
    const std::string report = MeasureReport::Of(world.scene);
    const std::size_t open = report.find('{');
    // The report's opening brace is dropped and replaced by one that starts with the measures. The
    // comma after the list needs the report to hold at least one member of its own.
    answerKey = "{\"measures\": [" + (measures.empty() ? std::string() : "\n  " + measures + "\n") + "]," +
                report.substr(open + 1);
    return 1;
}

int ScriptSession::Evaluate(World& world, const std::string& text, double& value, ScriptResult& result,
                            bool english) {
    // Evaluate takes no lookup argument; this object supplies the figure's parameters and must
    // stay in scope until the expression has been read.
    const ExactExpression::Names parameters(ScriptRunner::Parameters(world.scene));
    ScriptError e;
    // A local receives the number, so the caller's value stays as it was when the expression
    // fails.
    double v = 0.0;
    if (!ExactExpression::Evaluate(text, v, e)) {
        Failed(result, e, 0, english);
        return 0;
    }
    Clear(result);
    value = v;
    return 1;
}

// The pointers are borrowed from the scene and hold only while it keeps the plots. An index into
// this list is what PlotNow and PlotCurve take, so removing a plot shifts the later ones.
std::vector<Plot*> ScriptSession::Plots(Container& scene) {
    std::vector<Plot*> out;
    for (const auto& other : scene.otherShapes)
        if (auto* p = dynamic_cast<Plot*>(other.get())) out.push_back(p);
    return out;
}

namespace {
Plot* PlotAt(Container& scene, int index) {
    const std::vector<Plot*> all = ScriptSession::Plots(scene);
    return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)] : nullptr;
}
}  // namespace

int ScriptSession::PlotNow(World& world, int index, std::string& function, std::string& parameter, double& t,
                           double& value) {
    const Plot* plot = PlotAt(world.scene, index);
    if (!plot) return 0;
    ScriptScene names(world.scene, named_);
    MeasureFunction f;
    // The function must both read on the figure and have a value at the present parameter;
    // otherwise the text, parameter name and t are left alone.
    if (!ScriptRunner(world, named_).Function(plot->function, f) || !f.Value(names, value)) return 0;
    function = plot->function;
    parameter = plot->parameter->name;
    t = plot->parameter->value;
    return 1;
}

int ScriptSession::PlotCurve(World& world, int index, int count, PlotData& out) {
    const Plot* plot = PlotAt(world.scene, index);
    // A curve needs at least the two ends of its range.
    if (!plot || count < 2) return 0;
    Parameter& parameter = *plot->parameter;
    ScriptScene names(world.scene, named_);
    MeasureFunction f;
    if (!ScriptRunner(world, named_).Function(plot->function, f)) return 0;
    out = PlotData();
    out.function = plot->function;
    out.parameter = parameter.name;
    out.low = plot->low;
    out.high = plot->high;
    out.at = parameter.value;
    double now = 0.0;
    // Read before the sweep starts moving the parameter, so this is the value for the figure as it
    // stands. An undefined value does not fail the call; atDefined reports it.
    out.atDefined = f.Value(names, now) ? 1 : 0;
    out.atValue = now;
    std::vector<Extremum::Sample> samples;
    {
        // The braces end the sweep's lifetime once the samples are taken, before the extremes
        // below work with the same parameter.
        ParameterSweep sweep(world.scene, parameter);
        samples = Extremum::Sampled(
            [&](double t, double& v) {
                // The figure must be moved to t first, because the function is measured on the
                // figure itself.
                sweep.Set(t);
                return f.Value(names, v);
            },
            plot->low, plot->high, count);
    }
    // The three lists run in parallel: an undefined sample keeps its place, so index i means the
    // same t in each.
    for (const Extremum::Sample& s : samples) {
        out.t.push_back(s.t);
        out.value.push_back(s.value);
        out.defined.push_back(s.defined ? 1 : 0);
    }
    // The least and the greatest, each with its place.
    const auto extreme = [&](bool greatest, int& has, double& at, std::string& atExact, double& value,
                             std::string& exact) {
        MeasureFunction::Extreme e;
        // With no extreme found, the output fields stay as PlotData() set them.
        if (!f.Extremes(names, parameter, greatest, e, plot->low, plot->high)) return;
        has = 1;
        at = e.place.at;
        atExact = e.place.atExact;
        value = e.measurement.value;
        exact = e.measurement.exact;
    };
    extreme(false, out.hasMin, out.minAt, out.minAtExact, out.minValue, out.minExact);
    extreme(true, out.hasMax, out.maxAt, out.maxAtExact, out.maxValue, out.maxExact);
    return 1;
}

std::string ScriptSession::Completions(World& world, const std::string& prefix) {
    // The set sorts the words and merges a name that occurs twice, such as two labels reading A₁
    // and A1.
    std::set<std::string> words;
    for (const std::string& w : ScriptKeywords::All())
        if (w.compare(0, prefix.size(), prefix) == 0) words.insert(w);
    for (const auto& p : world.scene.points) {
        if (!p->label) continue;
        const std::string name = ScriptScene::Canonical(p->label->text);
        // An empty name would match an empty prefix and put a blank line in the list.
        if (!name.empty() && name.compare(0, prefix.size(), prefix) == 0) words.insert(name);
    }
    std::string out;
    for (const std::string& w : words) out += w + "\n";
    return out;
}
