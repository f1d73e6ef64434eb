// The program's command line, read before anything needs a window system, and the statuses the
// program ends with when it does not play.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "table/Texts.h"

namespace valimbo {

inline constexpr int ExitNoDisplay = 1;
inline constexpr int ExitUsage = 2;

struct CommandLine {
    enum class Action { Play, Help, Version, Error };
    Action action = Action::Play;
    QString program;  // the name the program was started by, for its messages
    std::optional<std::uint32_t> seed;
    // Qt's own -platform and -display, as given; Qt reads them itself from the same arguments.
    QString platform;
    QString display;
    // The help or version for stdout, or the complaint for stderr; ends with a newline.
    QString text;
};

// The language of what the program prints: the interface's, but English where the locale's
// character set is not UTF-8 (C, POSIX, ru_RU.KOI8-R, de_DE.ISO-8859-1), which cannot carry every
// language's letters.
// Sets the C library's LC_CTYPE from the environment, as Qt does later anyway.
table::Language ConsoleLanguage(table::Language interfaceLanguage);

// arguments are the whole argv, the program's name first; the help and the complaints are in texts.
CommandLine ParseCommandLine(const QStringList& arguments, const table::Texts& texts);

}  // namespace valimbo
