// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a thread finds the values of the engine it works for: its view,
// free-point registry, model anchors, button layout, World and script
// session, one pointer per kind, kept by each thread for itself. A facade
// call binds its engine's values on the calling thread for the length of
// the call; threads that a call starts (the frame's helpers, the document
// thread) adopt the caller's pointers. A null pointer stands for the
// process's own values, which are the default engine's.
#include <array>

class ThreadBinding {
public:
    enum Slot { kView, kRegistry, kAnchors, kButtons, kWorld, kSession, kSlots };
    using Pointers = std::array<void*, kSlots>;

    // This thread's pointer of one kind; null: the process's own values.
    static void* Get(Slot slot) { return pointers_[slot]; }
    // This thread's pointers, all of them.
    static Pointers Current() { return pointers_; }

    // Makes `pointers` this thread's for the lifetime of the object, then
    // puts back the ones before.
    class Adopt {
    public:
        explicit Adopt(const Pointers& pointers) : previous_(pointers_) { pointers_ = pointers; }
        ~Adopt() { pointers_ = previous_; }
        Adopt(const Adopt&) = delete;
        Adopt& operator=(const Adopt&) = delete;

    private:
        Pointers previous_;
    };

private:
    // Initial-exec: the per-endpoint window mapping reads the view through
    // it, which must not cost a call.
    static thread_local Pointers pointers_ __attribute__((tls_model("initial-exec")));
};
