// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns its targets about the line of a segment by 0.3° per step.
#include <functional>
#include <list>

#include <boost/shared_ptr.hpp>

class Shape;
class CLine;

class Rotater {
public:
    static constexpr int kStepAngle = 3;  // table steps (tenths of a degree)

    boost::shared_ptr<CLine> axis;
    std::list<boost::shared_ptr<Shape>> targets;
    int reserved = 0;  // carried in documents, not used

    virtual ~Rotater();
    // Lets go of its axis and targets (see Shape::ReleaseLinks).
    void ReleaseLinks();
    // Turns every target by kStepAngle about the axis; nothing without one.
    virtual void Step();
    // Whether Step moves anything; a plain rotation always turns.
    virtual bool Running() const { return true; }
    // The numbers a rotation stores beside its links; none for a plain one.
    virtual void ForEachStoredNumber(const std::function<void(float)>& visit) const;
};

using RotaterPtr = boost::shared_ptr<Rotater>;
