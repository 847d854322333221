#pragma once
// The library-wide list of every free-point coordinate record, in insertion
// order. SetView re-expresses every record in place; documents store it.
#include <list>

#include <boost/shared_ptr.hpp>

#include "geometry/Point3D.h"

class PositionRegistry {
public:
    using Record = boost::shared_ptr<Point3D>;

    // The one registry of the process.
    static std::list<Record>& Records();

    // Puts r into the first entry whose record nobody else holds (use count
    // 1), or appends it. Empty entries are never reused.
    static void Register(const Record& r);
    // Applies f to every record, in list order.
    template <class F>
    static void ForEach(F f) {
        for (Record& r : Records())
            if (r) f(*r);
    }
};
