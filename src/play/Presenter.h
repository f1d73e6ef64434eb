// Between the game and a front end: the one model of what the player sees of the main window, what a
// screen reader hears of it and when, the keyboard's focus over it, and the player's input in one small
// vocabulary (a press on a control, a navigation key, an answer, a shortcut, the focus coming to a
// control). The game acts on it as its BoardView; it acts on the front end through Screen.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BoardView.h"
#include "core/Game.h"
#include "core/Random.h"
#include "play/Screen.h"
#include "table/BoardKeys.h"
#include "table/Texts.h"

namespace valimbo::play {

enum class Navigation { Left, Right, Up, Down, Home, End, Tab, Backtab };

class Presenter final : public BoardView {
public:
    Presenter(Screen& screen, Random& random, const table::Texts& texts);

    // Deals the first game and gives "New game" the focus.
    void Start();
    // A click, a tap, or Space or Enter on a control.
    void Press(Control control);
    void Navigate(Control from, Navigation key);
    // The toolkit moved the focus to a control (NoControl: to none of the board's).
    void FocusedOn(Control control);
    // The answer to the open question (true for Yes; OK is either).
    void Answer(bool yes);
    // The About window was closed.
    void AboutClosed();
    // Ctrl+N and F2 deal anew as "New game" does, Ctrl+Q ends as "Exit" does; not while a question or
    // the About window is up. True when the shortcut was taken.
    bool NewGameShortcut();
    bool ExitShortcut();

    const GameState& State() const { return game_.State(); }
    // The face number painted last on each slot's case.
    const std::array<int, CaseCount>& Faces() const { return faces_; }
    // The numbers whose remains a picture's face shows (pictures numbered as Control's), oldest first;
    // none for a number that is no picture.
    const std::vector<int>& FacesShown(int picture) const;
    // A question's box or the About window is up: the board takes no input until it is gone.
    bool Blocked() const;
    // The question whose box is up (None for none).
    Question Asking() const { return open_; }
    // The player's case is a copy of a standing one (so from the moment the screen is asked to copy it).
    bool PlayerStanding() const { return playerStanding_; }
    // Whether button n (table::Buttons) is shown; false for a number that is no button.
    bool ButtonShown(int n) const;
    std::string Saved() const { return game_.Saved(); }
    // The game taken back from a saved text, drawn anew without a word to the screen reader; "" or why
    // the text is no game, with everything as it was.
    std::string Resume(std::string_view saved);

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
    void Ask(Question question, const std::string& text, const std::string& caption) override;

private:
    void NewGame();
    void Exit();
    bool Shown(int picture) const;
    table::BoardNow Now() const;
    void FocusPicture(int picture);
    void FocusEntry(int k);
    void FocusButton(int n);
    void HandOn(int hidden);
    void Settle();
    void TabFrom(Control from, bool next);
    void Announce(const std::string& text);
    void Show(Control control, bool shown);
    void Tell(Control control, bool shown);
    void TellText(Control control, const std::string& text);

    Screen& screen_;
    const table::Texts& texts_;
    Game game_;
    std::array<bool, CaseCount + 1> pictureShown_{};  // pictures 0..22
    std::array<int, CaseCount + 1> tags_{};
    std::array<int, CaseCount> faces_{};
    std::array<std::vector<int>, CaseCount + 1> shown_;  // pictures 0..22
    std::array<bool, CaseCount + 1> entryShown_{};       // 1..22
    std::array<bool, 3> buttonShown_{true, true, true};
    int playerFace_ = 0;
    int givenAwayFace_ = 0;  // after Yes to the exchange, the face the player's case had until then
    std::string answer_;     // the exchange's answer as said, waiting for the opening it brings
    bool playerStanding_ = false;
    Control focus_ = NoControl;
    int rememberedPicture_ = table::NoPicture;
    int rememberedEntry_ = 0;
    Question open_ = Question::None;  // the question whose box is up
    bool aboutOpen_ = false;
    bool exchanging_ = false;  // Yes to the exchange: the player's picture taken next is the new case
    bool fresh_ = true;        // the next announcement starts a new batch
    bool quiet_ = false;       // while a resumed game is drawn
    // What the screen was last told of each control (see Slot in Presenter.cpp), so that it is told only
    // of changes: every change is an event a screen reader hears about. Unknown until first told.
    static constexpr int Controls = (CaseCount + 1) + CaseCount + CaseCount + 1 + 3;
    std::array<std::optional<bool>, Controls> told_{};
    std::array<std::optional<std::string>, Controls> toldText_{};
};

}  // namespace valimbo::play
