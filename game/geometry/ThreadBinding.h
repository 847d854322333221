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
    static Pointers Current() {
        Pointers p;
        for (int k = 0; k < kSlots; ++k) p[k] = pointers_[k];
        return p;
    }

    // Makes `pointers` this thread's for the lifetime of the object, then
    // puts back the ones before.
    class Adopt {
    public:
        explicit Adopt(const Pointers& pointers) : previous_(Current()) { Put(pointers); }
        ~Adopt() { Put(previous_); }
        Adopt(const Adopt&) = delete;
        Adopt& operator=(const Adopt&) = delete;

    private:
        Pointers previous_;
    };

private:
    static void Put(const Pointers& p) {
        for (int k = 0; k < kSlots; ++k) pointers_[k] = p[k];
    }

    // Read inline by the per-endpoint window mapping, so it must not cost a
    // call: initial-exec, and __thread (constant-initialised, without the
    // wrapper function a C++ thread_local takes across files); a plain
    // array, read without a member call.
    static __thread void* pointers_[kSlots] __attribute__((tls_model("initial-exec")));
};
