// SPDX-License-Identifier: GPL-3.0-or-later
// The click's index of points and segments on screen: every shape a pick
// hits is among its candidates, in the scene's order, whatever the figure
// and the view; and a click through the facade after the figure or the
// view changed picks what lies there now.
#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GameApi.h"
#include "scene/PickIndex.h"
#include "shapes/CLine.h"
#include "shapes/Point.h"
#include "geometry/Projection.h"
#include "support/Fixtures.h"
#include "support/LibraryState.h"

namespace {

class PickIndexTest : public WorldTest {
protected:
    Container& scene() { return world->scene; }

    // Free points spread over `spread`, segments between neighbours and
    // across the figure, a segment of no length, a line and a ray, and
    // midpoints that follow their segments.
    void BuildFigure(std::mt19937& random, float spread, bool flat) {
        std::uniform_real_distribution<float> at(-spread, spread);
        auto free = [&] { return AddPoint(flat ? 0.0f : at(random), flat ? 0.0f : at(random), at(random)); };
        for (int i = 0; i < 30; ++i) {
            scene().ClearSelected();
            free();
            free();
            scene().ConstructLine();
            if (i < 5) scene().ConstructPoint(kPointOnSegment);
        }
        scene().ClearSelected();
        AddPoint(-spread, -spread, -spread);
        AddPoint(spread, spread, spread);
        scene().ConstructLine();
        scene().ClearSelected();
        const Point3D same(0.0f, at(random), at(random), 1.0f);
        AddPoint(same.x, same.y, same.z);
        AddPoint(same.x, same.y, same.z);
        scene().ConstructLine();
        for (const int kind : {kStraightLine, kStraightRay}) {
            scene().ClearSelected();
            free();
            free();
            scene().ConstructStraightLine(kind);
        }
        scene().ClearSelected();
    }

    // Places where picks hit: near each point and along each segment, and
    // some anywhere.
    std::vector<Point3D> Probes(std::mt19937& random, float spread) {
        std::uniform_real_distribution<float> off(-0.12f, 0.12f), along(0.0f, 1.0f), anywhere(-spread, spread);
        std::vector<Point3D> out;
        for (const auto& p : scene().points) {
            const Point3D v = p->Position();
            for (int i = 0; i < 4; ++i) out.emplace_back(0.0f, v.y + off(random), v.z + off(random), 1.0f);
        }
        for (const auto& l : scene().lines) {
            if (!l->start || !l->end) continue;
            const Point3D a = l->start->Position(), b = l->end->Position();
            for (int i = 0; i < 4; ++i) {
                const float t = along(random);
                out.emplace_back(0.0f, a.y + t * (b.y - a.y) + off(random) / 4, a.z + t * (b.z - a.z) + off(random) / 4,
                                 1.0f);
            }
        }
        for (int i = 0; i < 50; ++i) out.emplace_back(0.0f, anywhere(random), anywhere(random), 1.0f);
        return out;
    }
};

// Ordinals of the shapes of `list` in `found`, checked to be in list order.
template <class List, class Found>
std::vector<std::size_t> Ordinals(const List& list, const Found& found) {
    std::vector<std::size_t> out;
    for (const auto& shape : found) {
        std::size_t i = 0;
        for (auto it = list.begin(); it != list.end() && *it != shape; ++it) ++i;
        out.push_back(i);
    }
    return out;
}

TEST_F(PickIndexTest, EveryShapeAPickHitsIsACandidateInListOrder) {
    struct Case {
        const char* what;
        int azimuth, elevation;
        float spread;
        bool flat;  // every point on one vertical line of the screen
    };
    const Case cases[] = {
        {"straight on", 0, 0, 3.0f, false},
        {"turned", 300, 200, 3.0f, false},
        {"turned far out", 450, 150, 200000.0f, false},
        {"on one line of the screen", 0, 0, 3.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world->NewFigure();
        world->SetView(c.azimuth, c.elevation);
        std::mt19937 random(7);
        BuildFigure(random, c.spread, c.flat);
        PickIndex index;
        index.Build(scene(), PickIndex::Key{});
        int pointHits = 0, lineHits = 0;
        for (const Point3D& q : Probes(random, c.spread)) {
            std::vector<boost::shared_ptr<Point>> nearPoints;
            std::vector<boost::shared_ptr<CLine>> nearLines;
            ASSERT_TRUE(index.PointsNear(q, kPointPickTolerance, kPointPickTolerance, nearPoints));
            ASSERT_TRUE(index.LinesAt(q, nearLines));
            const std::vector<std::size_t> points = Ordinals(scene().points, nearPoints),
                                           lines = Ordinals(scene().lines, nearLines);
            ASSERT_TRUE(std::is_sorted(points.begin(), points.end()));
            ASSERT_TRUE(std::is_sorted(lines.begin(), lines.end()));
            for (const auto& p : scene().points)
                if (p->Pick(q, kPickSegments)) {
                    ++pointHits;
                    EXPECT_NE(std::find(nearPoints.begin(), nearPoints.end(), p), nearPoints.end());
                }
            for (const auto& l : scene().lines)
                if (l->Pick(q, kPickSegments)) {
                    ++lineHits;
                    EXPECT_NE(std::find(nearLines.begin(), nearLines.end(), l), nearLines.end());
                }
        }
        // The probes met many shapes, and the index asked few of them.
        EXPECT_GT(pointHits, 100);
        EXPECT_GT(lineHits, 100);
    }
}

TEST_F(PickIndexTest, AShapeGoneMakesTheIndexStale) {
    AddPoint(0, 1, 1);
    PickIndex index;
    index.Build(scene(), PickIndex::Key{});
    scene().DeleteWithDependants();
    std::vector<boost::shared_ptr<Point>> near;
    EXPECT_FALSE(index.PointsNear(View(0, 1, 1), kPointPickTolerance, kPointPickTolerance, near));
}

// The window pixel of a model point in the view in force.
std::pair<int, int> Pixel(float x, float y, float z) {
    Point3D p(x, y, z, 1);
    Rotate(p);
    return {WindowX(p.y), WindowY(p.z)};
}

TEST(PickIndexFacade, AClickAfterAChangePicksWhatLiesThereNow) {
    ResetLibraryState();
    GameApi& game = GetGame();
    game.NewFigure();
    auto clicked = [&](const std::pair<int, int>& at) {
        float px = 0, py = 0, pz = 0;
        std::string name;
        game.ClearSelected();
        game.SetSelType(kPickInOrder);
        game.OnLButtonDown(at.first, at.second, px, py, pz, name);
        game.OnLButtonUp(at.first, at.second, px, py, pz);
        int place = 0, count = 0;
        game.LastClick(name, place, count);
        return name;
    };
    game.CreatePN(0, 1, 1, "P");
    const auto first = Pixel(0, 1, 1);
    EXPECT_EQ(clicked(first), "P");
    game.ReSetP(0, 2, 1, "P");  // moved
    EXPECT_EQ(clicked(first), "");
    EXPECT_EQ(clicked(Pixel(0, 2, 1)), "P");
    game.PanBy(50, 0);
    game.SetView(300, 200, 0);
    EXPECT_EQ(clicked(Pixel(0, 2, 1)), "P");
    game.CreatePN(0, 2, -1, "Q");  // a segment PQ, picked halfway
    game.ConstructLine();
    EXPECT_EQ(clicked(Pixel(0, 2, 0)), "PQ");
    EXPECT_EQ(clicked(Pixel(0, 2, -1)), "Q");
    game.DeleteWithDependants();  // Q with PQ
    EXPECT_EQ(clicked(Pixel(0, 2, -1)), "");
    EXPECT_EQ(clicked(Pixel(0, 2, 0)), "");
    EXPECT_EQ(clicked(Pixel(0, 2, 1)), "P");
    game.NewFigure();
    ResetLibraryState();
}

}  // namespace
