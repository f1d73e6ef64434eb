// The main window: the 22 cases, the prize board, the player's case and the three buttons.
// It realises BoardView on its controls, found by name, and passes every click on a case to the game.
#pragma once

#include <QWidget>
#include <string>
#include <string_view>

#include "core/BoardView.h"
#include "core/Game.h"
#include "core/Random.h"
#include "table/Texts.h"

namespace valimbo::ui {
class BoardFocus;
class TAnnouncer;
class TButton;
class TImage;
class TLabel;
}  // namespace valimbo::ui

class TForm1 : public QWidget, public valimbo::BoardView {
    Q_OBJECT

public:
    // Builds the controls and deals the first game, so the window is never seen undealt.
    // texts: the interface's language, chosen once at start.
    TForm1(valimbo::Random& random, const valimbo::table::Texts& texts, QWidget* parent = nullptr);
    // The game in play, for whoever checks the board against it.
    const valimbo::GameState& State() const { return game_.State(); }
    // The game as a line of text, and the game taken back from one (core/SavedGame.h): "" when it
    // plays on from there, else why the text is no game, with the window as it was.
    std::string Saved() const { return game_.Saved(); }
    std::string Resume(std::string_view saved) { return game_.Resume(saved); }

    void HideCase(int slot) override;
    void ShowCase(int slot) override;
    void SetCaseTag(int slot, int tag) override;
    void PaintFaceNumber(int slot, int number) override;
    void HidePrizeLabel(int slot) override;
    void ShowPrizeLabel(int slot, const std::string& text) override;
    void ShowBoardEntry(int k, const std::string& text) override;
    void HideBoardEntry(int k) override;
    void TakePlayerPicture(int tag) override;
    void ShowPlayerCase() override;
    void HidePlayerCase() override;
    void ShowPickPrompt() override;
    void HidePickPrompt() override;
    // Shows the question's message box modally, then hands its answer to the game.
    void Ask(valimbo::Question question, const std::string& text, const std::string& caption) override;

protected:
    // Tab and Shift+Tab walk the three buttons, the board and the prize board, one stop each.
    bool focusNextPrevChild(bool next) override;

private:
    void CreateControls();
    void CreateKeyboardPlay();
    void CreateSpokenBoard();
    void CreateShortcuts();
    void PlaceOnScreen();
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Image1Click(const valimbo::ui::TImage& sender);

    valimbo::ui::TImage& Image(int slot) const;
    valimbo::ui::TLabel& Label(const char* prefix, int number) const;

    // What a screen reader says of what the board shows without the focus moving there.
    void SayOpening(int slot, const std::string& prize);
    void SayPick();
    void SayPrompt();
    void SayExchangeAnswer(bool yes);
    void SayExchanged();

    valimbo::ui::TImage* pl = nullptr;
    valimbo::ui::TLabel* Label23 = nullptr;
    valimbo::ui::TButton* Button1 = nullptr;
    valimbo::ui::BoardFocus* boardFocus_ = nullptr;
    valimbo::ui::TAnnouncer* announcer_ = nullptr;
    bool exchanging_ = false;  // Yes to the exchange: the player's picture taken next is the new case
    const valimbo::table::Texts& texts_;
    valimbo::Game game_;
};
