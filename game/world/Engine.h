// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One engine: a figure with its view, registry of free points, model
// anchors, button layout, World and script session. The shapes and passes
// reach these through the calling thread's binding (ThreadBinding); a
// facade call binds its engine on its thread for the length of the call.
// Each engine has its own lock, so calls on one engine from several
// threads take turns, and calls on different engines run at the same
// time. The default engine's values are the process's own, which a thread
// bound to no engine reads.
#include <memory>
#include <mutex>

#include "geometry/Projection.h"
#include "geometry/ThreadBinding.h"
#include "shapes/Button.h"
#include "shapes/ModelPositions.h"
#include "shapes/PositionRegistry.h"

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

    // Holds `engine`'s lock (null: the default engine's) and binds its
    // values on this thread for as long as it lives; the binding before
    // comes back afterwards.
    class Scope {
    public:
        explicit Scope(Engine* engine);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::unique_lock<std::recursive_mutex> lock_;
        ThreadBinding::Adopt binding_;
    };

private:
    static std::recursive_mutex& LockOf(Engine* engine);
    static ThreadBinding::Pointers PointersOf(Engine* engine);

    std::recursive_mutex lock_;
    ViewState view_;
    Button::Layout buttons_;
    PositionRegistry::Table* registry_ = nullptr;
    ModelPositions::Table* anchors_ = nullptr;
    std::unique_ptr<World> world_;
    std::unique_ptr<ScriptSession> session_;
};
