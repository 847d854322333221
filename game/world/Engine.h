// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One engine: a figure with its view, registry of free points, model
// anchors, button layout, World and script session. The shapes and passes
// read these through process-wide places (the projection values, the
// registry, the anchors, the layout, World::Get); the engine bound to them
// is "in force", and every other engine keeps its values here until a
// facade call binds it. A Scope holds one process-wide lock for the whole
// call, so engines driven from several threads take turns call by call,
// each call seeing only its own engine's values, and the frame's worker
// threads read the values of the engine whose call started them.
#include <list>
#include <memory>
#include <mutex>

#include <boost/shared_ptr.hpp>

#include "geometry/Matrix3.h"
#include "geometry/Point3D.h"
#include "shapes/ModelPositions.h"

class ScriptSession;
class World;

class Engine {
public:
    // A new engine as the library is at load: Init pending, the start
    // view, an empty registry.
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Binds `engine` (null: the process's default engine) for as long as
    // it lives.
    class Scope {
    public:
        explicit Scope(Engine* engine);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::unique_lock<std::recursive_mutex> lock_;
    };

private:
    // Exchanges this engine's parked values with those in force.
    void Swap();

    std::unique_ptr<World> ownWorld_;
    std::unique_ptr<ScriptSession> ownSession_;
    std::list<boost::shared_ptr<Point3D>> ownRegistry_;
    ModelPositions::Table* ownAnchors_ = nullptr;

    // While parked: where its objects are and its values.
    World* world_ = nullptr;
    ScriptSession* session_ = nullptr;
    std::list<boost::shared_ptr<Point3D>>* registry_ = nullptr;
    ModelPositions::Table* anchors_ = nullptr;
    Matrix3 viewMatrix_ = {};
    Matrix3 inverseViewMatrix_ = {};
    Matrix3 axisRotation_ = {};
    Point3D viewDirection_;
    float originX_ = 0, originY_ = 0, unitX_ = 0, unitY_ = 0;
    int buttonHeight_ = 0, buttonWidth_ = 0, nextButtonX_ = 0, nextButtonY_ = 0;
    int initPending_ = 1, loopRunning_ = 0;
};
