// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A measure as a function of the figure's parameters: measurements of the
// measure statements, numbers and parameters joined by + − × ÷ and
// brackets (PA + PC, 2·AB, volume(P-ABC) / 3). Its value is taken on the
// figure as it stands; Extreme runs one parameter over its range for the
// least or greatest value.
#include <string>
#include <vector>

#include "measure/SelectionMeasures.h"
#include "motion/Extremum.h"
#include "script/ScriptMeasure.h"

class Parameter;

class MeasureFunction {
public:
    struct Node {
        enum Kind { kNumber, kParameter, kTerm, kAdd, kSubtract, kMultiply, kDivide, kNegate };
        Kind kind = kNumber;
        double number = 0.0;
        boost::shared_ptr<Parameter> parameter;
        ScriptMeasureKind term = kScriptLength;
        ScriptOperand a, b;
        int left = -1, right = -1;  // operands of the joined kinds (kNegate: left)
    };
    std::vector<Node> nodes;
    int root = -1;

    // Appends a node and answers its index.
    int Add(const Node& node);
    // True when the function is one measurement alone.
    bool Single() const { return root >= 0 && nodes[static_cast<std::size_t>(root)].kind == Node::kTerm; }

    // The value on the figure as it stands: false where a measurement is
    // undefined or a quotient divides by zero. A single measurement gives
    // its own measurement (exact form and all); a combined one its value
    // with the exact form recognised from it.
    bool Evaluate(ScriptScene& names, Measurement& out) const;
    bool Value(ScriptScene& names, double& value) const;

    // The least (greatest) value as the parameter runs over [low, high]
    // (its whole range when low ≥ high), with the measurement there and
    // where it is.
    struct Extreme {
        Extremum::Found place;
        Measurement measurement{};
    };
    bool Extremes(ScriptScene& names, Parameter& parameter, bool greatest, Extreme& out, double low = 0.0,
                  double high = 0.0) const;

    // The kind a combined value reports.
    static constexpr MeasureKind kCombinedKind = kMeasureCombined;

private:
    bool ValueOf(ScriptScene& names, int node, double& value) const;
};
