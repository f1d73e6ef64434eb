// What the game core asks of the screen. The main window realises it; tests record it.
#pragma once

#include <string>

#include "core/GameState.h"

namespace valimbo {

// The tag of the player's own case picture; every other picture's tag is its slot.
inline constexpr int PlayerCaseTag = -1;

// Slots and board entries are 1..22; a tag is a slot, or PlayerCaseTag. Texts are UTF-8.
class BoardView {
public:
    virtual ~BoardView() = default;

    virtual void HideCase(int slot) = 0;
    virtual void ShowCase(int slot) = 0;
    virtual void SetCaseTag(int slot, int tag) = 0;
    virtual void PaintFaceNumber(int slot, int number) = 0;
    virtual void HidePrizeLabel(int slot) = 0;
    virtual void ShowPrizeLabel(int slot, const std::string& text) = 0;
    virtual void ShowBoardEntry(int k, const std::string& text) = 0;
    virtual void HideBoardEntry(int k) = 0;
    virtual void TakePlayerPicture(int tag) = 0;
    virtual void ShowPlayerCase() = 0;
    virtual void HidePlayerCase() = 0;
    virtual void ShowPickPrompt() = 0;
    virtual void HidePickPrompt() = 0;
    // Puts a question to the player and returns without waiting: the turn goes on when the answer
    // comes back through Game::Answer (which the view may also call before it returns). Exchange and
    // Offer ask Yes or No; Winnings informs with OK.
    virtual void Ask(Question question, const std::string& text, const std::string& caption) = 0;
};

}  // namespace valimbo
