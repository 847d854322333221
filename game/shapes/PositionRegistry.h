// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list of every free-point coordinate record of one engine, in
// insertion order. SetView re-expresses every record in place; documents
// store it.
#include <list>

#include <boost/shared_ptr.hpp>

#include "geometry/Point3D.h"

class PositionRegistry {
public:
    using Record = boost::shared_ptr<Point3D>;

    // The registry of the engine this thread works for, read-only:
    // Register, Clear and Replace are the only changes, so the scan mark
    // below stays valid.
    static const std::list<Record>& Records();

    // Puts r into the first entry whose record nobody else holds (use count
    // 1), or appends it. Empty entries are never reused. The search starts
    // at the first entry not yet seen held since the last Released, so
    // building figures costs O(1) per record.
    static void Register(const Record& r);
    // A holder has let go of (or is about to let go of) a record: the next
    // Register looks at every entry again. Whoever keeps a record handle
    // besides the registry calls this when it drops it; free points do.
    static void Released();
    // Empties the registry.
    static void Clear();
    // The registry := records (a document's, or one put back after a failed load).
    static void Replace(const std::list<Record>& records);
    // One engine's registry: the list and its free-entry search mark.
    struct Table;
    static Table* NewTable();
    static void DeleteTable(Table* table);
    // Applies f to every record, in list order.
    template <class F>
    static void ForEach(F f) {
        for (const Record& r : Records())
            if (r) f(*r);
    }
};
