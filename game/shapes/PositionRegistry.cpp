// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/PositionRegistry.h"

#include "geometry/ThreadBinding.h"

struct PositionRegistry::Table {
    std::list<Record> records;
    // Every entry before scanMark was held (or empty) when Register last
    // passed it, and no holder has let go since.
    std::list<Record>::iterator scanMark;
    bool scanFromStart = true;
};

namespace {
// The registry of the engine this thread works for (the process's own
// until an engine is bound). The process's own is never destroyed: free
// points released while the library unloads still reach it.
PositionRegistry::Table& InForce() {
    static PositionRegistry::Table* processTable = PositionRegistry::NewTable();
    void* bound = ThreadBinding::Get(ThreadBinding::kRegistry);
    return bound ? *static_cast<PositionRegistry::Table*>(bound) : *processTable;
}
}  // namespace

PositionRegistry::Table* PositionRegistry::NewTable() { return new Table(); }
void PositionRegistry::DeleteTable(Table* table) { delete table; }

const std::list<PositionRegistry::Record>& PositionRegistry::Records() { return InForce().records; }

void PositionRegistry::Register(const Record& r) {
    Table& t = InForce();
    auto entry = t.scanFromStart ? t.records.begin() : t.scanMark;
    t.scanFromStart = false;
    for (; entry != t.records.end(); ++entry) {
        if (*entry && entry->use_count() == 1) {
            *entry = r;
            t.scanMark = std::next(entry);
            return;
        }
    }
    t.records.push_back(r);
    t.scanMark = t.records.end();
}

void PositionRegistry::Released() { InForce().scanFromStart = true; }

void PositionRegistry::Clear() {
    Table& t = InForce();
    t.records.clear();
    t.scanFromStart = true;
}

void PositionRegistry::Replace(const std::list<Record>& records) {
    Table& t = InForce();
    t.records = records;
    t.scanFromStart = true;
}
