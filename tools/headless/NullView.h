// A view that shows nothing and declines every question (OK to the winnings): the game's rules and
// deals without a screen, for the core's benchmark and the tools that print a deal. Not a test's fake:
// nothing is recorded. Set its game before a click that can put a question.
#pragma once

#include <string>

#include "core/BoardView.h"
#include "core/Game.h"

namespace valimbo::headless {

class NullView final : public BoardView {
public:
    void HideCase(int) override {}
    void ShowCase(int) override {}
    void SetCaseTag(int, int) override {}
    void PaintFaceNumber(int, int) override {}
    void HidePrizeLabel(int) override {}
    void ShowPrizeLabel(int, const std::string&) override {}
    void ShowBoardEntry(int, const std::string&) override {}
    void HideBoardEntry(int) override {}
    void TakePlayerPicture(int) override {}
    void ShowPlayerCase() override {}
    void HidePlayerCase() override {}
    void ShowPickPrompt() override {}
    void HidePickPrompt() override {}
    void Ask(Question question, const std::string&, const std::string&) override {
        game->Answer(question == Question::Winnings);
    }

    Game* game = nullptr;
};

}  // namespace valimbo::headless
