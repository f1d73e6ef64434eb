// Modal question and message boxes owned by a window, in the system's language.
#pragma once

#include <QString>

class QWidget;

namespace valimbo::ui {

// Yes and No with the question icon; true for Yes. Escape or closing the box answers No.
bool AskYesNo(QWidget& owner, const QString& text, const QString& caption);
// OK with the information icon.
void Inform(QWidget& owner, const QString& text, const QString& caption);

}  // namespace valimbo::ui
