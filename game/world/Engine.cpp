// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Engine.h"

#include <utility>

#include "geometry/AxisRotation.h"
#include "geometry/Projection.h"
#include "script/ScriptSession.h"
#include "shapes/Button.h"
#include "shapes/PositionRegistry.h"
#include "world/World.h"

namespace {
std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
}

// The engine whose values are in force; null: the default engine.
Engine* inForce = nullptr;

// The default engine's parked values while another is in force.
Engine& DefaultParking() {
    static Engine* parking = new Engine();  // lives as long as the process
    return *parking;
}
}  // namespace

Engine::Engine()
    : ownWorld_(new World()), ownSession_(new ScriptSession()), ownAnchors_(ModelPositions::NewTable()) {
    world_ = ownWorld_.get();
    session_ = ownSession_.get();
    registry_ = &ownRegistry_;
    anchors_ = ownAnchors_;
    // The values at library load, found without touching those in force.
    std::lock_guard<std::recursive_mutex> guard(Lock());
    Swap();
    ResetProjection();
    Button::ResetLayout();
    World::initPending = 1;
    World::loopRunning = 0;
    Swap();
}

Engine::~Engine() {
    // Not in force while its World goes, whose shapes release their
    // registry records and anchors before the registry and anchors go.
    std::lock_guard<std::recursive_mutex> guard(Lock());
    if (inForce == this) const Scope back(nullptr);
    ownWorld_.reset();
    ownSession_.reset();
    ModelPositions::DeleteTable(ownAnchors_);
}

void Engine::Swap() {
    world_ = World::Exchange(world_);
    session_ = ScriptSession::Exchange(session_);
    registry_ = PositionRegistry::Exchange(registry_);
    anchors_ = ModelPositions::Exchange(anchors_);
    Matrix3 m;
    CopyMatrix(::viewMatrix, m);
    CopyMatrix(viewMatrix_, ::viewMatrix);
    CopyMatrix(m, viewMatrix_);
    CopyMatrix(::inverseViewMatrix, m);
    CopyMatrix(inverseViewMatrix_, ::inverseViewMatrix);
    CopyMatrix(m, inverseViewMatrix_);
    CopyMatrix(::axisRotation, m);
    CopyMatrix(axisRotation_, ::axisRotation);
    CopyMatrix(m, axisRotation_);
    std::swap(viewDirection_, ::viewDirection);
    std::swap(originX_, ::originX);
    std::swap(originY_, ::originY);
    std::swap(unitX_, ::unitX);
    std::swap(unitY_, ::unitY);
    std::swap(buttonHeight_, Button::ButtonHeight);
    std::swap(buttonWidth_, Button::ButtonWidth);
    std::swap(nextButtonX_, Button::NextButtonX);
    std::swap(nextButtonY_, Button::NextButtonY);
    std::swap(initPending_, World::initPending);
    std::swap(loopRunning_, World::loopRunning);
}

Engine::Scope::Scope(Engine* engine) : lock_(Lock()) {
    if (engine == inForce) return;
    // The engine in force parks its values; the default engine parks them
    // in its own parking place.
    Engine& out = inForce ? *inForce : DefaultParking();
    Engine& in = engine ? *engine : DefaultParking();
    out.Swap();  // in force now: what `out` had parked (nothing of use)
    in.Swap();
    inForce = engine;
}
