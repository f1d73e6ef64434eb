// The program's start: the command line and a display first, then the application, one generator
// seeded once for the run, the interface's language chosen once, and the main window.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "AppInfo.h"
#include "CommandLine.h"
#include "DisplayProbe.h"
#include "Unit1.h"
#include "core/Random.h"
#include "platform/FaultBox.h"
#include "platform/Translations.h"
#include "table/Texts.h"

namespace {

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

int Say(std::FILE* stream, const QString& text, int status) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    const valimbo::table::Language language = valimbo::table::LanguageFromEnvironment(
        Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG"));
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const valimbo::table::Texts console(valimbo::ConsoleLanguage(language));
    const valimbo::CommandLine options = valimbo::ParseCommandLine(arguments, console.Of());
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
    const valimbo::table::Texts texts(language);
    valimbo::ui::ShowFaultsInABox(texts);
    TForm1 form(random, texts);
    form.show();
    // Without a window manager nothing else gives the window the keyboard.
    form.activateWindow();
    return QApplication::exec();
}
