// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer key of a figure as JSON:
//   {"points": [{"name": "A", "x": 0, "y": 0, "z": 0}, …],
//    "segments": [{"name": "AC", "length": {"value": 1.414214, "exact": "√2"}}, …],
//    "faces": [{"name": "ABCD", "area": {…}}, …],
//    "solids": [{"name": "…", "surface_area": {…}, "volume": {…}}, …]}
// Points are the named ones, with model coordinates; segments, faces and
// solids are the scene's, in scene order. "exact" is left out where there
// is no exact form, "name" where a shape is not fully named.
#include <string>

class Container;

class MeasureReport {
public:
    static constexpr int kDecimals = 6;  // floats carry about seven digits

    static std::string Of(Container& scene);
};
