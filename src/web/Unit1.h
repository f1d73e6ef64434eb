// The main window in the page: the 22 cases, the prize board, the player's case, the prompt and the
// three buttons, built from the table. It realises BoardView on the page's elements, hands every
// click on a case to the game, and plays the board from the keyboard as the desktop does.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CasePicture.h"
#include "Dom.h"
#include "Unit2.h"
#include "core/BoardView.h"
#include "core/Game.h"
#include "core/Random.h"
#include "table/BoardKeys.h"
#include "table/Texts.h"

namespace valimbo::web {

class TForm1 final : public BoardView {
public:
    // Builds the controls; FormCreate deals the first game.
    TForm1(Random& random, const table::Texts& texts);
    void FormCreate();
    const GameState& State() const { return game_.State(); }
    // The game as a line of text, and the game taken back from one (core/SavedGame.h): "" when it
    // plays on from there, else why the text is no game, with the page as it was.
    std::string Saved() const { return game_.Saved(); }
    std::string Resume(std::string_view saved);
    // The face number of each slot's case, as last painted.
    const std::array<int, CaseCount>& Faces() const { return faces_; }

    // The page's events: a click (or a tap) on a control, a key on one, the focus coming to one.
    void Click(int control);
    // The answer to the message box that Ask opened: true for Yes (OK is either).
    void Answer(bool yes);
    void KeyOn(int control, Key key, bool down, bool repeat, bool shift);
    void FocusIn(int control);
    // Device pixels per logical pixel changed: the pictures are drawn anew for them.
    void Rescale(double scale);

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
    // Opens the question's message box and returns; its answer comes back through Answer.
    void Ask(Question question, const std::string& text, const std::string& caption) override;

private:
    void CreateControls();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Image1Click(int picture);

    // The board from the keyboard; pictures are numbered as table::BoardNow numbers them.
    bool Shown(int picture) const;
    table::BoardNow Now() const;
    void FocusPicture(int picture);
    void FocusEntry(int k);
    void HandOn(int hidden);
    void Settle();
    void TabFrom(int control, bool next);
    void Announce(const std::string& text);

    const table::Texts& texts_;
    Game game_;
    std::vector<CasePicture> pictures_;  // slots 1..22, then the player's case
    std::array<int, CaseCount + 1> tags_{};
    std::array<int, CaseCount> faces_{};
    int playerFace_ = 0;
    bool playerStanding_ = false;
    double scale_ = 1;
    int rememberedPicture_ = table::NoPicture;
    int rememberedEntry_ = 0;
    int pressed_ = 0;  // the control a Space or Enter went down on, acted on when it comes up
    Key pressedKey_ = Key::None;
    bool freshAnnouncement_ = true;  // the next announcement starts a new batch
    std::unique_ptr<TForm2> about_;
};

}  // namespace valimbo::web
