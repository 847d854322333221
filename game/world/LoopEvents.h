// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the library's own event loop waits on. There is no window message
// queue here: the default source reports a pending quit once the process
// has received SIGINT or SIGTERM, and nothing else.

class LoopEvents {
public:
    virtual ~LoopEvents();
    // True when an event is waiting (not removed).
    virtual bool Pending();
    // Takes the waiting event; false when it is the quit event.
    virtual bool Take();

    // Installs the SIGINT/SIGTERM handlers of the default source.
    static void InstallQuitSignals();
};
