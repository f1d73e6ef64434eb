// Whole games played click by click through the core, each compared as a transcript of the view's calls.
#include <gtest/gtest.h>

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
using test::Joined;
using test::RecordingView;
using test::Reversed;
using test::Scattered;
using test::ScriptedRandom;
using test::Shifted;
using Calls = std::vector<std::string>;

Calls operator+(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Calls Picks(int slot) {
    const std::string n = std::to_string(slot);
    return {"HideCase " + n, "TakePlayerPicture " + n, "ShowPlayerCase", "HidePickPrompt"};
}

Calls Opens(int slot, int prize) {
    const std::string text = golden::Prize(prize);
    const std::string n = std::to_string(slot);
    return {"HideCase " + n, "ShowPrizeLabel " + n + " \"" + text + "\"",
            "HideBoardEntry " + std::to_string(prize)};
}

Calls Offer(const std::string& offer, bool yes) {
    const golden::Words& w = golden::Russian;
    return {std::string("AskYesNo \"") + w.offerPrefix + offer + "\" \"" + w.offerCaption + "\"" +
            (yes ? " -> yes" : " -> no")};
}

Calls Exchange(bool yes) {
    const golden::Words& w = golden::Russian;
    return {std::string("AskYesNo \"") + w.exchangeQuestion + "\" \"" + w.exchangeCaption + "\"" +
            (yes ? " -> yes" : " -> no")};
}

Calls Wins(const std::string& winnings) {
    const golden::Words& w = golden::Russian;
    return {std::string("Inform \"") + w.winningsPrefix + winnings + "\" \"" + w.winningsCaption + "\""};
}

Calls Dealt(const Deal& deal) {
    RecordingView view;
    ScriptedRandom random(DrawsFor(deal));
    Game game(view, random, valimbo::test::Russian());
    game.NewGame();
    return view.TakeLog();
}

struct Step {
    int tag;
    Calls calls;
};

class TurnSequence : public ::testing::Test {
protected:
    // Deals `first`; the draws of `next` wait for the fresh deal at the end of the game.
    void Start(const Deal& first, const Deal& next) {
        random_.Append(DrawsFor(first));
        random_.Append(DrawsFor(next));
        game_.NewGame();
        view_.TakeLog();
    }

    // Each step's answers are the ones its expected questions end with.
    void Play(const std::vector<Step>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            for (const std::string& line : steps[i].calls) {
                if (line.ends_with(" -> yes")) view_.QueueAnswers({true});
                if (line.ends_with(" -> no")) view_.QueueAnswers({false});
            }
            view_.Click(game_, steps[i].tag);
            EXPECT_EQ(Joined(view_.TakeLog()), Joined(steps[i].calls))
                << "click " << i + 1 << " on " << steps[i].tag;
        }
    }

    RecordingView view_;
    ScriptedRandom random_;
    Game game_{view_, random_, valimbo::test::Russian()};
};

TEST_F(TurnSequence, ExchangeAcceptedThenTheFinalClickWinsWhatTheOtherCaseHeld) {
    Start(Shifted, Reversed);
    Play({
        {4, Picks(4)},  // the kettlebell
        {1, Opens(1, 2)},
        {2, Opens(2, 3)},
        {3, Opens(3, 4)},
        {-1, Offer("108347", false)},  // declined on the own case: the count stays at 3
        {5, Offer("108347", false) + Opens(5, 6)},
        {6, Opens(6, 7)},
        {7, Opens(7, 8)},
        {8, Offer("108336", false) + Opens(8, 9)},
        {9, Opens(9, 10)},
        {10, Opens(10, 11)},
        {11, Offer("108181", false) + Opens(11, 12)},
        {12, Opens(12, 13)},
        {13, Opens(13, 14)},
        {14, Offer("300000", false) + Opens(14, 15)},
        {15, Opens(15, 16)},
        {16, Opens(16, 17)},
        {17, Offer("300000", false) + Opens(17, 18)},
        {18, Opens(18, 19)},
        {19, Opens(19, 20)},
        {20, Offer("300000", false) + Opens(20, 21)},
        {22, Opens(22, 1)},
        {-1, {}},  // the own case at 20 open cases asks nothing
    });
    EXPECT_EQ(game_.State().OpenedCount, 20);

    // The opened case shows the kettlebell given away; the player's picture now shows its face.
    Play({{21, Exchange(true) + Calls{"TakePlayerPicture 21"} + Opens(21, 5)}});
    EXPECT_EQ(game_.State().PlayerSlot, 4);
    EXPECT_EQ(game_.State().CaseContents[4], 22);
    EXPECT_EQ(view_.Screen().playerFace, 13);

    Play({{-1, Wins("3000000") + Dealt(Reversed)}});  // above the offers' cap
    EXPECT_TRUE(game_.State().ChoosingCase);
    EXPECT_EQ(game_.State().CaseContents.items, Reversed.prizes);
}

TEST_F(TurnSequence, ExchangeDeclinedThenTheFinalClickWinsTheOwnCase) {
    Start(Reversed, Scattered);
    Play({
        {18, Picks(18)},  // the kettlebell
        {1, Opens(1, 22)},
        {2, Opens(2, 21)},
        {3, Opens(3, 20)},
        {4, Offer("21983", false) + Opens(4, 19)},
        {5, Opens(5, 18)},
        {6, Opens(6, 17)},
        {7, Offer("3802", false) + Opens(7, 16)},
        {8, Opens(8, 15)},
        {9, Opens(9, 14)},
        {10, Offer("620", false) + Opens(10, 13)},  // 13 cases over 55
        {11, Opens(11, 12)},
        {12, Opens(12, 11)},
        {13, Offer("411", false) + Opens(13, 10)},  // 10 cases over 10
        {14, Opens(14, 9)},
        {15, Opens(15, 8)},
        {16, Offer("15", false) + Opens(16, 7)},
        {17, Opens(17, 6)},
        {19, Opens(19, 4)},
        {20, Offer("0.01", false) + Opens(20, 3)},  // -5 / 4 truncates to -1
        {21, Opens(21, 2)},
        {22, Exchange(false) + Opens(22, 1)},
        {-1, Wins(golden::Prize(5)) + Dealt(Scattered)},
    });
}

TEST_F(TurnSequence, AcceptedOfferEndsTheGameWithAFreshDeal) {
    Start(Scattered, Reversed);
    Play({
        {22, Picks(22)},
        {1, Opens(1, 1)},
        {2, Opens(2, 2)},
        {3, Opens(3, 3)},
        {4, Offer("108347", false) + Opens(4, 4)},
        {5, Opens(5, 5)},
        {6, Opens(6, 6)},
        {7, Offer("108347", false) + Opens(7, 7)},
        {8, Opens(8, 8)},
        {9, Opens(9, 9)},
        {10, Offer("108318", false) + Opens(10, 10)},
        {11, Opens(11, 11)},
        {12, Opens(12, 12)},
        {13, Offer("300000", true) + Wins("300000") + Dealt(Reversed)},
    });
    EXPECT_TRUE(game_.State().ChoosingCase);
    EXPECT_EQ(game_.State().OpenedCount, 0);
    EXPECT_EQ(game_.State().CaseContents.items, Reversed.prizes);
}

// A turn that asks ends there: nothing else is clickable until the answer, which goes on with the
// turn; a fresh deal drops the question, and an answer with none waiting does nothing.
TEST_F(TurnSequence, AQuestionHoldsTheTurnUntilItsAnswer) {
    Start(Scattered, Reversed);
    Play({{22, Picks(22)}, {1, Opens(1, 1)}, {2, Opens(2, 2)}, {3, Opens(3, 3)}});
    game_.CaseClicked(4);
    const golden::Words& w = golden::Russian;
    EXPECT_EQ(Joined(view_.TakeLog()),
              std::string("AskYesNo \"") + w.offerPrefix + "108347\" \"" + w.offerCaption + "\"\n");
    EXPECT_EQ(game_.State().Pending, Question::Offer);
    EXPECT_EQ(game_.State().PendingTag, 4);

    game_.CaseClicked(5);
    game_.CaseClicked(PlayerCaseTag);
    EXPECT_TRUE(view_.TakeLog().empty());
    game_.Answer(false);
    EXPECT_EQ(Joined(view_.TakeLog()), Joined(Opens(4, 4)));
    EXPECT_EQ(game_.State().Pending, Question::None);
    game_.Answer(true);
    EXPECT_TRUE(view_.TakeLog().empty());
    EXPECT_EQ(game_.State().OpenedCount, 4);

    Play({{5, Opens(5, 5)}, {6, Opens(6, 6)}});
    game_.CaseClicked(7);
    ASSERT_EQ(game_.State().Pending, Question::Offer);
    game_.NewGame();
    EXPECT_EQ(game_.State().Pending, Question::None);
    EXPECT_EQ(game_.State().PendingTag, 0);
    EXPECT_EQ(Joined(view_.TakeLog()), Joined(Calls{"AskYesNo \"" + std::string(w.offerPrefix) +
                                                    "108347\" \"" + w.offerCaption + "\""} +
                                              Dealt(Reversed)));
    game_.Answer(true);
    EXPECT_TRUE(view_.TakeLog().empty());
    EXPECT_TRUE(game_.State().ChoosingCase);
}

// Death tests need a process to die in; WebAssembly under node has none to spare.
#if GTEST_HAS_DEATH_TEST
using TurnSequenceDeathTest = TurnSequence;

// A tag that no visible picture carries is a fault of the caller, and stops the program in every build.
TEST_F(TurnSequenceDeathTest, TagsNoVisiblePictureCarriesStopTheProgram) {
    Start(Scattered, Scattered);
    const auto expectStop = [this](int tag) {
        EXPECT_DEATH(game_.CaseClicked(tag), "internal check failed") << "tag " << tag;
    };
    for (int tag : {PlayerCaseTag, 0, 23, -2}) expectStop(tag);  // while choosing
    Play({{4, Picks(4)}, {1, Opens(1, 1)}});
    for (int tag : {4, 1, 0, -2, 23}) expectStop(tag);  // own slot, opened slot, no slot
}
#endif

}  // namespace
}  // namespace valimbo
