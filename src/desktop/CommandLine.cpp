// Our options, and Qt's own options passed on untouched to the QApplication that reads them.
#include "CommandLine.h"

#include <langinfo.h>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <clocale>
#include <cstring>

#include "AppInfo.h"
#include "core/Seed.h"

namespace valimbo {
namespace {

// The options that Qt 6's QGuiApplication, QApplication and xcb platform take out of argv.
// Known here so that they reach Qt instead of being refused as unknown.
constexpr const char* QtOptionsWithValue[] = {
    "platform",     "platformpluginpath", "platformtheme", "plugin",     "qwindowgeometry",
    "qwindowtitle", "qwindowicon",        "style",         "stylesheet", "session",
    "display",      "geometry",           "name",          "title",      "visual",
};
constexpr const char* QtFlags[] = {"reverse", "widgetcount", "testability", "nograb", "dograb"};

// In the interface's language; the buttons keep their names in every language.
QString HelpText(const QString& program, table::Language language) {
    if (language == table::Language::Russian) {
        return QString::fromUtf8(
                   "Использование: %1 [параметры]\n"
                   "%2 — игра в 22 чемодана и банк: выбери свой чемодан, открывай остальные по одному\n"
                   "и принимай или отклоняй предложения банка. Играют мышью или с клавиатуры.\n"
                   "\n"
                   "Параметры:\n"
                   "  -h, --help     Показать эту справку и выйти.\n"
                   "  -v, --version  Показать версию и выйти.\n"
                   "  --seed N       Раздавать игры от начального значения N, числа от 0 до 4294967295:\n"
                   "                 одно и то же значение дает одни и те же игры на любой машине.\n"
                   "\n"
                   "Клавиши в игре:\n"
                   "  Ctrl+N, F2     Новая раздача, как кнопка \"New game\".\n"
                   "  Ctrl+Q         Выход, как кнопка \"Exit\".\n"
                   "\n"
                   "Собственные параметры Qt, такие как -platform, -display и -style, передаются Qt.\n")
            .arg(program, QString::fromUtf8(AppName));
    }
    return QStringLiteral(
               "Usage: %1 [options]\n"
               "%2 is a game of 22 cases and a bank: pick a case of your own, open the others one by\n"
               "one and take or refuse the bank's offers. It is played with the mouse or the keyboard.\n"
               "\n"
               "Options:\n"
               "  -h, --help     Show this help and exit.\n"
               "  -v, --version  Show the version and exit.\n"
               "  --seed N       Deal from the seed N, a number from 0 to 4294967295: the same seed\n"
               "                 deals the same games on every machine.\n"
               "\n"
               "Keys in the game:\n"
               "  Ctrl+N, F2     Deal a new game, as \"New game\" does.\n"
               "  Ctrl+Q         Quit, as \"Exit\" does.\n"
               "\n"
               "Qt's own options, such as -platform, -display and -style, are passed on to Qt.\n")
        .arg(program, QString::fromUtf8(AppName));
}

QString Complaint(const QString& program, const QString& what, const table::Texts& texts) {
    const std::string name = program.toStdString();
    return QStringLiteral("%1: %2\n%3\n")
        .arg(program, what, QString::fromStdString(texts.Fill(table::Text::UsageHint, {name})));
}

// The parser's own faults, besides unknown options: a value missing after an option or given to a
// flag, which Qt names in its English words (no translation is loaded yet) with the option as written.
// A fault of a later Qt that we do not know is told in Qt's words.
QString ParserFault(const QString& errorText, const table::Texts& texts) {
    static const QRegularExpression fault(QStringLiteral("^(Missing|Unexpected) value after '(.*)'\\.$"));
    const QRegularExpressionMatch match = fault.match(errorText);
    if (!match.hasMatch()) return errorText;
    const table::Text text =
        match.captured(1) == u"Missing" ? table::Text::MissingValue : table::Text::UnexpectedValue;
    return QString::fromStdString(texts.Fill(text, {match.captured(2).toStdString()}));
}

// The argument that the parser names, without its dashes, as the user wrote it.
QString AsWritten(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.sliced(1)) {
        if (argument.startsWith(u'-') &&
            argument.section(u'=', 0, 0).remove(QRegularExpression(QStringLiteral("^-+"))) == name) {
            return argument.section(u'=', 0, 0);
        }
    }
    return name;
}

// Whether a locale's name says UTF-8 ("ru_RU.UTF-8", "C.utf8", "de_DE.UTF-8@euro"), as gettext reads
// it for a locale that the system lacks.
bool NamesUtf8(QString locale) {
    locale = locale.section(u'@', 0, 0);
    if (!locale.contains(u'.')) return false;
    const QString codeset = locale.section(u'.', 1).toLower().remove(u'-');
    return codeset == u"utf8";
}

}  // namespace

table::Language ConsoleLanguage(table::Language interfaceLanguage) {
    bool utf8 = false;
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    } else {
        // The locale's name, in the order the C library reads it for the character set.
        QString locale;
        for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
            locale = qEnvironmentVariable(variable);
            if (!locale.isEmpty()) break;
        }
        utf8 = NamesUtf8(locale);
    }
    return utf8 ? interfaceLanguage : table::Language::English;
}

CommandLine ParseCommandLine(const QStringList& arguments, table::Language language) {
    const QString program =
        arguments.isEmpty() ? QStringLiteral("valimbo") : QFileInfo(arguments.first()).fileName();
    QCommandLineParser parser;
    // Qt's options are words behind one dash (-platform); ours have their usual short forms.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("N"));
    parser.addOptions({help, version, seed});
    for (const char* name : QtOptionsWithValue) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    }
    for (const char* name : QtFlags) parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    const table::Texts texts(language);
    const auto say = [&](table::Text text, const QString& argument) {
        return QString::fromStdString(texts.Fill(text, {argument.toStdString()}));
    };
    CommandLine result;
    result.program = program;
    const auto fail = [&](const QString& what) {
        result.action = CommandLine::Action::Error;
        result.text = Complaint(program, what, texts);
        return result;
    };
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return fail(say(table::Text::UnknownOption, AsWritten(arguments, unknown.first())));
        return fail(ParserFault(parser.errorText(), texts));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return fail(say(table::Text::UnexpectedArgument, parser.positionalArguments().first()));
    }
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::Help;
        result.text = HelpText(program, language);
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        result.text =
            QStringLiteral("%1 %2\n").arg(QString::fromUtf8(AppName), QString::fromUtf8(AppVersion));
        return result;
    }
    if (parser.isSet(seed)) {
        const QStringList values = parser.values(seed);
        if (values.size() > 1) return fail(QString::fromStdString(texts[table::Text::SeedGivenTwice]));
        const SeedReading reading = ReadSeed(values.first().toStdString());
        if (reading.fault != SeedFault::None) {
            return fail(QString::fromStdString(SeedComplaint(values.first().toStdString(), reading, texts)));
        }
        result.seed = reading.seed;
    }
    result.platform = parser.value(QStringLiteral("platform"));
    result.display = parser.value(QStringLiteral("display"));
    return result;
}

}  // namespace valimbo
