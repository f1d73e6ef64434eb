// Modal question and message boxes owned by a window, with their buttons in the game's language and
// wide enough for the window manager to show the whole title over them.
#pragma once

#include <QString>

#include "table/Texts.h"

class QWidget;

namespace valimbo::ui {

// Yes and No with the question icon; true for Yes. Escape or closing the box answers No.
bool AskYesNo(QWidget& owner, const QString& text, const QString& caption, const table::Texts& texts);
// OK with the information icon.
void Inform(QWidget& owner, const QString& text, const QString& caption, const table::Texts& texts);
// OK with the critical icon, owned by no window: the program's last word before it stops on a fault.
void TellFault(const QString& text, const QString& caption, const table::Texts& texts);

}  // namespace valimbo::ui
