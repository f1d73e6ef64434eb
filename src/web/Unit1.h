// The main window in the page: the 22 cases, the prize board, the player's case, the prompt and the
// three buttons, built from the table. It carries out what the presenter asks on the page's elements
// and hands the page's events to it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CasePicture.h"
#include "Dom.h"
#include "Unit2.h"
#include "core/Random.h"
#include "play/Presenter.h"
#include "play/Screen.h"
#include "table/Layouts.h"
#include "table/Texts.h"

namespace valimbo::web {

class TForm1 final : public play::Screen {
public:
    // Builds the controls; FormCreate deals the first game.
    TForm1(Random& random, const table::Texts& texts);
    void FormCreate();
    const GameState& State() const { return presenter_.State(); }
    // The face number of each slot's case, as last painted.
    const std::array<int, CaseCount>& Faces() const { return presenter_.Faces(); }
    // The game as a line of text, and the game taken back from one (core/SavedGame.h): "" when it
    // plays on from there, else why the text is no game, with the page as it was.
    std::string Saved() const { return presenter_.Saved(); }
    std::string Resume(std::string_view saved) { return presenter_.Resume(saved); }
    // The game ended by Exit: the window shows "New game" alone. EndByExit ends the game on the board so.
    bool Ended() const;
    void EndByExit();

    // The page's events: a click (or a tap) on a control, a key on one, the focus coming to one (0:
    // to none of the board's), the answer to the open message box (true for Yes; OK is either).
    void Click(int control);
    // A key on a control (0: on none of the windows'); true where the page is to do nothing else with it.
    bool KeyOn(int control, Key key, bool down, bool repeat, bool shift);
    void FocusIn(int control);
    void Answer(bool yes) { presenter_.Answer(yes); }
    // The viewport or its device pixels per CSS pixel (ratio) changed: the board takes the layout for
    // the viewport, and the pictures are drawn anew at the device's pixels.
    void Rescale(double ratio);
    // A message box or the About window is up: a press behind it leaves the focus in it.
    bool Modal() const { return presenter_.Blocked(); }

    void SetShown(play::Control control, bool shown) override;
    void SetText(play::Control control, const std::string& text) override;
    void PaintFace(int slot, const std::vector<int>& shown) override;
    int FaceWidth(int number) const override;
    void CopyToPlayer(int slot) override;
    void Focus(play::Control control) override;
    void Announce(const std::string& text, bool fresh) override;
    void OpenQuestion(Question question, const std::string& text, const std::string& caption) override;
    void OpenAbout() override;
    bool Close() override;

private:
    void CreateControls();
    void Arrange(table::Layout layout);
    bool LeavesPage(int control, bool back);
    bool BoxKeyOn(int control, Key key, bool down, bool shift);

    const table::Texts& texts_;
    std::vector<CasePicture> pictures_;  // slots 1..22, then the player's case
    table::Layout layout_ = table::Layout::Design;
    bool arranged_ = false;
    double scale_ = 0;       // device pixels per logical pixel
    int selectedEntry_ = 0;  // the entry marked as the list's selected one, 1..22
    int pressed_ = 0;        // the control a Space or Enter went down on, acted on when it comes up
    Key pressedKey_ = Key::None;
    std::unique_ptr<TForm2> about_;
    play::Presenter presenter_;
};

}  // namespace valimbo::web
