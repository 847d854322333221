// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The example figures of examples/, built with the program's own commands
// on a World straight after Init. The document tests load and round-trip
// them; ExampleFiguresTest regenerates the files (scripts/make-examples).
#include <string>
#include <vector>

class World;

struct ExampleFigure {
    const char* file;  // name under examples/
    void (*build)(World&);
};

// Selects one shape as a click on it would.
void SelectOnly(World& world, const void* shape);

const std::vector<ExampleFigure>& ExampleFigures();
std::string ExamplePath(const char* file);
