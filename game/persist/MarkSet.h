// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure's textbook marks as a document holds them: one record after
// the appearance record, written only when the figure has a mark (the
// appearance record is then written too, empty if need be), so a figure
// without marks keeps its bytes. The shapes a mark is put on are named by
// their place in the scene's list of every shape.
#include <string>
#include <vector>

class Container;

class MarkSet {
public:
    struct Entry {
        int kind = 0;                  // Mark::Kind
        std::vector<long long> on;     // indices in Container::allShapes
        int count = 0;                 // a text's: 1 when dragged to its offset, 0 when the frame places it
        std::string text;              // a text's or an arc's letter; empty for none
        float dx = 0.0f, dy = 0.0f;    // the text's offset from its anchor, pixels at scale 1
    };
    // A mark is put on at most this many shapes (a text on a face's corners).
    static constexpr long long kMostParents = 64;

    std::vector<Entry> entries;

    // The figure's marks, in list order; a mark on a shape outside the list
    // of every shape is left out.
    static MarkSet Of(const Container& scene);
    // Adds the marks to the figure; false (nothing guaranteed) for an
    // unknown kind, a shape out of range, a mark that does not fit its
    // shapes or an offset out of range.
    bool ApplyTo(Container& scene) const;
};
