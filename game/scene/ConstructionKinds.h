// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The construction kinds of ConstructPoint, one row each: what the program
// shows (menu text, keys, prompt, command id), what the kind takes from the
// selection, its word in the construction language, how it is built and,
// for a point given by its parent points alone, its rule. The builder, the
// facade's table, the program's menu items and the language's statements
// all read these rows, so a new kind is one row (and, for a kind with a
// class of its own, its document record).
#include <string>

#include <boost/shared_ptr.hpp>

#include "GameApi.h"  // ConstructionKindInfo, PointKind
#include "shapes/PointFromPoints.h"

class Container;
class Point;

class ConstructionKinds {
public:
    struct Kind {
        ConstructionKindInfo info;
        // Builds the point from the selection; null when the selection does
        // not offer what the kind takes. Null for a kind given by `rule`.
        boost::shared_ptr<Point> (*build)(const Container& selection);
        // The position from the parent points (as many as `info.takes`
        // has letters); null for a kind that `build` makes.
        PointFromPoints::Rule rule;
    };

    // Every row, in menu order.
    static const Kind* begin();
    static const Kind* end();
    static int Count();
    // The row of a kind, or null.
    static const Kind* Find(int kind);
    // The row whose language word (ASCII or Chinese) is `word`, or null.
    static const Kind* FindWord(const std::string& word);
    // The point the kind builds from the selection, or null when the
    // selection does not offer what it takes.
    static boost::shared_ptr<Point> Build(const Kind& kind, const Container& selection);
    // The number of parent points a rule kind takes ("PPP": 3); 0 for others.
    static std::size_t RuleParents(const Kind& kind);
    // The point at parameter t on the first selected segment (0 its start,
    // 1 its end), or null without one: the midpoint kind at ½.
    static boost::shared_ptr<Point> OnSegmentAt(const Container& selection, float t);
};
