// The program's start: the command line and a display first, then the application, one generator
// seeded once for the run, the interface's language chosen once, and the main window.
#include <QApplication>
#include <cstdio>

#include "AppInfo.h"
#include "CommandLine.h"
#include "DisplayProbe.h"
#include "Gettext.h"
#include "Unit1.h"
#include "core/Random.h"
#include "platform/FaultBox.h"
#include "platform/Translations.h"
#include "table/Texts.h"

namespace {

int Say(std::FILE* stream, const QString& text, int status) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    const valimbo::table::Language language = valimbo::OpenCatalogs(VALIMBO_LOCALEDIR);
    const valimbo::table::Texts texts = valimbo::CatalogTexts(language);
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const valimbo::table::Language consoleLanguage = valimbo::ConsoleLanguage(language);
    const valimbo::table::Texts console =
        consoleLanguage == language ? texts : valimbo::table::Texts(consoleLanguage);
    const valimbo::CommandLine options = valimbo::ParseCommandLine(arguments, console);
    switch (options.action) {
    case valimbo::CommandLine::Action::Help:
    case valimbo::CommandLine::Action::Version: return Say(stdout, options.text, 0);
    case valimbo::CommandLine::Action::Error: return Say(stderr, options.text, valimbo::ExitUsage);
    case valimbo::CommandLine::Action::Play: break;
    }
    valimbo::ProbeConnection probe;
    if (const auto missing =
            valimbo::MissingDisplay(options.program, options.platform, options.display, console, probe)) {
        return Say(stderr, *missing, valimbo::ExitNoDisplay);
    }

    // The name is also the window class that the desktop entry's StartupWMClass names.
    QApplication::setApplicationName(valimbo::AppName);
    QApplication::setApplicationVersion(valimbo::AppVersion);
    QGuiApplication::setDesktopFileName(valimbo::AppId);
    QApplication app(argc, argv);
    // Qt has its own connection to the display now.
    probe.reset();
    valimbo::ui::LoadQtTranslations(app, language);

    // Each deal named by its own seed, the first one's given or from the clock.
    valimbo::DealRandom random(options.seed ? *options.seed : valimbo::ClockSeed());
    valimbo::ui::ShowFaultsInABox(texts);
    TForm1 form(random, texts);
    form.show();
    // Without a window manager nothing else gives the window the keyboard.
    form.activateWindow();
    return QApplication::exec();
}
