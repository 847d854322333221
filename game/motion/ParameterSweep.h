// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a parameter over values for a moment: each Set moves it and brings
// the figure's planes up to date, so that what is measured or traced then
// sees the figure as it stands at that value; the value it had comes back
// when the sweep ends. Nothing else of the figure changes. A sweep for
// positions alone (planes false) leaves the planes as they are: a caller
// that reads only points not built on faces or solids needs no more.
class Container;
class Parameter;

class ParameterSweep {
public:
    ParameterSweep(Container& scene, Parameter& parameter, bool planes = true);
    ~ParameterSweep();
    ParameterSweep(const ParameterSweep&) = delete;
    ParameterSweep& operator=(const ParameterSweep&) = delete;

    // The parameter at v (not held to its range), the planes settled.
    void Set(double v);
    // The parameter's value when the sweep began.
    double Start() const { return start_; }

private:
    Container& scene_;
    Parameter& parameter_;
    double start_;
    bool planes_;
};
