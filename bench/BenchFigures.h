// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Figures the benchmarks build through the facade, as the program builds them.
#include <random>
#include <string>
#include <utility>

#include "GameApi.h"

constexpr int kMoonshotSegments = 10000;

// `segments` short segments and segments / 20 square faces, spread over a
// region 30 units wide; `named`: the points are named N1, N2, … (as the
// program names what it builds), else they have no names.
inline void BuildFigure(GameApi& game, int segments, unsigned seed, bool named = false) {
    int count = 0;
    auto name = [&]() { return named ? "N" + std::to_string(++count) : std::string(); };
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> where(-15.0f, 15.0f), near(-0.75f, 0.75f);
    for (int i = 0; i < segments; ++i) {
        const float x = where(random), y = where(random), z = where(random);
        game.ClearSelected();
        game.CreatePN(x, y, z, name().c_str());
        game.CreatePN(x + near(random), y + near(random), z + near(random), name().c_str());
        game.ConstructLine();
    }
    for (int i = 0; i < segments / 20; ++i) {
        const float x = where(random), y = where(random), z = where(random);
        game.ClearSelected();
        game.CreatePN(x, y, z, name().c_str());
        game.CreatePN(x + 1.2f, y, z, name().c_str());
        game.CreatePN(x + 1.2f, y + 1.2f, z + 0.5f, name().c_str());
        game.CreatePN(x, y + 1.2f, z + 0.5f, name().c_str());
        game.ConstructFace();
    }
    game.ClearSelected();
}

// The moonshot document: 10 000 segments and 500 faces.
inline void BuildMoonshotDocument(GameApi& game) { BuildFigure(game, kMoonshotSegments, 3); }

constexpr int kDenseSolids = 50;

// `count` boxes up to a unit and a half wide, built as 多面体 on their eight
// corners, within the region of BuildFigure.
inline void AddBoxes(GameApi& game, int count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> where(-15.0f, 13.5f), edge(0.5f, 1.5f);
    for (int i = 0; i < count; ++i) {
        const float x = where(random), y = where(random), z = where(random), e = edge(random);
        game.ClearSelected();
        for (const float dz : {0.0f, e})
            for (const auto& [dx, dy] : {std::pair{0.0f, 0.0f}, {e, 0.0f}, {e, e}, {0.0f, e}})
                game.CreatePN(x + dx, y + dy, z + dz, "");
        game.CreatePolyhedron();
    }
    game.ClearSelected();
}

// The dense document: the moonshot document and 50 boxes.
inline void BuildDenseDocument(GameApi& game) {
    BuildMoonshotDocument(game);
    AddBoxes(game, kDenseSolids, 11);
}


// `count` segments between random points within `spread` of the origin on
// each axis; the first end of each is named `firstName`.
inline void AddRandomSegments(GameApi& game, std::mt19937& random, int count, float spread,
                              const char* firstName = "") {
    std::uniform_real_distribution<float> coordinate(-spread, spread);
    for (int i = 0; i < count; ++i) {
        game.ClearSelected();
        game.CreatePN(coordinate(random), coordinate(random), coordinate(random), firstName);
        game.CreatePN(coordinate(random), coordinate(random), coordinate(random), "");
        game.ConstructLine();
    }
    game.ClearSelected();
}

// A new figure built by `build` and saved to `path`; true when it was written.
inline bool SaveBuiltDocument(GameApi& game, void (*build)(GameApi&), const char* path) {
    game.NewFigure();
    build(game);
    return game.SaveFile(path, 0) == 1;
}
