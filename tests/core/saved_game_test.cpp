// A game written out and read back: every state that play reaches comes back exactly and goes on as
// the game it was saved from, and a text that is no such game is refused with its reason while the
// game stays as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/BankOffer.h"
#include "core/Game.h"
#include "core/SavedGame.h"
#include "support/Deals.h"
#include "support/Golden.h"
#include "support/Language.h"
#include "support/RecordingView.h"
#include "support/ScriptedRandom.h"

namespace valimbo {
namespace {

using test::DrawsFor;
using test::Joined;
using test::RecordingView;
using test::ScreenModel;
using test::ScriptedRandom;
using test::Shifted;

// What the player sees of a screen, written out to compare two of them.
std::string Seen(const ScreenModel& screen) {
    std::string seen;
    for (int n = 1; n <= CaseCount; ++n) {
        const ScreenModel::CasePicture& picture = screen.cases[n];
        seen += std::to_string(n) + (picture.visible ? " shown" : " hidden") + " face " +
                std::to_string(picture.face) + " tag " + std::to_string(picture.tag) + " label " +
                screen.prizeLabels[n].value_or("-") + " entry " + screen.boardEntries[n].value_or("-") + '\n';
    }
    return seen + "player " + (screen.playerCaseVisible ? "shown" : "hidden") + " face " +
           std::to_string(screen.playerFace) + (screen.pickPromptVisible ? " prompt" : "");
}

bool SameState(const GameState& a, const GameState& b) {
    return WriteGame(a) == WriteGame(b);
}

// Seeded games by a seeded player; at every step, also with a question waiting, the game is saved,
// read back into a fresh game on a fresh screen, and both play on to the end of the game alike.
TEST(SavedGame, EveryStateOfPlayComesBackAndPlaysOnAlike) {
    int resumed = 0;
    int questions = 0;
    int exchanges = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        RecordingView view;
        TwisterRandom deal(seed);
        TwisterRandom player(seed * 7919u);
        Game game(view, deal, test::Russian());
        game.NewGame();
        for (int step = 0; step == 0 || !game.State().ChoosingCase; ++step) {
            ASSERT_LT(step, 200) << "seed " << seed << ": the game does not end";
            // The copy: its own screen, and a generator where the original's is, for the next deal.
            const std::string saved = game.Saved();
            const GameReading reading = ReadGame(saved);
            ASSERT_TRUE(reading.state) << reading.fault << "\n" << saved;
            EXPECT_EQ(WriteGame(*reading.state), saved);
            RecordingView copyView;
            TwisterRandom copyDeal = deal;
            Game copy(copyView, copyDeal, test::Russian());
            ASSERT_EQ(copy.Resume(saved), "");
            copyView.TakeLog();
            ASSERT_TRUE(SameState(copy.State(), game.State()));
            ASSERT_EQ(Seen(copyView.Screen()), Seen(view.Screen())) << saved;
            ++resumed;

            view.TakeLog();
            if (game.State().Pending != Question::None) {
                ++questions;
                exchanges += game.State().Pending == Question::Exchange;
                const bool yes = player.Below(3) == 0;
                game.Answer(yes);
                copy.Answer(yes);
            } else {
                const std::vector<int> tags = ClickableTags(view.Screen());
                const int tag = tags[static_cast<std::size_t>(player.Below(static_cast<int>(tags.size())))];
                game.CaseClicked(tag);
                copy.CaseClicked(tag);
            }
            ASSERT_EQ(Joined(copyView.TakeLog()), Joined(view.Log())) << "seed " << seed << " step " << step;
            ASSERT_TRUE(SameState(copy.State(), game.State()));
        }
    }
    EXPECT_GT(questions, 500);
    EXPECT_GT(exchanges, 5);
    std::printf("saved and resumed %d states, %d of them with a question waiting (%d exchanges)\n", resumed,
                questions, exchanges);
}

// A question waiting when the game was saved is asked again on resuming, and its answer goes on.
TEST(SavedGame, AWaitingQuestionIsAskedAgainAndItsAnswerGoesOn) {
    RecordingView view;
    ScriptedRandom random(DrawsFor(Shifted));
    Game game(view, random, test::Russian());
    game.NewGame();
    for (int tag : {4, 1, 2, 3, 5}) game.CaseClicked(tag);  // the offer waits on case 5
    ASSERT_EQ(game.State().Pending, Question::Offer);
    const std::string saved = game.Saved();

    RecordingView copyView;
    ScriptedRandom copyRandom(DrawsFor(Shifted));
    Game copy(copyView, copyRandom, test::Russian());
    copy.NewGame();
    copyView.TakeLog();
    ASSERT_EQ(copy.Resume(saved), "");
    const golden::Words& w = golden::Russian;
    EXPECT_EQ(copyView.Log().back(),
              std::string("AskYesNo \"") + w.offerPrefix + "108347\" \"" + w.offerCaption + "\"");
    copyView.TakeLog();
    copy.Answer(false);
    EXPECT_EQ(Joined(copyView.TakeLog()),
              "HideCase 5\nShowPrizeLabel 5 \"" + std::string(golden::Prize(6)) + "\"\nHideBoardEntry 6\n");
    EXPECT_EQ(copy.State().OpenedCount, 4);
}

// Each way a text can fail to be a game is refused with its reason, and leaves the game as it was:
// its state, and its screen untouched.
TEST(SavedGame, WhatIsNoGameIsRefusedWithItsReasonAndChangesNothing) {
    RecordingView view;
    ScriptedRandom random(DrawsFor(Shifted));
    Game game(view, random, test::Russian());
    game.NewGame();
    const GameState dealt = game.State();
    for (int tag : {4, 1, 2, 3, 5}) game.CaseClicked(tag);
    const GameState waiting = game.State();  // pick 4; 1, 2, 3 open; the offer waits on 5
    const std::string valid = game.Saved();

    const auto replacedIn = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    const auto replaced = [&](const std::string& from, const std::string& to) {
        return replacedIn(valid, from, to);
    };
    const auto changed = [](const GameState& from, const std::function<void(GameState&)>& change) {
        GameState s = from;
        change(s);
        return WriteGame(s);
    };
    struct Case {
        const char* what;
        std::string text;
        std::string fault;
    };
    const Case cases[] = {
        {"empty", "", "not a saved game"},
        {"another program's", "hello world", "not a saved game"},
        {"another version", replaced("valimbo-game 1 ", "valimbo-game 2 "), "another version (2)"},
        {"cut short", valid.substr(0, valid.find(" player=")), "the field player is missing"},
        {"cut in a list", valid.substr(0, valid.size() / 3), "does not list 22 numbers"},
        {"more after it", valid + " extra=1", "more follows"},
        {"a line's end after it", valid + "\n", "offer"},
        {"a field renamed", replaced("player=", "own="), "the field player is missing"},
        {"21 prizes", replaced("contents=", "contents=1,"), "contents does not list 22 numbers"},
        {"a prize beyond 22", replaced("player=4", "player=23"), "player is no number from 0 to 22"},
        {"a sign", replaced("player=4", "player=+4"), "player is no number"},
        {"a number too long", replaced("player=4", "player=99999999999"), "player is no number"},
        {"no question", replaced("pending=offer", "pending=maybe"), "pending is no question"},
        {"a prize twice", changed(waiting, [](GameState& s) { s.CaseContents[6] = s.CaseContents[7]; }),
         "is not dealt once"},
        {"a face twice", changed(waiting, [](GameState& s) { s.Faces[6] = s.Faces[7]; }),
         "is not dealt once"},
        {"a slot open and closed", changed(waiting, [](GameState& s) { s.OpenedPrizes[6] = 1; }),
         "slot 6 is neither"},
        {"a count that lies", changed(waiting, [](GameState& s) { s.OpenedCount = 4; }),
         "count does not match"},
        {"choosing with cases open", changed(waiting, [](GameState& s) { s.ChoosingCase = true; }),
         "cases are open before the pick"},
        {"the own case open", changed(waiting, [](GameState& s) { s.PlayerSlot = s.PlayerFaceSlot = 1; }),
         "the player's case is not a closed one"},
        {"another case's picture", changed(waiting, [](GameState& s) { s.PlayerFaceSlot = 1; }),
         "shows the picture of another"},
        {"an offer on an open case", changed(waiting, [](GameState& s) { s.PendingTag = 1; }),
         "the offer waits on no case"},
        {"an offer on the own slot", changed(waiting, [](GameState& s) { s.PendingTag = 4; }),
         "the offer waits on no case"},
        {"the exchange too early", changed(waiting, [](GameState& s) { s.Pending = Question::Exchange; }),
         "the exchange waits before the last two cases"},
        {"winnings before the end",
         changed(waiting,
                 [](GameState& s) {
                     s.Pending = Question::Winnings;
                     s.PendingTag = 0;
                     s.CaseContents[1] = s.OpenedPrizes[1];
                     s.OpenedPrizes[1] = 0;
                     s.OpenedCount = 2;
                 }),
         "the winnings wait before the game is over"},
        {"a case with no question", changed(waiting, [](GameState& s) { s.Pending = Question::None; }),
         "a case waits with no question"},
        // Once taken, its pick was saved with the case still waiting, and that save was refused.
        {"a case waiting before the pick", changed(dealt, [](GameState& s) { s.PendingTag = 1; }),
         "a case waits with no question"},
        {"another sum offered", replaced("offer=" + std::to_string(OfferAmount(waiting)), "offer=300000"),
         "not the bank's sum"},
        {"a sum with no offer",
         replacedIn(changed(waiting,
                            [](GameState& s) {
                                s.Pending = Question::None;
                                s.PendingTag = 0;
                            }),
                    "offer=none", "offer=1000"),
         "not the bank's sum"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view.TakeLog();
        const std::string fault = game.Resume(c.text);
        EXPECT_NE(fault, "");
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        EXPECT_EQ(game.Saved(), valid);
        EXPECT_TRUE(view.Log().empty());
    }
    // The game plays on as if nothing had been read.
    game.Answer(false);
    EXPECT_EQ(game.State().OpenedCount, 4);
}

}  // namespace
}  // namespace valimbo
