// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one document write needs beside the archive.
#include "persist/DocumentLayout.h"

class WriteState {
public:
    explicit WriteState(const DocumentLayout& layout) : layout_(layout), previous_(Slot()) { Slot() = this; }
    ~WriteState() { Slot() = previous_; }
    WriteState(const WriteState&) = delete;
    WriteState& operator=(const WriteState&) = delete;

    // The layout of the write under way on this thread; the plain one
    // outside a write.
    static DocumentLayout Layout() { return Slot() ? Slot()->layout_ : DocumentLayout{}; }

private:
    static WriteState*& Slot() {
        thread_local WriteState* current = nullptr;
        return current;
    }
    DocumentLayout layout_;
    WriteState* previous_;
};
