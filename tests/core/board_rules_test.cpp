// The random players' checker of the board: a board played by the rules passes, and each kind of
// fault on a board that did is named.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Game.h"
#include "support/BoardRules.h"
#include "support/Deals.h"
#include "support/Language.h"
#include "support/RecordingView.h"

namespace valimbo::test {
namespace {

// Case 4 picked and cases 1 and 2 opened on the plain deal, checked event by event as the players do.
class BoardRulesTest : public ::testing::Test {
protected:
    BoardRulesTest() {
        game.NewGame();
        Follow(game.State(), true);
        for (int tag : {4, 1, 2}) {
            const GameState before = game.State();
            game.CaseClicked(tag);
            Follow(before, false);
        }
    }

    void Follow(const GameState& before, bool dealt) {
        EXPECT_EQ(BoardViolation(game.State(), view.Screen()), "");
        EXPECT_EQ(history.Follow(before, game.State(), view.Screen(), dealt), "");
    }

    RecordingView view;
    ScriptedRandom random{DrawsFor(Plain)};
    Game game{view, random, valimbo::test::Russian()};
    BoardHistory history;
};

TEST_F(BoardRulesTest, EachFaultOfTheStateOrTheScreenIsNamed) {
    struct Fault {
        const char* what;
        std::function<void(GameState&, ScreenModel&)> make;
        std::string named;
    };
    const Fault faults[] = {
        {"count", [](GameState& s, ScreenModel&) { s.OpenedCount = 3; },
         "the unopened cases do not match OpenedCount"},
        {"prize twice", [](GameState& s, ScreenModel&) { s.CaseContents[3] = 5; }, "prize 5 is in two cases"},
        {"own case opened", [](GameState& s, ScreenModel&) { s.PlayerSlot = 1; },
         "the player's case is not an unopened slot"},
        {"opened case shown", [](GameState&, ScreenModel& screen) { screen.cases[1].visible = true; },
         "case picture 1 is shown"},
        {"tag", [](GameState&, ScreenModel& screen) { screen.cases[9].tag = 8; },
         "the tag of case picture 9"},
        {"label hidden", [](GameState&, ScreenModel& screen) { screen.prizeLabels[2].reset(); },
         "prize label 2 is hidden"},
        {"entry text", [](GameState&, ScreenModel& screen) { screen.boardEntries[7] = "1000"; },
         "board entry 7 shows \"1000\""},
        {"labels swapped",
         [](GameState&, ScreenModel& screen) { std::swap(screen.prizeLabels[1], screen.prizeLabels[2]); },
         "prize label 1 shows \"Щетка\", not the prize its case held"},
        {"player's face", [](GameState&, ScreenModel& screen) { screen.playerFace = 18; },
         "the player's case shows face 18, not 19"},
        {"prompt", [](GameState&, ScreenModel& screen) { screen.pickPromptVisible = true; },
         "the pick prompt is shown"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        GameState s = game.State();
        ScreenModel screen = view.Screen();
        fault.make(s, screen);
        std::string named = BoardViolation(s, screen);
        if (named.empty()) named = history.Check(s, screen);
        EXPECT_TRUE(named.starts_with(fault.named)) << named;
    }
}

// One event may open one case, and the prize that leaves play is the one its label shows.
TEST_F(BoardRulesTest, AnEventThatOpensTwoCasesIsNamed) {
    const GameState before = game.State();
    game.CaseClicked(3);
    GameState after = game.State();
    after.CaseContents[5] = 0;
    ++after.OpenedCount;
    EXPECT_EQ(history.Follow(before, after, view.Screen(), false),
              "one event opened 2 cases and took 2 prizes out of play");
}

}  // namespace
}  // namespace valimbo::test
