#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace valimbo::ui {

QTranslator* LoadQtTranslations(QCoreApplication& app, table::Language language) {
    const QLocale locale(QString::fromUtf8(table::CodeOf(language)));
    auto* translator = new QTranslator(&app);
    if (!translator->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    app.installTranslator(translator);
    return translator;
}

}  // namespace valimbo::ui
