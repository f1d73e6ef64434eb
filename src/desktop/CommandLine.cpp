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

CommandLine ParseCommandLine(const QStringList& arguments, const table::Texts& texts) {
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
        result.text = QString::fromStdString(texts.Fill(table::Text::Help, {program.toStdString(), AppName}));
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
