// SPDX-License-Identifier: GPL-3.0-or-later
// The measuring panel's refresh (what it asks ten times a second) and the
// cost a section adds to a frame, on a prism of many corners; the panel and
// the answer key on one face of 30 000 corners.
#include <cmath>
#include <memory>

#include <boost/pointer_cast.hpp>

#include <benchmark/benchmark.h>

#include "measure/MeasureReport.h"
#include "measure/SelectionMeasures.h"
#include "scene/PointNames.h"
#include "shapes/Face.h"
#include "shapes/PointNormal.h"
#include "shapes/Polyhedron.h"
#include "shapes/Section.h"
#include "support/NullPixra.h"
#include "world/World.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// A prism over a regular n-gon of radius 1, height 2, as a solid; with a
// section by a slanted plane through its middle when asked.
class PrismScene {
public:
    PrismScene(int sides, bool section) {
        world_.reset(new World());
        world_->Init();
        world_->SetPixra(&pixra_);
        world_->Origin(400, 300);
        Container& c = world_->scene;
        for (int level = 0; level < 2; ++level)
            for (int i = 0; i < sides; ++i) {
                const double a = 2 * kPi * i / sides;
                world_->CreatePN(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)), 2.0f * level, "");
            }
        c.CreatePolyhedron();
        solid_ = c.polyhedra.back();
        c.ClearSelected();
        if (!section) return;
        world_->CreatePN(-0.5f, 0.0f, 0.5f, "");
        world_->CreatePN(0.5f, 0.0f, 1.0f, "");
        world_->CreatePN(0.0f, 0.5f, 1.5f, "");
        c.selectedPolyhedra.push_back(solid_);
        c.ConstructSection();
        section_ = boost::dynamic_pointer_cast<Section>(c.faces.back());
        c.ClearSelected();
    }

    World& world() { return *world_; }
    const boost::shared_ptr<Polyhedron>& solid() const { return solid_; }
    const boost::shared_ptr<Section>& section() const { return section_; }

private:
    std::unique_ptr<World> world_;
    NullPixra pixra_;
    boost::shared_ptr<Polyhedron> solid_;
    boost::shared_ptr<Section> section_;
};

// The panel's question with the solid, two of its faces and four of its
// edges selected: lengths, angles, the dihedral angle, areas, surface
// area and volume.
void BM_PanelRefresh(benchmark::State& state) {
    PrismScene scene(static_cast<int>(state.range(0)), false);
    Container& c = scene.world().scene;
    c.selectedPolyhedra.push_back(scene.solid());
    auto face = scene.solid()->faces.begin();
    c.selectedFaces.push_back(*face++);
    c.selectedFaces.push_back(*face);
    auto edge = scene.solid()->edges.begin();
    for (int i = 0; i < 4; ++i) c.selectedLines.push_back(*edge++);
    for (auto _ : state) benchmark::DoNotOptimize(SelectionMeasures::Of(c));
}
BENCHMARK(BM_PanelRefresh)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

// One frame with and without a section of the prism.
void BM_FrameWithSection(benchmark::State& state) {
    PrismScene scene(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) scene.world().Go();
    if (scene.section()) state.counters["corners"] = static_cast<double>(scene.section()->vertices.size());
}
BENCHMARK(BM_FrameWithSection)->Args({64, 0})->Args({64, 1})->Unit(benchmark::kMicrosecond);

// The answer key of the prism (what --measure prints).
void BM_Report(benchmark::State& state) {
    PrismScene scene(static_cast<int>(state.range(0)), true);
    for (auto _ : state) benchmark::DoNotOptimize(MeasureReport::Of(scene.world().scene));
}
BENCHMARK(BM_Report)->Arg(64)->Unit(benchmark::kMicrosecond);

// One face of many named corners on a circle, selected: the panel's
// question and the answer key, whose outline, names and area are all of
// that face.
class LargeFaceScene {
public:
    explicit LargeFaceScene(int corners) {
        world_.reset(new World());
        world_->Init();
        world_->SetPixra(&pixra_);
        for (int i = 0; i < corners; ++i) {
            const double a = 2 * kPi * i / corners;
            world_->CreatePN(static_cast<float>(3 * std::cos(a)), static_cast<float>(3 * std::sin(a)), 0.0f, "");
        }
        Container& c = world_->scene;
        c.ConstructFace();
        PointNames::NameUnnamed(c);  // the names follow the outline too
        c.ClearSelected();
        c.selectedFaces.push_back(c.faces.back());
    }

    Container& scene() { return world_->scene; }

private:
    std::unique_ptr<World> world_;
    NullPixra pixra_;
};

void BM_LargeFaceMeasure(benchmark::State& state) {
    LargeFaceScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(SelectionMeasures::Of(scene.scene()));
}
BENCHMARK(BM_LargeFaceMeasure)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_LargeFaceReport(benchmark::State& state) {
    LargeFaceScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(MeasureReport::Of(scene.scene()));
}
BENCHMARK(BM_LargeFaceReport)->Arg(30000)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
