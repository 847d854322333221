// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/MarkSet.h"

#include <cmath>
#include <unordered_map>

#include "scene/Container.h"
#include "shapes/Label.h"
#include "shapes/Mark.h"

// Turns the scene's marks into plain records and back. Shapes are named by index, so ApplyTo needs
// allShapes filled already, in the order Of saw. It stops at the first bad record, with the
// earlier marks already added.
MarkSet MarkSet::Of(const Container& scene) {
    MarkSet out;
    if (scene.marks.empty()) return out;
    std::unordered_map<const Shape*, long long> index;
    long long at = 0;
    // A shape listed twice keeps its first index, since emplace does not overwrite.
    for (const auto& shape : scene.allShapes) index.emplace(shape.get(), at++);
    for (const auto& mark : scene.marks) {
        Entry e;
        e.kind = mark->MarkKind();
        bool placed = true;
        for (const auto& s : mark->on) {
            const auto found = index.find(s.get());
            if (found == index.end()) placed = false;
            else e.on.push_back(found->second);
        }
        if (!placed) continue;
        e.count = mark->count;
        // For a text, count carries the dragged flag instead of the mark's own count.
        if (mark->MarkKind() == Mark::kText) e.count = mark->text && mark->text->placed ? 1 : 0;
        // A value shown is measured again each frame, not stored.
        const bool showsValue = mark->MarkKind() == Mark::kArc && mark->count == 1;
        if (mark->text && !showsValue) {
            e.text = mark->text->text;
            e.dx = mark->text->offsetX;
            e.dy = mark->text->offsetY;
        }
        out.entries.push_back(e);
    }
    return out;
}

bool MarkSet::ApplyTo(Container& scene) const {
    if (entries.empty()) return true;
    std::vector<ShapePtr> shapes(scene.allShapes.begin(), scene.allShapes.end());
    for (const Entry& e : entries) {
        const MarkPtr mark = Mark::Make(e.kind);
        if (!mark) return false;
        for (long long i : e.on) {
            if (i < 0 || i >= static_cast<long long>(shapes.size())) return false;
            mark->on.push_back(shapes[static_cast<std::size_t>(i)]);
        }
        // Written as negated comparisons so that a NaN offset, which compares false, is refused
        // too.
        if (!(std::fabs(e.dx) <= Label::kMostOffset) || !(std::fabs(e.dy) <= Label::kMostOffset)) return false;
        mark->count = e.count;
        mark->SetText(e.text, e.dx, e.dy);
        // Undoes the flag: 1 keeps the offset set above, 0 passes the text to SetFreeText. The
        // mark's count returns to 0 before Fits judges it.
        if (e.kind == Mark::kText) {
            if (e.count < 0 || e.count > 1) return false;
            if (e.count == 0) mark->SetFreeText(e.text);
            mark->count = 0;
        }
        if (!mark->Fits()) return false;
        scene.AddMark(mark);
    }
    return true;
}
