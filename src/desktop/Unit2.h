// The About window: the game's title and version, a case picture and links to the author's web site
// and e-mail address, on a borderless window that its "[X]" or Escape closes. What it says and what
// its keys do are the presenter's (play/About.h).
#pragma once

#include <QDialog>

#include "play/About.h"
#include "table/Texts.h"

namespace valimbo::ui {

class TLabel;

class TForm2 : public QDialog {
    Q_OBJECT

public:
    TForm2(QWidget* owner, const table::Texts& texts);

    // Shows a new About window modally over owner and destroys it once it is closed.
    static void Execute(QWidget& owner, const table::Texts& texts);

    void Label2Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    TLabel& Stop(int stop) const;
    int FocusedStop() const;
    void Act(play::About::Step step);

    play::About about_;
};

}  // namespace valimbo::ui
