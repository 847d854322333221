#include "shapes/PositionRegistry.h"

std::list<PositionRegistry::Record>& PositionRegistry::Records() {
    static std::list<Record> records;
    return records;
}

void PositionRegistry::Register(const Record& r) {
    for (Record& entry : Records()) {
        if (entry && entry.use_count() == 1) {
            entry = r;
            return;
        }
    }
    Records().push_back(r);
}
