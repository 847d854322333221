// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the figure is drawn beyond what its shapes' own records say: the
// see-through flag of solids and the places labels were dragged to. One
// record after the axes handle, written only when some shape has such a
// setting, so a figure without them keeps its bytes. Shapes are named by
// their place in the scene's list of every shape.
#include <vector>

class Container;

class Appearance {
public:
    enum Kind {
        kSeeThrough = 1,   // a solid hides nothing; value: 1
        kLabelOffset = 2,  // a point's label at (dx, dy) pixels from its point
    };
    struct Entry {
        int kind = 0;
        long long shape = 0;  // index in Container::allShapes
        float dx = 0.0f, dy = 0.0f;
    };

    std::vector<Entry> entries;

    // The settings of the figure's shapes, in list order.
    static Appearance Of(const Container& scene);
    // Gives the shapes their settings; false (nothing guaranteed) for an
    // entry of an unknown kind, a shape out of range or of the wrong kind,
    // or a value out of range.
    bool ApplyTo(Container& scene) const;
};
