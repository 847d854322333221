// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The default of the see-through flag: a solid built inside another solid
// of the figure (a sphere inscribed in a cube, a pyramid in a prism) hides
// nothing and is drawn as if alone, as textbooks draw it. "Inside" allows
// touching the other's surface: an inscribed solid touches it.
#include "scene/Container.h"

class Shape;

class SeeThroughRule {
public:
    // Sets the new solid see-through when every sample point of it (the
    // vertices; points round a round solid's circles or sphere) lies in one
    // other visible solid of the scene. Answers whether it did.
    static bool Apply(const Container& scene, Shape& solid);
    // Makes the selected solids see-through, or opaque again when all of
    // them are; answers how many changed (0 without a selected solid).
    static int Toggle(Container& scene);
    // Whether every sample point of `inner` lies in `outer` (convex solids).
    static bool Inside(Shape& inner, Shape& outer);
};
