// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names the program gives points: A, B, …, Z, then A1 … Z1, A2 … Z2 and
// so on (shown with the digits lowered, A₁). A new point takes the first
// name of that sequence that no point of the figure carries, so a name
// freed by a delete is given again. Names are the points' label texts.
#include <string>

class Container;

class PointNames {
public:
    static constexpr int kLetters = 26;

    // The n-th name of the sequence, n from 0: A … Z, A1 … Z1, A2 …
    static std::string Nth(long n);
    // The first name of the sequence that no point of the scene carries.
    static std::string NextFree(const Container& scene);
    // True when a point of the scene carries `name` as its label text.
    static bool IsUsed(const Container& scene, const std::string& name);
    // Gives every point of the scene that has no label the next free name,
    // in list order; returns how many were named.
    static int NameUnnamed(Container& scene);
};
