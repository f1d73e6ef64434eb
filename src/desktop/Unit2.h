// The About window: the game's title and version, a case picture and links to the author's web site
// and e-mail address, on a borderless window that only its "[X]" closes.
#pragma once

#include <QDialog>

#include "table/Texts.h"

namespace valimbo::ui {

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

private:
    void NameForScreenReaders(QWidget& panel, const table::Texts& texts);
};

}  // namespace valimbo::ui
