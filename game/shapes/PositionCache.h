// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Evaluation scopes: inside one, every constructed point computes its
// position once and every shape settles once whether it is defined; later
// queries in the same scope answer from that. Nothing may move a point while
// a scope is open (the frame opens one only around passes that read
// positions). Each top-level query opens its own short scope, so one query
// costs the number of distinct shapes behind it, not the number of paths.
#include <cstdint>

class PositionCache {
public:
    // Opens a scope on this thread unless one is open; nested scopes share
    // the outermost one.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        // The open scope's number: never 0, unique across threads.
        std::uint64_t Generation() const;

    private:
        bool outermost_;
    };

    // How many positions constructed points have computed (not answered
    // from a scope) since the library was loaded; for tests.
    static std::uint64_t Evaluations();
    static void CountEvaluation();
};
