// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame's passes over a large figure go down lists of shapes that lie
// scattered in memory, and would wait for every node and every shape in
// turn. Asking for the shape a few nodes ahead lets those waits overlap;
// the shapes are still visited in the list's order, so nothing else changes.
#include <list>

#include <boost/shared_ptr.hpp>

// Nodes ahead: enough to cover a wait on memory with other shapes' work.
constexpr int kListAhead = 8;
// Bytes of each shape asked for: the base's fields and the kind's first.
constexpr int kListAheadBytes = 128;
constexpr int kCacheLine = 64;

// Calls f(handle) for each handle of `list` in order.
template <class T, class F>
void ForEachAhead(const std::list<boost::shared_ptr<T>>& list, F&& f) {
    auto ahead = list.begin();
    for (int i = 0; i < kListAhead && ahead != list.end(); ++i) ++ahead;
    for (const auto& handle : list) {
        if (ahead != list.end()) {
            const char* shape = reinterpret_cast<const char*>(ahead->get());
            for (int offset = 0; offset < kListAheadBytes; offset += kCacheLine) __builtin_prefetch(shape + offset);
            ++ahead;
        }
        f(handle);
    }
}
