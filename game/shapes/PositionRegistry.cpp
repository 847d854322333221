// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/PositionRegistry.h"

namespace {
std::list<PositionRegistry::Record>* inForce = nullptr;

// The records of the engine in force (the process's own list until an
// engine is bound).
std::list<PositionRegistry::Record>& Entries() {
    static std::list<PositionRegistry::Record> records;
    return inForce ? *inForce : records;
}

// Every entry before scanMark was held (or empty) when Register last passed
// it, and no holder has let go since. Plain values without destructors:
// free points released while the library unloads still reach them.
std::list<PositionRegistry::Record>::iterator scanMark;
bool scanFromStart = true;
}  // namespace

const std::list<PositionRegistry::Record>& PositionRegistry::Records() { return Entries(); }

void PositionRegistry::Register(const Record& r) {
    std::list<Record>& records = Entries();
    auto entry = scanFromStart ? records.begin() : scanMark;
    scanFromStart = false;
    for (; entry != records.end(); ++entry) {
        if (*entry && entry->use_count() == 1) {
            *entry = r;
            scanMark = std::next(entry);
            return;
        }
    }
    records.push_back(r);
    scanMark = records.end();
}

void PositionRegistry::Released() { scanFromStart = true; }

void PositionRegistry::Clear() {
    Entries().clear();
    scanFromStart = true;
}

void PositionRegistry::Replace(const std::list<Record>& records) {
    Entries() = records;
    scanFromStart = true;
}

std::list<PositionRegistry::Record>* PositionRegistry::Exchange(std::list<Record>* records) {
    std::list<Record>* previous = &Entries();
    inForce = records;
    // The free-entry search mark belongs to the list it was found in.
    scanFromStart = true;
    return previous;
}
