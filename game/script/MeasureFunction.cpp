// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/MeasureFunction.h"

#include <cmath>

#include "measure/ExactForm.h"
#include "motion/Parameter.h"
#include "motion/ParameterSweep.h"
#include "scene/Container.h"

namespace {
// A combined value's exact form must agree to within what float
// coordinates pin a measurement down to, relatively.
constexpr double kCombinedTolerance = 1e-6;
}  // namespace

// The index stays good as the vector grows, where a pointer to the node would not. Adding a node
// leaves root alone; until root is set, Value and Evaluate answer false.
int MeasureFunction::Add(const Node& node) {
    nodes.push_back(node);
    return static_cast<int>(nodes.size()) - 1;
}

// Works up from the leaves by recursion: for 6 ÷ 3 the divide node asks its left and right nodes
// for 6 and 3, then answers 2. The index must name an existing node, as it is not checked here,
// and the first failing operand fails the whole.
bool MeasureFunction::ValueOf(ScriptScene& names, int index, double& value) const {
    const Node& n = nodes[static_cast<std::size_t>(index)];
    double l = 0.0, r = 0.0;
    switch (n.kind) {
        case Node::kNumber:
            value = n.number;
            return true;
        case Node::kParameter:
            value = n.parameter ? n.parameter->value : 0.0;
            return true;
        case Node::kTerm: {
            Measurement m;
            if (!ScriptMeasure::Of(names, n.term, n.a, n.b, m)) return false;
            value = m.value;
            return true;
        }
        case Node::kNegate:
            if (!ValueOf(names, n.left, l)) return false;
            value = -l;
            return true;
        default:
            break;
    }
    if (!ValueOf(names, n.left, l) || !ValueOf(names, n.right, r)) return false;
    switch (n.kind) {
        case Node::kAdd: value = l + r; break;
        case Node::kSubtract: value = l - r; break;
        case Node::kMultiply: value = l * r; break;
        case Node::kDivide:
            // Tested before dividing, so 0 ÷ 0 and 1 ÷ 0 both count as undefined.
            if (r == 0.0) return false;
            value = l / r;
            break;
        default: return false;
    }
    // Catches overflow, such as 1e200 · 1e200. The value has been written even when the answer is
    // false.
    return std::isfinite(value);
}

bool MeasureFunction::Value(ScriptScene& names, double& value) const {
    return root >= 0 && ValueOf(names, root, value);
}

bool MeasureFunction::Evaluate(ScriptScene& names, Measurement& out) const {
    if (root < 0) return false;
    if (Single()) {
        const Node& n = nodes[static_cast<std::size_t>(root)];
        return ScriptMeasure::Of(names, n.term, n.a, n.b, out);
    }
    double v = 0.0;
    if (!Value(names, v)) return false;
    // The tolerance is relative above 1 and absolute below: 250 allows 2.5e-4, while 0.01 allows
    // 1e-6.
    out = Measurement{kCombinedKind, v, std::string(),
                      ExactForm::Radical(v, kCombinedTolerance * std::fmax(1.0, std::fabs(v)))};
    return true;
}

bool MeasureFunction::Extremes(ScriptScene& names, Parameter& parameter, bool greatest, Extreme& out, double low,
                               double high) const {
    // The default 0, 0 fails this test and so selects the parameter's whole range; a NaN bound
    // does too.
    if (!(low < high)) {
        low = parameter.low;
        high = parameter.high;
    }
    ParameterSweep sweep(names.scene(), parameter);
    const Extremum::Function f = [&](double t, double& v) {
        sweep.Set(t);
        return Value(names, v);
    };
    out.place = Extremum::Search(f, low, high, greatest);
    if (!out.place.found) return false;
    // The search may end on some other trial position, so the figure is set to the found place
    // before it is measured.
    sweep.Set(out.place.at);
    return Evaluate(names, out.measurement);
}
