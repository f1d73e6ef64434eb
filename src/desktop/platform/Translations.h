// Qt's own translation in the game's language, for the standard texts that Qt itself gives: the
// names of the kinds of controls and of their actions that a screen reader speaks.
#pragma once

#include "table/Texts.h"

class QCoreApplication;
class QTranslator;

namespace valimbo::ui {

// Installs Qt's translation for the language from Qt's translations directory; the translator
// belongs to app. Null when there is none (Qt's translations not installed).
QTranslator* LoadQtTranslations(QCoreApplication& app, table::Language language);

}  // namespace valimbo::ui
