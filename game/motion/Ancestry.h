// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Walks what a shape is built on, the shape itself first, each shape once.
#include <functional>

class Shape;

class Ancestry {
public:
    // The first shape for which `match` is true, or null.
    static Shape* Find(Shape* top, const std::function<bool(Shape*)>& match);
};
