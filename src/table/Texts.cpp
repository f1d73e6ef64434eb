#include "table/Texts.h"

#include <cctype>

#include "AppInfo.h"
#include "table/Catalog.h"
#include "table/Checked.h"

namespace valimbo::table {

namespace {

struct Row {
    Text text;
    const char* russian;
};

// Marks a text for the translations' template (po/valimbo.pot); the texts left unmarked are the same
// in every language.
#define N_(text) text

// The game's texts in Russian; their translations are in the catalogs, po/CODE.po. Texts of the
// game's identity (the caption, the About window's name, version and addresses) are made below.
// A prize's name fits the prize labels and board entries, which hold seven letters of their font.
constexpr Row Rows[] = {
    {Text::PickPrompt, N_("Выбери свой чемодан")},
    {Text::NewGameButton, "New game"},
    {Text::AboutButton, "About..."},
    {Text::ExitButton, "Exit"},
    {Text::ExchangeQuestion, N_("Обменять чемоданы?")},
    {Text::ExchangeCaption, N_("Обмен")},
    // TRANSLATORS: the bank's offer follows at once, as a number.
    {Text::OfferPrefix, N_("Предложение банка: ")},
    {Text::OfferCaption, N_("Звонок из банка")},
    // TRANSLATORS: the prize won follows at once.
    {Text::WinningsPrefix, N_("Выигрыш: ")},
    {Text::WinningsCaption, "Incoming"},
    // TRANSLATORS: the & marks the letter that presses the button with Alt.
    {Text::YesButton, N_("&Да")},
    {Text::NoButton, N_("&Нет")},
    {Text::OkButton, "OK"},
    {Text::SmallestPrize, "0.01"},
    // TRANSLATORS: a prize's name fits seven letters of the prize board.
    {Text::Brush, N_("Щетка")},
    {Text::Kettlebell, N_("Гиря")},
    {Text::AboutCaption, "Form2"},
    {Text::AboutClose, "[X]"},
    {Text::AboutProgramming, "Programming:"},
    {Text::AboutMailLabel, "Mail:"},
    {Text::PlayerCaseDescription, N_("твой чемодан")},
    // TRANSLATORS: spoken by a screen reader; %1 is the player's case.
    {Text::SpokenPick, N_("Твой чемодан: %1")},
    // TRANSLATORS: spoken by a screen reader; %1 is the opened case, %2 its prize.
    {Text::SpokenOpening, N_("Чемодан %1: %2")},
    {Text::SpokenExchange, N_("Обмен: теперь твой чемодан %1")},
    {Text::SpokenKeep, N_("Без обмена: твой чемодан %1")},
    {Text::PrizeListName, N_("Призы в игре")},
    {Text::AboutWindowName, N_("О программе")},
    {Text::CloseName, N_("Закрыть")},
    // TRANSLATORS: %1 is the address.
    {Text::WebLinkName, N_("Сайт автора: %1")},
    {Text::MailLinkName, N_("Почта автора: %1")},
    // TRANSLATORS: %1 is the name the program was started by.
    {Text::UsageHint, N_("По команде «%1 --help» можно получить дополнительную информацию.")},
    {Text::UnknownOption, N_("неизвестный параметр «%1»")},
    {Text::MissingValue, N_("нет значения после «%1»")},
    {Text::UnexpectedValue, N_("лишнее значение после «%1»")},
    {Text::UnexpectedArgument, N_("лишний аргумент «%1»")},
    {Text::SeedGivenTwice, N_("--seed задан больше одного раза")},
    // TRANSLATORS: %1 is the text given as the seed, %2 why it is none (one of the five below).
    {Text::SeedComplaint,
     N_("неверное значение «%1» для --seed: %2 (начальное значение — число от 0 до 4294967295)")},
    {Text::SeedEmpty, N_("пусто")},
    {Text::SeedNegative, N_("отрицательное")},
    {Text::SeedNotANumber, N_("не число")},
    {Text::SeedAfterTheNumber, N_("символы после числа")},
    {Text::SeedOutOfRange, N_("вне диапазона")},
    // TRANSLATORS: %1 is the program, %2 why, the faults below joined by "; ".
    {Text::NoDisplay, N_("%1: нет экрана, чтобы показать игру: %2")},
    {Text::NoXDisplay, N_("DISPLAY не задан")},
    {Text::XUnanswered, N_("X-сервер по %1 не отвечает")},
    {Text::NoWaylandSocket, N_("WAYLAND_DISPLAY не задан")},
    {Text::WaylandUnanswered, N_("по WAYLAND_DISPLAY=%1 не отвечает ни один композитор Wayland")},
    {Text::StartInASession, N_("Запусти ее в сеансе рабочего стола или без экрана так: xvfb-run %1")},
    {Text::StartUnderWayland, N_("Отвечает композитор Wayland: запусти игру в нем так: "
                                 "QT_QPA_PLATFORM=wayland %1, или без экрана так: "
                                 "xvfb-run %1")},
    // TRANSLATORS: %1 is the failed check and its place in the source.
    {Text::FaultStopped, N_("Игра остановилась из-за внутренней ошибки: %1")},
    {Text::PageStopped, N_("Игра остановилась: перезагрузите страницу")},
    {Text::PageLoading, N_("Загрузка игры…")},
    {Text::PageLoadFailed, N_("Игра не загрузилась: проверьте соединение")},
    {Text::PageReload, N_("Загрузить снова")},
    // TRANSLATORS: %1 is what the address gives in place of a game's number.
    {Text::PageSeedRefused,
     N_("В адресе нет такой игры: «%1» — не номер игры. Номер игры — целое число от 0 до 4294967295.")},
    {Text::PageSeedTwice, N_("В адресе указано больше одной игры.")},
    {Text::PageStorageOff,
     N_("Браузер не сохраняет игру: его хранилище отключено или заполнено. Играть можно, "
        "но после перезагрузки игра начнется заново.")},
    {Text::PageDescription, N_("Игра в 22 чемодана с призами и звонки из банка: выбери свой чемодан, "
                               "открывай остальные, соглашайся на "
                               "предложение банка или играй до конца")},
    {Text::Help,
     // TRANSLATORS: the lines of --help; the options' and the keys' column stays where it is.
     N_("Использование: %1 [параметры]\n"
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
        "Собственные параметры Qt, такие как -platform, -display и -style, передаются Qt.\n")},
};

#undef N_

std::string_view LanguageOfLocale(std::string_view locale) {
    // "ru_RU.UTF-8", "en_GB@euro", "en-US": the language is what comes before the first of _ - . @
    const std::size_t end = locale.find_first_of("_-.@");
    return locale.substr(0, end);
}

bool Equal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// One of our languages if the tag names one.
bool Known(std::string_view tag, Language& language) {
    const std::string_view code = LanguageOfLocale(tag);
    for (std::size_t i = 0; i < LanguageCount; ++i) {
        if (Equal(code, LanguageCodes[i])) {
            language = static_cast<Language>(i);
            return true;
        }
    }
    return false;
}

}  // namespace

Language LanguageFromTag(std::string_view tag, Language otherwise) {
    Language language = otherwise;
    return Known(tag, language) ? language : otherwise;
}

Language LanguageFromPreferences(const std::vector<std::string>& tags) {
    for (const std::string& tag : tags) {
        Language found = Language::Russian;
        if (Known(tag, found)) return found;
    }
    return Language::Russian;
}

Texts::Texts(Language language)
    : Texts(language, [catalog = CompiledCatalog(language)](const char* text) {
          return std::string(Translated(catalog, text));
      }) {}

Texts::Texts(Language language, const Translation& translate) : language_(language) {
    for (const Row& row : Rows) texts_[static_cast<std::size_t>(row.text)] = translate(row.russian);
    const auto set = [this](Text text, std::string value) {
        texts_[static_cast<std::size_t>(text)] = std::move(value);
    };
    const std::string web = AuthorUrl;
    const std::string mail = AuthorMail;
    set(Text::Caption, Caption);
    set(Text::WindowName, AppName);
    set(Text::AboutTitle, AppName);
    set(Text::AboutVersion, std::string("v") + AppVersion + " beta");
    set(Text::AboutWebLink, std::string(AuthorName) + " [" + web + "]");
    set(Text::AboutWebUrl, web);
    set(Text::AboutMailLink, mail);
    // The subject's quotes are part of the address.
    set(Text::AboutMailUrl, "mailto:" + mail + "?Subject=\"" + AppName + "\"");
    for (const std::string& text : texts_) VALIMBO_CHECK(!text.empty());
}

std::string WithoutKeyMark(std::string_view caption) {
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // "&&" stands for an '&' of its own.
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

std::string Texts::Fill(Text text, std::initializer_list<std::string_view> arguments) const {
    const std::string& pattern = (*this)[text];
    std::string filled;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            filled += arguments.begin()[index];
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

}  // namespace valimbo::table
