// SPDX-License-Identifier: GPL-3.0-or-later
// Time of one frame (World::Go) on generated scenes, with a renderer that
// draws nothing, and how many occlusion calls a frame makes.
#include <cmath>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "geometry/AngleTables.h"
#include "scene/Construction.h"
#include "scene/SolidBuilder.h"
#include "shapes/Face.h"
#include "shapes/HiddenLines.h"
#include "shapes/PointNormal.h"
#include "shapes/Polyhedron.h"
#include "shapes/PositionCache.h"
#include "world/World.h"
#include "support/NullPixra.h"

namespace {

struct SceneSize {
    int segments, faces, solids;
    float spread;  // half width of the region the shapes are placed in
    // Longest segment; 0: both ends anywhere in the region.
    float segmentLength = 0.0f;
    // Face and box edge as a fraction of the spread.
    float faceSize = 0.3f;
    float solidMin = 0.2f, solidMax = 0.4f;
};

class FrameScene {
public:
    explicit FrameScene(unsigned seed) : random_(seed) {
        world_.reset(new World());
        world_->Init();
        world_->SetPixra(&pixra_);
        world_->Origin(400, 300);
        // The frame targets are for one core; BM_FrameThreads shares the pass.
        world_->scene.hiddenLinePass.threads = 1;
    }

    PointPtr Point(float x, float y, float z) {
        PointPtr p(new PointNormal(Point3D(x, y, z, 1)));
        world_->scene.AddPoint(p);
        return p;
    }
    void Segment(const PointPtr& a, const PointPtr& b) {
        CLinePtr s(new CLine());
        s->SetEndpoints(a, b);
        world_->scene.AddLine(s);
    }
    void Face(std::initializer_list<PointPtr> corners) {
        FacePtr f(new ::Face());
        for (const auto& c : corners) f->AddVertex(c);
        f->BuildEdges();
        world_->scene.AddFace(f);
    }
    void Solid(const std::vector<PointPtr>& corners) {
        PolyhedronPtr s(new Polyhedron());
        for (const auto& c : corners) s->AddVertex(c);
        s->BuildHull();
        world_->scene.AddPolyhedron(s);
    }
    // A box of edge `size` at (x, y, z), bottom four first.
    std::vector<PointPtr> Box(float x, float y, float z, float size) {
        std::vector<PointPtr> c;
        for (float dz : {0.0f, size})
            for (auto [dx, dy] : {std::pair{0.0f, 0.0f}, {size, 0.0f}, {size, size}, {0.0f, size}})
                c.push_back(Point(x + dx, y + dy, z + dz));
        return c;
    }

    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }
    PointPtr RandomPoint(float spread) {
        return Point(Uniform(-spread, spread), Uniform(-spread, spread), Uniform(-spread, spread));
    }
    void Random(const SceneSize& size) {
        const float s = size.spread;
        for (int i = 0; i < size.segments; ++i) {
            if (size.segmentLength > 0.0f) {
                // Both ends in model coordinates: a point's Position is in view space.
                const float h = 0.5f * size.segmentLength;
                const float x = Uniform(-s, s), y = Uniform(-s, s), z = Uniform(-s, s);
                Segment(Point(x, y, z), Point(x + Uniform(-h, h), y + Uniform(-h, h), z + Uniform(-h, h)));
            } else {
                Segment(RandomPoint(s), RandomPoint(s));
            }
        }
        for (int i = 0; i < size.faces; ++i) {
            const float x = Uniform(-s, s), y = Uniform(-s, s), z = Uniform(-s, s), r = size.faceSize * s;
            Face({Point(x, y, z), Point(x + Uniform(0, r), y + r, z), Point(x, y + Uniform(0, r), z + r),
                  Point(x - r, y, z + Uniform(0, r))});
        }
        for (int i = 0; i < size.solids; ++i)
            Solid(Box(Uniform(-s, s * 0.7f), Uniform(-s, s * 0.7f), Uniform(-s, s * 0.7f),
                      Uniform(size.solidMin, size.solidMax) * s));
        world_->scene.ClearSelected();
    }

    // The cube with its four space diagonals and three of its faces.
    void Small() {
        const auto c = Box(0, 0, 0, 1);
        Solid(c);
        Segment(c[0], c[6]);
        Segment(c[1], c[7]);
        Segment(c[2], c[4]);
        Segment(c[3], c[5]);
        Face({c[4], c[5], c[6], c[7]});
        Face({c[1], c[2], c[6], c[5]});
        Face({c[2], c[3], c[7], c[6]});
        world_->scene.ClearSelected();
    }

    // ApplyOccluder calls of one frame: every segment, face, solid and
    // other shape against every face and solid but itself.
    double PairsPerFrame() const {
        const Container& c = world_->scene;
        const double occluders = static_cast<double>(c.faces.size() + c.polyhedra.size());
        if (occluders == 0) return 0;
        const double testees = static_cast<double>(c.lines.size() + c.faces.size() + c.polyhedra.size() +
                                                   c.otherShapes.size());
        return testees * occluders - occluders;
    }

    // Segment/occluder pairs whose boxes pass the segment's box test, as a
    // share of all such pairs (after a frame has set the boxes).
    double OverlapShare() const {
        const Container& c = world_->scene;
        double pass = 0, all = 0;
        auto count = [&](const Shape& o) {
            for (const auto& l : c.lines) {
                all += 1;
                pass += !(o.boundsMax.x <= l->lineMin.x || o.boundsMax.y <= l->lineMin.y ||
                          o.boundsMax.z <= l->lineMin.z || o.boundsMin.y >= l->lineMax.y ||
                          o.boundsMin.z >= l->lineMax.z);
            }
        };
        for (const auto& f : c.faces) count(*f);
        for (const auto& p : c.polyhedra) count(*p);
        return all > 0 ? pass / all : 0;
    }

    // n round solids (cylinders, cones, cone frustums, spheres in turn) of
    // radius 0.2 to 0.5 and height 0.4 to 1, within ±spread.
    void RoundSolids(int n, float spread) {
        std::uniform_real_distribution<float> at(-spread, spread), radius(0.2f, 0.5f), height(0.4f, 1.0f);
        const int kinds[] = {kSolidCylinder, kSolidCone, kSolidConeFrustum, kSolidSphere};
        for (int i = 0; i < n; ++i) {
            const float r = radius(random_);
            const SolidParams params{kinds[i % 4], 0, 0, r, height(random_), 0.5f * r, 0, 0, 1};
            const Point3D where(at(random_), at(random_), at(random_), 1.0f);
            SolidBuilder(world_->scene).Build(params, where);
        }
        world_->scene.ClearSelected();
    }

    World& world() { return *world_; }

private:
    NullPixra pixra_;
    std::unique_ptr<World> world_;
    std::mt19937 random_;
};

void RunFrames(benchmark::State& state, FrameScene& scene) {
    scene.world().Go();  // first frame: boxes and planes in place for the counters
    const unsigned long before = occludeSegmentCalls;
    for (auto _ : state) scene.world().Go();
    const double frames = static_cast<double>(state.iterations());
    state.counters["ApplyOccluder/frame"] = scene.PairsPerFrame();
    state.counters["OccludeSegment/frame"] = static_cast<double>(occludeSegmentCalls - before) / frames;
    state.counters["overlap"] = scene.OverlapShare();
    state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

void BM_FrameSmall(benchmark::State& state) {
    FrameScene scene(1);
    scene.Small();
    RunFrames(state, scene);
}

void BM_FrameMedium(benchmark::State& state) {
    FrameScene scene(2);
    scene.Random({200, 20, 4, 3.0f});
    RunFrames(state, scene);
}

// Crowded: everything within a small region, so most boxes overlap on screen.
void BM_FrameLarge(benchmark::State& state) {
    FrameScene scene(3);
    scene.Random({2000, 100, 10, 2.0f});
    RunFrames(state, scene);
}

// Round solids among the medium scene's shapes: their outlines each frame,
// the segments they hide and what faces and solids hide of them.
void BM_FrameRoundSolids(benchmark::State& state) {
    FrameScene scene(2);
    scene.Random({200, 20, 4, 3.0f});
    scene.RoundSolids(12, 3.0f);
    RunFrames(state, scene);
}

// Turning: the view changes before every frame, as during a drag that turns
// it by half a degree per pixel, on 1 000 segments and 50 faces.
void BM_FrameTurning(benchmark::State& state) {
    FrameScene scene(4);
    scene.Random({1000, 50, 0, 3.0f});
    constexpr int kTurnPerFrame = 5;  // tenths of a degree: one pixel of drag
    int azimuth = kDefaultViewA;
    const unsigned long before = occludeSegmentCalls;
    for (auto _ : state) {
        azimuth = (azimuth + kTurnPerFrame) % kAngleSteps;
        scene.world().SetView(azimuth, kDefaultViewB);
        scene.world().Go();
    }
    state.counters["ApplyOccluder/frame"] = scene.PairsPerFrame();
    state.counters["OccludeSegment/frame"] =
        static_cast<double>(occludeSegmentCalls - before) / static_cast<double>(state.iterations());
}

// The moonshot figures: 10 000 segments, 500 faces, 50 solids. Faces and
// boxes about a unit wide, in a region 30 units wide; short segments up to
// 1.5 units, long ones up to 8 units.
constexpr float kMoonshotSpread = 15.0f;
constexpr float kShortSegment = 1.5f;
constexpr float kLongSegment = 8.0f;

SceneSize Moonshot(int segments, float length) {
    // A constant density of shapes on the screen: the region grows with N.
    const float spread = kMoonshotSpread * std::sqrt(static_cast<float>(segments) / 10000.0f);
    const float unit = 1.0f / spread;
    return {segments, segments / 20, segments / 200, spread, length, 1.2f * unit, 0.8f * unit, 2.0f * unit};
}

void BM_FrameMoonshotShort(benchmark::State& state) {
    FrameScene scene(4);
    scene.Random(Moonshot(10000, kShortSegment));
    RunFrames(state, scene);
}

void BM_FrameMoonshotLong(benchmark::State& state) {
    FrameScene scene(5);
    scene.Random(Moonshot(10000, kLongSegment));
    RunFrames(state, scene);
}

// Faces and solids alone: face–face, face–solid and solid–solid pairs.
void BM_FrameFacesAndSolids(benchmark::State& state) {
    FrameScene scene(6);
    SceneSize size = Moonshot(10000, kShortSegment);
    size.segments = 10;
    scene.Random(size);
    RunFrames(state, scene);
}

// The large and the moonshot figures with the hidden-line pass shared out
// among 1, 2, 4 and 8 threads (the argument; 10·scene + threads).
void BM_FrameThreads(benchmark::State& state) {
    const int scene = static_cast<int>(state.range(0) / 10), threads = static_cast<int>(state.range(0) % 10);
    FrameScene figure(scene == 1 ? 3 : scene == 2 ? 4 : 5);
    if (scene == 1)
        figure.Random({2000, 100, 10, 2.0f});
    else
        figure.Random(Moonshot(10000, scene == 2 ? kShortSegment : kLongSegment));
    figure.world().scene.hiddenLinePass.threads = threads;
    state.SetLabel(scene == 1 ? "large" : scene == 2 ? "moonshot short" : "moonshot long");
    RunFrames(state, figure);
}

// 重心 pressed N times on a triangle: each centre averages every point
// before it, so 2^N paths lead to the last one, yet each point is computed
// a few times per frame and the time grows with N, not 2^N.
void BM_FrameCentreChain(benchmark::State& state) {
    FrameScene scene(7);
    const PointPtr a = scene.Point(0, 0, 0);
    scene.Point(0, 3, 0);
    scene.Point(0, 0, 3);
    Container& figure = scene.world().scene;
    for (int64_t i = 0; i < state.range(0); ++i) figure.ConstructPoint(kWeightedCentre);
    scene.Segment(a, figure.points.back());
    const std::uint64_t before = PositionCache::Evaluations();
    RunFrames(state, scene);
    state.counters["evaluations/frame"] =
        static_cast<double>(PositionCache::Evaluations() - before) / static_cast<double>(state.iterations() + 1);
}

// The dense scenes: 10 000 segments, 500 faces and 50 solids, with faces
// and boxes large enough to cover much of the screen. Crowded: segments up
// to the region's width, so each meets many occluders; local: the same
// occluders and segments a tenth as long. N scales them at that density.
constexpr float kDenseSpread = 6.0f;
constexpr float kLocalShare = 0.1f;

SceneSize Dense(int segments, float lengthShare) {
    const float spread = kDenseSpread * std::sqrt(static_cast<float>(segments) / 10000.0f);
    const float unit = 1.0f / spread;  // sizes in model units whatever N
    return {segments, segments / 20, segments / 200, spread, 2.0f * spread * lengthShare, 3.5f * unit,
            2.0f * unit, 5.0f * unit};
}

void BM_ScalingCrowded(benchmark::State& state) {
    FrameScene scene(9);
    scene.Random(Dense(static_cast<int>(state.range(0)), 1.0f));
    RunFrames(state, scene);
}

void BM_ScalingLocal(benchmark::State& state) {
    FrameScene scene(10);
    scene.Random(Dense(static_cast<int>(state.range(0)), kLocalShare));
    RunFrames(state, scene);
}

// The dense scenes with the pass shared among 1, 2, 4 and 8 threads
// (10·scene + threads; scene 1 crowded, 2 local).
void BM_DenseThreads(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0) / 10), threads = static_cast<int>(state.range(0) % 10);
    FrameScene scene(kind == 1 ? 9 : 10);
    scene.Random(Dense(10000, kind == 1 ? 1.0f : kLocalShare));
    scene.world().scene.hiddenLinePass.threads = threads;
    state.SetLabel(kind == 1 ? "crowded" : "local");
    RunFrames(state, scene);
}

// The scaling curve: N segments, N/20 faces, N/200 solids at the moonshot's
// density. Fit the exponent with scripts/bench-exponent.
void BM_ScalingShort(benchmark::State& state) {
    FrameScene scene(7);
    scene.Random(Moonshot(static_cast<int>(state.range(0)), kShortSegment));
    RunFrames(state, scene);
}

void BM_ScalingLong(benchmark::State& state) {
    FrameScene scene(8);
    scene.Random(Moonshot(static_cast<int>(state.range(0)), kLongSegment));
    RunFrames(state, scene);
}

}  // namespace

BENCHMARK(BM_FrameSmall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameMedium)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRoundSolids)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTurning)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMoonshotShort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMoonshotLong)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameFacesAndSolids)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameThreads)
    ->Args({11})->Args({12})->Args({14})->Args({18})
    ->Args({21})->Args({22})->Args({24})->Args({28})
    ->Args({31})->Args({32})->Args({34})->Args({38})
    ->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameCentreChain)->Arg(10)->Arg(20)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScalingCrowded)->Arg(10000)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScalingLocal)->Arg(10000)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DenseThreads)
    ->Args({11})->Args({12})->Args({14})->Args({18})
    ->Args({21})->Args({22})->Args({24})->Args({28})
    ->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScalingShort)->RangeMultiplier(10)->Range(100, 10000)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScalingLong)->RangeMultiplier(10)->Range(100, 10000)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
