// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/Ancestry.h"

#include <set>
#include <vector>

#include "shapes/Shape.h"

// Walks depth first with an explicit stack; the seen set keeps a shape reached by several routes
// from being tested twice, and null parents are skipped.
Shape* Ancestry::Find(Shape* top, const std::function<bool(Shape*)>& match) {
    std::set<Shape*> seen;
    std::vector<Shape*> open{top};
    while (!open.empty()) {
        Shape* s = open.back();
        open.pop_back();
        if (!s || !seen.insert(s).second) continue;
        if (match(s)) return s;
        s->ForEachParent([&open](Shape* p) { open.push_back(p); });
    }
    return nullptr;
}
