// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one document write needs beside the archive.
class WriteState {
public:
    // Register Polyhedron right after the polyhedra list: set for a figure
    // whose groups still reach a solid while that list is empty.
    bool earlyPolyhedron = false;

    // Register the later kinds before the kind lists: set for a figure that
    // uses one of them.
    bool laterKinds = false;

    // Register the line kinds after the later kinds: set for a figure that
    // uses one of them.
    bool lineKinds = false;

    // Register the moving kinds after the line kinds: set for a figure that
    // uses one of them.
    bool movingKinds = false;

    // Register the kinds given by points after the moving kinds: set for a
    // figure that uses one of them.
    bool throughKinds = false;

    // Register the net kinds after the kinds given by points: set for a
    // figure that has a net or a path over a surface.
    bool netKinds = false;

    // Register the rule kinds after the net kinds: set for a figure that
    // uses one of them.
    bool ruleKinds = false;

    // Register the winding kinds after the rule kinds: set for a figure that
    // has a path round a round solid's side.
    bool windingKinds = false;

    // Register the plots after the winding kinds: set for a figure that has one.
    bool plotKinds = false;

    WriteState(bool early, bool later, bool lines = false, bool moving = false, bool through = false,
               bool nets = false, bool rules = false, bool windings = false, bool plots = false)
        : earlyPolyhedron(early),
          laterKinds(later),
          lineKinds(lines),
          movingKinds(moving),
          throughKinds(through),
          netKinds(nets),
          ruleKinds(rules),
          windingKinds(windings),
          plotKinds(plots),
          previous_(Slot()) {
        Slot() = this;
    }
    ~WriteState() { Slot() = previous_; }
    WriteState(const WriteState&) = delete;
    WriteState& operator=(const WriteState&) = delete;

    static bool EarlyPolyhedron() { return Slot() && Slot()->earlyPolyhedron; }
    static bool LaterKinds() { return Slot() && Slot()->laterKinds; }
    static bool LineKinds() { return Slot() && Slot()->lineKinds; }
    static bool MovingKinds() { return Slot() && Slot()->movingKinds; }
    static bool ThroughKinds() { return Slot() && Slot()->throughKinds; }
    static bool NetKinds() { return Slot() && Slot()->netKinds; }
    static bool RuleKinds() { return Slot() && Slot()->ruleKinds; }
    static bool WindingKinds() { return Slot() && Slot()->windingKinds; }
    static bool PlotKinds() { return Slot() && Slot()->plotKinds; }

private:
    static WriteState*& Slot() {
        thread_local WriteState* current = nullptr;
        return current;
    }
    WriteState* previous_;
};
