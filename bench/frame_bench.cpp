// Time of one frame (World::Go) on generated scenes, with a renderer that
// draws nothing, and how many occlusion calls a frame makes.
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "shapes/Face.h"
#include "shapes/HiddenLines.h"
#include "shapes/PointNormal.h"
#include "shapes/Polyhedron.h"
#include "world/World.h"
#include "support/NullPixra.h"

namespace {

struct SceneSize {
    int segments, faces, solids;
    float spread;  // half width of the region the shapes are placed in
};

class FrameScene {
public:
    explicit FrameScene(unsigned seed) : random_(seed) {
        World::initPending = 1;  // Init works once per process otherwise
        world_.reset(new World());
        world_->Init();
        world_->SetPixra(&pixra_);
        world_->Origin(400, 300);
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
        for (int i = 0; i < size.segments; ++i) Segment(RandomPoint(s), RandomPoint(s));
        for (int i = 0; i < size.faces; ++i) {
            const float x = Uniform(-s, s), y = Uniform(-s, s), z = Uniform(-s, s), r = 0.3f * s;
            Face({Point(x, y, z), Point(x + Uniform(0, r), y + r, z), Point(x, y + Uniform(0, r), z + r),
                  Point(x - r, y, z + Uniform(0, r))});
        }
        for (int i = 0; i < size.solids; ++i)
            Solid(Box(Uniform(-s, s * 0.7f), Uniform(-s, s * 0.7f), Uniform(-s, s * 0.7f), Uniform(0.2f, 0.4f) * s));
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

    World& world() { return *world_; }

private:
    NullPixra pixra_;
    std::unique_ptr<World> world_;
    std::mt19937 random_;
};

void RunFrames(benchmark::State& state, FrameScene& scene) {
    const unsigned long before = occludeSegmentCalls;
    for (auto _ : state) scene.world().Go();
    const double frames = static_cast<double>(state.iterations());
    state.counters["ApplyOccluder/frame"] = scene.PairsPerFrame();
    state.counters["OccludeSegment/frame"] = static_cast<double>(occludeSegmentCalls - before) / frames;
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

// Turning: the view changes before every frame, as during a drag that turns
// it by half a degree per pixel, on 1 000 segments and 50 faces.
void BM_FrameTurning(benchmark::State& state) {
    FrameScene scene(4);
    scene.Random({1000, 50, 0, 3.0f});
    constexpr int kTurnPerFrame = 5;  // tenths of a degree: one pixel of drag
    int azimuth = 195;
    const unsigned long before = occludeSegmentCalls;
    for (auto _ : state) {
        azimuth = (azimuth + kTurnPerFrame) % 3600;
        scene.world().SetView(azimuth, 183);
        scene.world().Go();
    }
    state.counters["ApplyOccluder/frame"] = scene.PairsPerFrame();
    state.counters["OccludeSegment/frame"] =
        static_cast<double>(occludeSegmentCalls - before) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_FrameSmall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameMedium)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTurning)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
