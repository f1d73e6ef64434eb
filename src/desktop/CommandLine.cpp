// Our options, and Qt's own options passed on untouched to the QApplication that reads them.
#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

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

QString Complaint(const QString& program, const QString& what) {
    return QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(program, what);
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

}  // namespace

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

    CommandLine result;
    result.program = program;
    const auto fail = [&](const QString& what) {
        result.action = CommandLine::Action::Error;
        result.text = Complaint(program, what);
        return result;
    };
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return fail(QStringLiteral("unknown option '%1'").arg(AsWritten(arguments, unknown.first())));
        // The parser's other faults are a value missing after an option or given to a flag.
        QString fault = parser.errorText();
        fault[0] = fault[0].toLower();
        if (fault.endsWith(u'.')) fault.chop(1);
        return fail(fault);
    }
    if (!parser.positionalArguments().isEmpty()) {
        return fail(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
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
        if (values.size() > 1) return fail(QString::fromUtf8(SeedGivenTwice));
        const SeedReading reading = ReadSeed(values.first().toStdString());
        if (!reading.fault.empty()) {
            return fail(QString::fromStdString(SeedComplaint(values.first().toStdString(), reading)));
        }
        result.seed = reading.seed;
    }
    result.platform = parser.value(QStringLiteral("platform"));
    result.display = parser.value(QStringLiteral("display"));
    return result;
}

}  // namespace valimbo
