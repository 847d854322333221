#pragma once
// The plain average of several points: the centre of a face or a solid.
#include <list>

#include "shapes/Point.h"

class ConPointMore : public Point {
public:
    std::list<boost::shared_ptr<Point>> points;  // a point appended twice counts twice

    void AddPoint(const boost::shared_ptr<Point>& point) { points.push_back(point); }
    // The mean of the positions; (0, 0, 0, 0) for an empty list.
    Point3D Position() override;
    ~ConPointMore() override;
};
