// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Unfolds solids into nets: the net added to the scene and selected, the
// solid and its corners hidden by a hide group in its place (显示 → 取消隐藏
// brings them back), and finds the net a command acts on.
#include <string>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

class Container;
class Polyhedron;
class Point;
class Shape;
class ShortestPath;
class SolidNet;

class NetBuilder {
public:
    explicit NetBuilder(Container& scene) : scene_(scene) {}

    // The net of `solid` from the face `base` of its surface (-1: its
    // lowest face) with the given cut edges (corner pairs of its surface;
    // none: a net that does not overlap), flat, named `name`; a cylinder's,
    // cone's or frustum's from its base (`base` and `cuts` unused). Null
    // with the reason in `why` when refused; the scene is then unchanged.
    boost::shared_ptr<SolidNet> Unfold(const boost::shared_ptr<Shape>& solid, int base,
                                       const std::vector<std::pair<int, int>>& cuts, const std::string& name,
                                       std::string& why, int* code = nullptr);
    // The net of the selected solid, or of the solid of the first selected
    // face, which then stays down; the selected edges of that solid cut;
    // else of the first selected cylinder, cone or frustum.
    // With `code`, it is set to the UnfoldRefusal.
    boost::shared_ptr<SolidNet> UnfoldSelection(std::string& why, int* code = nullptr);
    // The shortest path over a solid's surface between two of its points,
    // added selected; `over` is the solid (a polyhedron, cylinder, cone or
    // frustum), drawn on its last net too, or a net, drawn on it and its
    // solid. Null when `over` is neither
    // or a point is off the surface.
    // With `turns` ≥ 1 the path goes round a round solid's side that many
    // times (a WindingPath).
    boost::shared_ptr<ShortestPath> Path(const boost::shared_ptr<Point>& from, const boost::shared_ptr<Point>& to,
                                         const boost::shared_ptr<Shape>& over, const std::string& name,
                                         int turns = 0);
    // The first selected net, else the figure's last one; null when none.
    boost::shared_ptr<SolidNet> CurrentNet() const;

private:
    Container& scene_;
};
