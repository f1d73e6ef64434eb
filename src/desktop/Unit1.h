// The main window: the 22 cases, the prize board, the player's case and the three buttons.
// It carries out what the presenter asks on its controls, found by name, and hands every click,
// key and shortcut to the presenter.
#pragma once

#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "core/Random.h"
#include "play/Presenter.h"
#include "play/Screen.h"
#include "table/Texts.h"

namespace valimbo::ui {
class BoardFocus;
class TAnnouncer;
class TButton;
class TImage;
class TLabel;
}  // namespace valimbo::ui

class TForm1 : public QWidget, public valimbo::play::Screen {
    Q_OBJECT

public:
    // Builds the controls and deals the first game, so the window is never seen undealt.
    // texts: the interface's language, chosen once at start.
    TForm1(valimbo::Random& random, const valimbo::table::Texts& texts, QWidget* parent = nullptr);
    // The game in play, for whoever checks the board against it.
    const valimbo::GameState& State() const { return presenter_.State(); }
    // The game as a line of text, and the game taken back from one (core/SavedGame.h): "" when it
    // plays on from there, else why the text is no game, with the window as it was.
    std::string Saved() const { return presenter_.Saved(); }
    std::string Resume(std::string_view saved) { return presenter_.Resume(saved); }
    // The numbers whose remains a picture's face shows, oldest first (0..21 the slots', 22 the player's).
    const std::vector<int>& FacesShown(int picture) const { return presenter_.FacesShown(picture); }

    void SetShown(valimbo::play::Control control, bool shown) override;
    void SetText(valimbo::play::Control control, const std::string& text) override;
    void PaintFace(int slot, const std::vector<int>& shown) override;
    int FaceWidth(int number) const override;
    void CopyToPlayer(int slot) override;
    void Focus(valimbo::play::Control control) override;
    void Announce(const std::string& text, bool fresh) override;
    // Shows the question's message box modally, then hands its answer to the presenter.
    void OpenQuestion(valimbo::Question question, const std::string& text,
                      const std::string& caption) override;
    void OpenAbout() override;
    bool Close() override;

protected:
    // Tab and Shift+Tab from a button or the board go to the presenter, which says where the focus goes.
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
    QWidget& Shown(valimbo::play::Control control) const;

    valimbo::ui::TImage* pl = nullptr;
    valimbo::ui::TLabel* Label23 = nullptr;
    valimbo::ui::BoardFocus* boardFocus_ = nullptr;
    valimbo::ui::TAnnouncer* announcer_ = nullptr;
    const valimbo::table::Texts& texts_;
    valimbo::play::Presenter presenter_;
};
