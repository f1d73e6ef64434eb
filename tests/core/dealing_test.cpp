// Dealing a new game: the order of the draws, the calls that set up the board, and the program's generator.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Game.h"
#include "support/Deals.h"
#include "support/Golden.h"
#include "support/Language.h"
#include "support/RecordingView.h"
#include "support/ScriptedRandom.h"

namespace valimbo {
namespace {

using test::Deal;
using test::DrawsFor;
using test::Plain;
using test::RecordingView;
using test::Reversed;
using test::ScreenModel;
using test::ScriptedRandom;

std::array<int, CaseCount> Contents(const GameState& s) {
    // Slot n lands at index n - 1, the layout in which a Deal lists its prizes, so the two compare
    // directly.
    return s.CaseContents.items;
}

std::array<int, CaseCount> Faces(const ScreenModel& screen) {
    std::array<int, CaseCount> faces{};
    for (int slot = 1; slot <= CaseCount; ++slot) faces[slot - 1] = screen.cases[slot].face;
    return faces;
}

// What any new game must show, whatever was dealt; the faces depend on the deal and are checked by
// the callers.
void ExpectStartingBoard(const ScreenModel& screen) {
    for (int n = 1; n <= CaseCount; ++n) {
        SCOPED_TRACE("slot or entry " + std::to_string(n));
        EXPECT_TRUE(screen.cases[n].visible);
        EXPECT_EQ(screen.cases[n].tag, n);
        EXPECT_FALSE(screen.prizeLabels[n].has_value());
        EXPECT_EQ(screen.boardEntries[n], golden::Prize(n));
    }
    EXPECT_FALSE(screen.playerCaseVisible);
    EXPECT_TRUE(screen.pickPromptVisible);
}

TEST(Dealing, DrawsAlternatePrizeAndFaceAndRedrawUsedNumbers) {
    // Slot 1 has 5 as both prize and face, which shows that used prizes and used faces are tracked
    // apart.
    const Deal deal{
        .prizes = {5, 1, 22, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
        .faces = {5, 22, 1, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 4, 3, 2},
    };
    // A draw counts from 0, so 4 stands for number 5. A number already used is drawn again at
    // once, before the slot goes on to its face.
    std::vector<int> draws = {
        4, 4,             // slot 1: prize 5, and face 5, free among the faces
        4, 0, 4,  4, 21,  // slot 2: prize 5 is taken, 1; face 5 twice taken, 22
        0, 4, 21, 0,      // slot 3: prizes 1 and 5 taken, 22; face 1
    };
    // DrawsFor gives two draws a slot without repeats. The first 6 are skipped, as slots 1 to 3
    // are written out above, and the last is held back so that a rejected draw can go in before
    // it.
    const std::vector<int> rest = DrawsFor(deal);
    draws.insert(draws.end(), rest.begin() + 6, rest.end() - 1);
    draws.push_back(0);  // the last face: 1 is taken, 2 is left
    draws.push_back(rest.back());

    RecordingView view;
    ScriptedRandom random(draws);
    Game game(view, random, valimbo::test::Russian());
    game.NewGame();

    EXPECT_EQ(Contents(game.State()), deal.prizes);
    EXPECT_EQ(Faces(view.Screen()), deal.faces);
    // Nothing may be left over: a dealer that redrew less often, or filled the last slot without
    // drawing, would leave draws behind.
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_TRUE(game.State().ChoosingCase);
    EXPECT_EQ(game.State().OpenedCount, 0);
}

TEST(Dealing, NewGameTranscript) {
    RecordingView view;
    ScriptedRandom random(DrawsFor(Plain));
    Game game(view, random, valimbo::test::Russian());
    game.NewGame();
    const std::vector<std::string> log = view.TakeLog();

    // Two calls for the whole board, then five for each slot: 2 + 5 * 22 = 112.
    ASSERT_EQ(log.size(), 2u + 5u * CaseCount);
    const std::vector<std::string> start(log.begin(), log.begin() + 2 + 5 * 2);
    EXPECT_EQ(test::Joined(start),
              "HidePlayerCase\n"
              "ShowPickPrompt\n"
              "HidePrizeLabel 1\n"
              "ShowCase 1\n"
              "SetCaseTag 1 1\n"
              "PaintFaceNumber 1 22\n"
              "ShowBoardEntry 1 \"0.01\"\n"
              "HidePrizeLabel 2\n"
              "ShowCase 2\n"
              "SetCaseTag 2 2\n"
              "PaintFaceNumber 2 21\n"
              "ShowBoardEntry 2 \"" +
                  std::string(golden::Prize(2)) + "\"\n");
    // Four slots of five calls follow the two opening ones, so slot 5 takes entries 22 to 26. In
    // this deal its face is 23 - 5 = 18.
    const std::vector<std::string> slot5(log.begin() + 2 + 5 * 4, log.begin() + 2 + 5 * 5);
    EXPECT_EQ(test::Joined(slot5),
              "HidePrizeLabel 5\n"
              "ShowCase 5\n"
              "SetCaseTag 5 5\n"
              "PaintFaceNumber 5 18\n"
              "ShowBoardEntry 5 \"" +
                  std::string(golden::Prize(5)) + "\"\n");
    EXPECT_EQ(log.back(), "ShowBoardEntry 22 \"3000000\"");
    ExpectStartingBoard(view.Screen());
}

TEST(Dealing, NewGameInTheMiddleOfAGameRestoresTheBoard) {
    RecordingView view;
    ScriptedRandom random(DrawsFor(Plain));
    // The second deal is queued right behind the first. The clicks in between must draw nothing,
    // or the second deal would start at the wrong number and not match Reversed.
    random.Append(DrawsFor(Reversed));
    Game game(view, random, valimbo::test::Russian());
    game.NewGame();
    for (int tag : {3, 1, 2, 4}) game.CaseClicked(tag);  // pick 3, open three
    // Makes sure there is something to restore: three opened cases and a shown player's case.
    ASSERT_EQ(game.State().OpenedCount, 3);
    ASSERT_TRUE(view.Screen().playerCaseVisible);

    game.NewGame();

    ExpectStartingBoard(view.Screen());
    EXPECT_EQ(Faces(view.Screen()), Reversed.faces);
    EXPECT_EQ(Contents(game.State()), Reversed.prizes);
    EXPECT_TRUE(game.State().ChoosingCase);
    EXPECT_EQ(game.State().OpenedCount, 0);
}

// The program's generator with a fixed seed deals the same game on every machine and library.
TEST(Dealing, SeededDealIsPinned) {
    RecordingView view;
    TwisterRandom random(20240601);
    Game game(view, random, valimbo::test::Russian());
    game.NewGame();

    // Fixed results, not derived ones: a change in the order of the draws, or in how the
    // generator's output becomes a number from 1 to 22, shows up here.
    const std::array<int, CaseCount> prizes = {14, 6,  2,  10, 16, 22, 11, 19, 12, 8, 7,
                                               3,  20, 17, 18, 15, 13, 5,  9,  1,  4, 21};
    const std::array<int, CaseCount> faces = {21, 17, 13, 5,  10, 9,  3, 8,  18, 4, 15,
                                              12, 22, 19, 20, 1,  14, 6, 16, 7,  2, 11};
    EXPECT_EQ(Contents(game.State()), prizes);
    EXPECT_EQ(Faces(view.Screen()), faces);
}

// Each deal of a run is named by a seed of its own, the next one following from it alone: the deals
// one after another are the first deals of their seeds.
TEST(Dealing, EachDealIsTheFirstDealOfItsOwnSeed) {
    // The first is the seed given to DealRandom, and each later one is NextSeed of the one before,
    // as the last line of the test confirms.
    const std::array<std::uint32_t, 4> seeds = {42, 939911724, 3612297920, 3251192044};
    RecordingView view;
    DealRandom deals(42);
    Game game(view, deals, valimbo::test::Russian());
    for (const std::uint32_t seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        game.NewGame();
        // Read after the deal, this is the seed of the game now on the board, not of the next one.
        // The first game uses 42 itself.
        EXPECT_EQ(deals.DealSeed(), seed);
        // A new view, generator and game for each seed, so nothing carries over from earlier
        // deals. Equal boards then mean that a deal can be repeated from its seed alone.
        RecordingView alone;
        TwisterRandom first(seed);
        Game single(alone, first, valimbo::test::Russian());
        single.NewGame();
        EXPECT_EQ(Contents(game.State()), Contents(single.State()));
        EXPECT_EQ(Faces(view.Screen()), Faces(alone.Screen()));
    }
    // Starts at 1 because the first seed has none before it.
    for (std::size_t i = 1; i < seeds.size(); ++i) EXPECT_EQ(NextSeed(seeds[i - 1]), seeds[i]);
}

}  // namespace
}  // namespace valimbo
