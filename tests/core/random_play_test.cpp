// Tens of thousands of seeded games with random clicks on what a player could see and random answers;
// the state and the screen must agree with the rules after every click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/BankOffer.h"
#include "core/Game.h"
#include "support/BoardRules.h"
#include "support/Golden.h"
#include "support/Language.h"
#include "support/RecordingView.h"

namespace valimbo {
namespace {

using test::BoardHistory;
using test::RecordingView;
using test::ScreenModel;

// What is wrong after one event whose view calls were log, or "": a deal paints every slot once, and
// the state and the screen follow the board's rules.
std::string Violation(const GameState& before, const GameState& after, const ScreenModel& screen,
                      const std::vector<std::string>& log, BoardHistory& history) {
    OneBased<int> painted{};
    bool dealt = false;
    for (const std::string& line : log) {
        int slot = 0;
        int face = 0;
        if (std::sscanf(line.c_str(), "PaintFaceNumber %d %d", &slot, &face) != 2) continue;
        if (slot < 1 || slot > CaseCount) return "painted " + line;
        ++painted[slot];
        dealt = true;
    }
    if (dealt &&
        std::any_of(painted.items.begin(), painted.items.end(), [](int times) { return times != 1; })) {
        return "a deal did not paint each slot once";
    }
    if (std::string problem = BoardViolation(after, screen); !problem.empty()) return problem;
    return history.Follow(before, after, screen, dealt);
}

int Questions(const std::vector<std::string>& log) {
    return static_cast<int>(std::count_if(
        log.begin(), log.end(), [](const std::string& line) { return line.starts_with("AskYesNo "); }));
}

// What is wrong with one click on `tag` that took the game from `before` to `after`, or "".
std::string StepViolation(const GameState& before, int tag, const GameState& after,
                          const std::vector<std::string>& log) {
    const bool offerDue = !before.ChoosingCase && before.OpenedCount % 3 == 0 && before.OpenedCount > 0 &&
                          before.OpenedCount < 21;
    const bool exchangeDue = !before.ChoosingCase && before.OpenedCount == 20 && tag != -1;
    if (Questions(log) != (offerDue || exchangeDue ? 1 : 0)) {
        return "questions asked: " + std::to_string(Questions(log));
    }
    const auto inform = std::find_if(log.begin(), log.end(),
                                     [](const std::string& line) { return line.starts_with("Inform "); });
    if (inform == log.end()) {
        if (before.OpenedCount == 21) return "the final click did not end the game";
        const int opened = after.OpenedCount - before.OpenedCount;
        return opened == 0 || opened == 1 ? "" : "OpenedCount jumped";
    }
    const std::string winnings = BankOffer(before, valimbo::test::Russian());
    if (before.OpenedCount == 21) {
        if (winnings != golden::Prize(before.CaseContents[before.PlayerSlot])) {
            return "the final winnings are not the player's case";
        }
    } else if (!offerDue) {
        return "the game ended without an offer or the final click";
    }
    const golden::Words& w = golden::Russian;
    if (*inform !=
        std::string("Inform \"") + w.winningsPrefix + winnings + "\" \"" + w.winningsCaption + "\"")
        return "winnings: " + *inform;
    return after.ChoosingCase ? "" : "no fresh deal after the end of the game";
}

// The first game's seed: VALIMBO_SEED replays a failed game, and the ones after it.
std::uint32_t FirstSeed() {
    const char* given = std::getenv("VALIMBO_SEED");
    return given != nullptr ? static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10)) : 1;
}

TEST(RandomPlay, StateAndScreenFollowTheRulesAfterEveryClick) {
    constexpr std::uint32_t Games = 20000;
    const std::uint32_t first = FirstSeed();
    int finals = 0;
    int offersTaken = 0;
    int exchanges = 0;
    long clicksPlayed = 0;
    long checks = 0;
    for (std::uint32_t seed = first; seed < first + Games; ++seed) {
        RecordingView view;
        TwisterRandom deal(seed);
        TwisterRandom player(seed + 0x9E3779B9u);
        Game game(view, deal, valimbo::test::Russian());
        game.NewGame();
        BoardHistory history;
        std::string clicks;
        bool over = false;
        std::string problem = Violation(game.State(), game.State(), view.Screen(), view.TakeLog(), history);
        ++checks;
        for (int click = 0; !over && problem.empty(); ++click) {
            if (click == 1000) {
                problem = "the game does not end";
                break;
            }
            view.TakeLog();
            const GameState before = game.State();
            ++clicksPlayed;
            if (player.Below(100) == 0) {
                clicks += " new";
                game.NewGame();
                problem = Violation(before, game.State(), view.Screen(), view.TakeLog(), history);
                ++checks;
                continue;
            }
            const std::vector<int> tags = ClickableTags(view.Screen());
            const int tag = tags[player.Below(static_cast<int>(tags.size()))];
            const bool yes = player.Below(before.OpenedCount == 20 ? 2 : 8) == 0;
            view.QueueAnswers({yes});
            view.Click(game, tag);
            view.DropAnswers();
            const std::vector<std::string> log = view.TakeLog();
            clicks += ' ' + std::to_string(tag) + (Questions(log) > 0 ? (yes ? "y" : "n") : "");
            over = std::any_of(log.begin(), log.end(),
                               [](const std::string& line) { return line.starts_with("Inform "); });
            finals += over && before.OpenedCount == 21;
            offersTaken += over && before.OpenedCount < 21;
            exchanges += before.OpenedCount == 20 && tag != -1 && yes;
            problem = StepViolation(before, tag, game.State(), log);
            if (problem.empty()) problem = Violation(before, game.State(), view.Screen(), log, history);
            checks += 2;
        }
        ASSERT_EQ(problem, "") << "seed " << seed << " (replay: VALIMBO_SEED=" << seed
                               << "), clicks (y/n: the answer, new: New game):" << clicks;
    }
    std::printf(
        "random core play: seeds %u..%u, %u games, %ld clicks, %ld checks; %d final clicks, %d offers "
        "taken, %d exchanges; no failure\n",
        first, first + Games - 1, Games, clicksPlayed, checks, finals, offersTaken, exchanges);
    // The run must have reached the final click, accepted offers and exchanges.
    EXPECT_GT(finals, 100);
    EXPECT_GT(offersTaken, 100);
    EXPECT_GT(exchanges, 50);
}

}  // namespace
}  // namespace valimbo
