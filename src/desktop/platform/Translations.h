// Qt's own translations, so that standard texts (the message boxes' buttons) follow the system language.
#pragma once

class QCoreApplication;
class QLocale;
class QTranslator;

namespace valimbo::ui {

// Installs Qt's translation for locale from Qt's translations directory; the translator belongs to
// app. Null when there is none for that locale (English needs none).
QTranslator* LoadQtTranslations(QCoreApplication& app, const QLocale& locale);

}  // namespace valimbo::ui
