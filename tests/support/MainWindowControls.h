// The main window's controls, found by the names the table gives them, for every test that reads or
// clicks them.
#pragma once

#include <QWidget>

#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Lookup.h"
#include "platform/Picture.h"
#include "table/Geometry.h"

namespace valimbo::test {

inline ui::TImage& CasePicture(const QWidget& form, int slot) {
    return ui::FindControl<ui::TImage>(form, ui::NumberedName(table::CaseNamePrefix, slot));
}
inline ui::TImage& PlayerCase(const QWidget& form) {
    return ui::FindControl<ui::TImage>(form, table::PlayerCaseName);
}
inline ui::TLabel& PrizeLabel(const QWidget& form, int slot) {
    return ui::FindControl<ui::TLabel>(form, ui::NumberedName(table::PrizeLabelNamePrefix, slot));
}
inline ui::TLabel& BoardEntry(const QWidget& form, int k) {
    return ui::FindControl<ui::TLabel>(form, ui::NumberedName(table::BoardEntryNamePrefix, k));
}
inline ui::TLabel& PickPrompt(const QWidget& form) {
    return ui::FindControl<ui::TLabel>(form, table::PromptName);
}
// "New game", "About..." and "Exit" are buttons 1 to 3.
inline ui::TButton& Button(const QWidget& form, int n) {
    return ui::FindControl<ui::TButton>(form, table::Buttons.at(static_cast<std::size_t>(n - 1)).name);
}

}  // namespace valimbo::test
