// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/LoopEvents.h"

#include <csignal>

namespace {
// The handler shares this flag with the loop, so it needs a type that a signal handler may write.
volatile std::sig_atomic_t quitRequested = 0;

extern "C" void RequestQuit(int) { quitRequested = 1; }
}  // namespace

LoopEvents::~LoopEvents() = default;

bool LoopEvents::Pending() { return quitRequested != 0; }

bool LoopEvents::Take() {
    if (quitRequested) {
        // Signals that arrived before this count as one quit.
        quitRequested = 0;
        return false;
    }
    return true;
}

void LoopEvents::InstallQuitSignals() {
    // Replaces the process's earlier handler.
    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);
}
