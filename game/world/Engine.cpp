// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Engine.h"

#include "script/ScriptSession.h"
#include "world/World.h"

Engine::Engine()
    : registry_(PositionRegistry::NewTable()),
      anchors_(ModelPositions::NewTable()),
      world_(new World()),
      session_(new ScriptSession()) {}

Engine::~Engine() {
    {
        // Bound while its World goes, so that its shapes release their
        // records into its own registry, which outlives them.
        const Scope self(this);
        world_.reset();
        session_.reset();
    }
    PositionRegistry::DeleteTable(registry_);
    ModelPositions::DeleteTable(anchors_);
}

std::recursive_mutex& Engine::LockOf(Engine* engine) {
    static std::recursive_mutex defaultLock;  // the default engine's
    return engine ? engine->lock_ : defaultLock;
}

ThreadBinding::Pointers Engine::PointersOf(Engine* engine) {
    ThreadBinding::Pointers p = {};  // all null: the process's own values
    if (!engine) return p;
    p[ThreadBinding::kView] = &engine->view_;
    p[ThreadBinding::kRegistry] = engine->registry_;
    p[ThreadBinding::kAnchors] = engine->anchors_;
    p[ThreadBinding::kButtons] = &engine->buttons_;
    p[ThreadBinding::kWorld] = engine->world_.get();
    p[ThreadBinding::kSession] = engine->session_.get();
    return p;
}

Engine::Scope::Scope(Engine* engine) : lock_(LockOf(engine)), binding_(PointersOf(engine)) {}
