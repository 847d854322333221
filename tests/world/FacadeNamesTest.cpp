// SPDX-License-Identifier: GPL-3.0-or-later
// The facade's calls under names that say what they do behave as the
// abbreviated calls they name: two engines, one driven by each spelling,
// save the same bytes after every call.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "GameApi.h"

namespace {

std::string Saved(GameApi& game) {
    std::string out;
    EXPECT_EQ(game.SaveToBuffer(out), 1);
    return out;
}

TEST(FacadeNames, EachNameDoesWhatTheAbbreviatedCallDoes) {
    struct Call {
        const char* name;
        std::function<void(GameApi&)> abbreviated, named;
    };
    const Call calls[] = {
        {"PlaceFreePoint", [](GameApi& g) { g.CreatePN(1, 2, 3, "P"); },
         [](GameApi& g) { g.PlaceFreePoint(1, 2, 3, "P"); }},
        {"PlaceFreePoint far", [](GameApi& g) { g.CreatePN(1e7f, 0, 0, "Q"); },
         [](GameApi& g) { g.PlaceFreePoint(1e7f, 0, 0, "Q"); }},
        {"MoveCurrentPoint", [](GameApi& g) { g.ReSetP(-1, 0.5f, 2, "R"); },
         [](GameApi& g) { g.MoveCurrentPoint(-1, 0.5f, 2, "R"); }},
        {"ShowAxes off", [](GameApi& g) { g.SetCDTShow(0); }, [](GameApi& g) { g.ShowAxes(false); }},
        {"ShowAxes on", [](GameApi& g) { g.SetCDTShow(1); }, [](GameApi& g) { g.ShowAxes(true); }},
        {"ToggleAxes", [](GameApi& g) { g.SetCorDTShow(false); }, [](GameApi& g) { g.ToggleAxes(); }},
        {"SetPickMode", [](GameApi& g) { g.SetSelType(kPickFaces); },
         [](GameApi& g) { g.SetPickMode(kPickFaces); }},
    };
    const std::unique_ptr<GameApi> old = CreateGame(), named = CreateGame();
    old->Init();
    named->Init();
    for (const Call& c : calls) {
        c.abbreviated(*old);
        c.named(*named);
        EXPECT_EQ(Saved(*named), Saved(*old)) << c.name;
        EXPECT_EQ(named->AxesShown(), old->AxesShown()) << c.name;
    }
    // The toggle answers the new flag, as the abbreviated call does.
    EXPECT_EQ(named->ToggleAxes(), old->SetCorDTShow(false) != 0);
}

}  // namespace
