// SPDX-License-Identifier: GPL-3.0-or-later
// Engines as objects: two engines with different documents, driven call by
// call in turn and from two threads at once, draw each frame exactly as an
// engine of its own with that document draws it, and one works while the
// other is inside a call; the default engine never sees them.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "GameApi.h"
#include "support/LibraryState.h"
#include "support/RecordingPixra.h"

namespace {

using Frames = std::vector<std::vector<PixraCall>>;
using Saves = std::vector<std::string>;

constexpr int kSteps = 24;
const char* const kPyramid = STEREON_SOURCE_DIR "/examples/rotating-pyramid.stn";  // a running rotation
const char* const kCube = STEREON_SOURCE_DIR "/examples/cube-diagonals.stn";

// One engine with one document, stepped frame by frame; each step turns
// the view (which re-derives every free point's view position), draws and
// saves to memory.
class Driver {
public:
    Driver(GameApi& game, const char* document) : game_(game) {
        game_.Init();
        game_.SetPixra(&pixra_);
        game_.Origin(400, 300);
        State state{};
        loaded_ = game_.LoadFile(document, state) == 1;
    }
    ~Driver() { game_.SetPixra(nullptr); }
    bool Loaded() const { return loaded_; }
    void Step(int i) {
        game_.SetView(195 + 35 * i, 183 - 11 * (i % 5), 0);
        pixra_.Reset();
        game_.Go();
        frames_.push_back(pixra_.LastFrame());
        std::string bytes;
        saves_.push_back(game_.SaveToBuffer(bytes) == 1 ? bytes : std::string());
    }
    const Frames& Drawn() const { return frames_; }
    const Saves& Saved() const { return saves_; }

private:
    GameApi& game_;
    RecordingPixra pixra_;
    Frames frames_;
    Saves saves_;
    bool loaded_ = false;
};

Frames Alone(const char* document, Saves* saves = nullptr) {
    const std::unique_ptr<GameApi> game = CreateGame();
    Driver driver(*game, document);
    EXPECT_TRUE(driver.Loaded()) << document;
    for (int i = 0; i < kSteps; ++i) driver.Step(i);
    if (saves) *saves = driver.Saved();
    return driver.Drawn();
}

class EnginesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetLibraryState();
        GetGame().NewFigure();
        GetGame().CreatePN(1, 2, 3, "D");
        ASSERT_EQ(GetGame().SaveToBuffer(defaultBytes), 1);
        pyramid = Alone(kPyramid, &pyramidSaves);
        cube = Alone(kCube, &cubeSaves);
        ASSERT_EQ(pyramid.size(), static_cast<std::size_t>(kSteps));
        ASSERT_NE(pyramid.front(), cube.front());
        ASSERT_NE(pyramid.front(), pyramid.back()) << "the steps should change the picture";
        ASSERT_FALSE(pyramidSaves.front().empty() || cubeSaves.front().empty());
    }
    void TearDown() override {
        std::string bytes;
        EXPECT_EQ(GetGame().SaveToBuffer(bytes), 1);
        EXPECT_EQ(bytes, defaultBytes) << "the default engine saw another engine's calls";
        GetGame().NewFigure();
        ResetLibraryState();
    }
    void ExpectSame(const Frames& got, const Frames& expected, const char* what) {
        ASSERT_EQ(got.size(), expected.size()) << what;
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(got[i] == expected[i]) << what << ", frame " << i;
    }

    std::string defaultBytes;
    Frames pyramid, cube;
    Saves pyramidSaves, cubeSaves;
};

TEST_F(EnginesTest, FramesInTurnAreThoseOfAnEngineOfItsOwn) {
    const std::unique_ptr<GameApi> a = CreateGame(), b = CreateGame();
    Driver first(*a, kPyramid), second(*b, kCube);
    ASSERT_TRUE(first.Loaded() && second.Loaded());
    for (int i = 0; i < kSteps; ++i) {
        first.Step(i);
        GetGame().Go();  // the default engine between them
        second.Step(i);
    }
    ExpectSame(first.Drawn(), pyramid, "pyramid");
    ExpectSame(second.Drawn(), cube, "cube");
}

// Loads, frames and saves of two engines at once on two threads.
TEST_F(EnginesTest, FramesFromTwoThreadsAtOnceAreThoseOfAnEngineOfItsOwn) {
    const std::unique_ptr<GameApi> a = CreateGame(), b = CreateGame();
    Frames fromA, fromB;
    Saves savedA, savedB;
    auto run = [](GameApi& game, const char* document, Frames& out, Saves& saved) {
        Driver driver(game, document);
        if (!driver.Loaded()) return;
        for (int i = 0; i < kSteps; ++i) driver.Step(i);
        out = driver.Drawn();
        saved = driver.Saved();
    };
    std::thread one(run, std::ref(*a), kPyramid, std::ref(fromA), std::ref(savedA));
    std::thread two(run, std::ref(*b), kCube, std::ref(fromB), std::ref(savedB));
    one.join();
    two.join();
    ExpectSame(fromA, pyramid, "pyramid");
    ExpectSame(fromB, cube, "cube");
    EXPECT_EQ(savedA, pyramidSaves);
    EXPECT_EQ(savedB, cubeSaves);
}

// A renderer that stops inside the frame until it is let go: the call
// that draws is then under way on its thread.
class HeldPixra : public RecordingPixra {
public:
    void Present() override {
        RecordingPixra::Present();
        std::unique_lock<std::mutex> lock(mutex_);
        inside_ = true;
        changed_.notify_all();
        released_ = changed_.wait_for(lock, kPatience, [this] { return let_go_; });
    }
    // Waits until a frame is inside Present; false if none came in time.
    bool WaitInside() {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, kPatience, [this] { return inside_; });
    }
    void LetGo() {
        const std::lock_guard<std::mutex> lock(mutex_);
        let_go_ = true;
        changed_.notify_all();
    }
    // True when the frame was let go rather than given up on.
    bool Released() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return released_;
    }

private:
    // Long enough for a loaded machine; the test fails rather than hangs.
    static constexpr std::chrono::seconds kPatience{20};
    std::mutex mutex_;
    std::condition_variable changed_;
    bool inside_ = false, let_go_ = false, released_ = false;
};

// Engines share no lock: while one engine's call is inside its frame on
// one thread, another engine loads, turns, draws and saves on this one,
// with the frames and bytes of an engine of its own.
TEST_F(EnginesTest, AnEngineWorksWhileAnotherIsInsideACall) {
    const std::unique_ptr<GameApi> held = CreateGame(), free = CreateGame();
    HeldPixra pixra;
    held->Init();
    held->SetPixra(&pixra);
    std::thread drawing([&] { held->Go(); });
    ASSERT_TRUE(pixra.WaitInside());
    {
        Driver driver(*free, kCube);
        EXPECT_TRUE(driver.Loaded());
        for (int i = 0; i < kSteps; ++i) driver.Step(i);
        ExpectSame(driver.Drawn(), cube, "cube");
        EXPECT_EQ(driver.Saved(), cubeSaves);
    }
    pixra.LetGo();
    drawing.join();
    EXPECT_TRUE(pixra.Released());
    held->SetPixra(nullptr);
}

// A document saved by one engine is the same bytes whichever other
// engines live beside it, and an engine's edits stay in its figure.
TEST_F(EnginesTest, EachEngineKeepsItsOwnFigure) {
    const std::unique_ptr<GameApi> a = CreateGame(), b = CreateGame();
    for (GameApi* g : {a.get(), b.get()}) g->Init();
    a->CreatePN(1, 0, 0, "A");
    b->CreatePN(0, 1, 0, "B");
    b->CreatePN(0, 0, 1, "C");
    b->ConstructLine();
    std::string bytesA, bytesB;
    ASSERT_EQ(a->SaveToBuffer(bytesA), 1);
    ASSERT_EQ(b->SaveToBuffer(bytesB), 1);
    std::string name;
    a->NextPointName(name);
    EXPECT_EQ(name, "B");
    b->NextPointName(name);
    EXPECT_EQ(name, "A");
    const std::unique_ptr<GameApi> c = CreateGame();
    c->Init();
    State state{};
    ASSERT_EQ(c->LoadFromBuffer(bytesB, state), 1);
    std::string again;
    ASSERT_EQ(c->SaveToBuffer(again), 1);
    EXPECT_EQ(again, bytesB);
}

}  // namespace
