// A fault is never silent on the desktop: before the program stops, a message box tells the player
// which check failed and where.
#pragma once

#include "table/Texts.h"

namespace valimbo::ui {

// Every later fault shows its box, in the texts' language, before the program stops; the texts
// stay alive for the whole run.
void ShowFaultsInABox(const table::Texts& texts);

}  // namespace valimbo::ui
