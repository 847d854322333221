// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame's passes over a large figure go down lists of shapes that lie
// scattered in memory, and would wait for every node and every shape in
// turn. Asking for the shape a few nodes ahead lets those waits overlap;
// the shapes are still visited in the list's order, so nothing else changes.
#include <cstdint>
#include <list>

#include <boost/shared_ptr.hpp>

// Nodes ahead: enough to cover a wait on memory with other shapes' work.
constexpr int kListAhead = 8;
// Bytes of each shape asked for: the base's fields and the kind's first.
constexpr int kListAheadBytes = 128;
constexpr int kCacheLine = 64;

// Asks for every cache line that bytes at .. at + bytes − 1 lie on.
inline void PrefetchBytes(const void* at, int bytes) {
    const auto first = reinterpret_cast<std::uintptr_t>(at) & ~std::uintptr_t{kCacheLine - 1};
    const auto last = reinterpret_cast<std::uintptr_t>(at) + static_cast<std::uintptr_t>(bytes) - 1;
    for (std::uintptr_t line = first; line <= last; line += kCacheLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// Calls f(handle) for each handle of `list` in order.
template <class T, class F>
void ForEachAhead(const std::list<boost::shared_ptr<T>>& list, F&& f) {
    auto ahead = list.begin();
    for (int i = 0; i < kListAhead && ahead != list.end(); ++i) ++ahead;
    for (const auto& handle : list) {
        if (ahead != list.end()) {
            PrefetchBytes(ahead->get(), kListAheadBytes);
            ++ahead;
        }
        f(handle);
    }
}

// Bytes asked for of the block a shape links to (a point's label).
constexpr int kLinkedAheadBytes = 320;

// As ForEachAhead, and also the block linked(shape) names (or none, for
// nullptr) of each shape: asked for once the shape itself has arrived, so
// twice as far ahead as the shapes are.
template <class T, class F, class Linked>
void ForEachAhead(const std::list<boost::shared_ptr<T>>& list, F&& f, Linked&& linked) {
    auto far = list.begin(), near = list.begin();
    for (int i = 0; i < 2 * kListAhead && far != list.end(); ++i) ++far;
    for (int i = 0; i < kListAhead && near != list.end(); ++i) ++near;
    for (const auto& handle : list) {
        if (far != list.end()) {
            PrefetchBytes(far->get(), kListAheadBytes);
            ++far;
        }
        if (near != list.end()) {
            if (const void* block = linked(**near)) PrefetchBytes(block, kLinkedAheadBytes);
            ++near;
        }
        f(handle);
    }
}
