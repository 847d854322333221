#pragma once
// What one document write needs beside the archive.
class WriteState {
public:
    // Register Polyhedron right after the polyhedra list: set for a figure
    // whose groups still reach a solid while that list is empty.
    bool earlyPolyhedron = false;

    explicit WriteState(bool early) : earlyPolyhedron(early), previous_(Slot()) { Slot() = this; }
    ~WriteState() { Slot() = previous_; }
    WriteState(const WriteState&) = delete;
    WriteState& operator=(const WriteState&) = delete;

    static bool EarlyPolyhedron() { return Slot() && Slot()->earlyPolyhedron; }

private:
    static WriteState*& Slot() {
        thread_local WriteState* current = nullptr;
        return current;
    }
    WriteState* previous_;
};
