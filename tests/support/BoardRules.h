// What the board shows, told without Qt, and the rules that it and the game's state must follow after
// every event: one checker for the random players of the core and of the window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/Prizes.h"

namespace valimbo::test {

struct ScreenModel {
    struct CasePicture {
        bool visible = false;
        int tag = 0;
        int face = 0;  // painted face number, 0 before any painting
    };
    OneBased<CasePicture> cases{};
    OneBased<std::optional<std::string>> prizeLabels{};   // caption while shown
    OneBased<std::optional<std::string>> boardEntries{};  // caption while shown
    bool playerCaseVisible = false;
    int playerFace = 0;  // face number on the player's case picture
    bool pickPromptVisible = false;
};

// The tags of the pictures a player could click now: visible cases, then the player's case.
std::vector<int> ClickableTags(const ScreenModel& screen);

// What is wrong with the state, or with the screen shown for it by the rules that need no history;
// "" when nothing is.
std::string BoardViolation(const GameState& s, const ScreenModel& screen);

// The rules that need history: which face each prize's case was dealt with, so that the player's
// picture is that of the case whose prize the player holds; and which prize each opened case showed
// as it opened.
class BoardHistory {
public:
    // Takes in one event that took the game from before to after, dealing anew or not, and checks the
    // screen after it.
    std::string Follow(const GameState& before, const GameState& after, const ScreenModel& screen,
                       bool dealt);
    // Checks the screen for the state as it is, with nothing new having happened.
    std::string Check(const GameState& s, const ScreenModel& screen) const;

private:
    OneBased<int> faceOfPrize_{};
    OneBased<int> shownPrize_{};  // the prize an opened slot showed when it opened
};

}  // namespace valimbo::test
