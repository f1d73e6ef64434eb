#include "table/Texts.h"

#include <cctype>

#include "AppInfo.h"
#include "table/Checked.h"

namespace valimbo::table {

namespace {

struct Row {
    Text text;
    const char* russian;
    const char* english;  // nullptr: as in Russian
};

// The game's texts in Russian, and beside each the English one where it differs. Texts of
// the game's identity (the caption, the About window's name, version and addresses) are made below.
// A prize's name fits the prize labels and board entries, which hold seven letters of their font.
constexpr Row Rows[] = {
    {Text::PickPrompt, "Выбери свой чемодан", "Pick your case"},
    {Text::NewGameButton, "New game", nullptr},
    {Text::AboutButton, "About...", nullptr},
    {Text::ExitButton, "Exit", nullptr},
    {Text::ExchangeQuestion, "Обменять чемоданы?", "Swap cases?"},
    {Text::ExchangeCaption, "Обмен", "Swap"},
    {Text::OfferPrefix, "Предложение банка: ", "The bank offers: "},
    {Text::OfferCaption, "Звонок из банка", "Call from the bank"},
    {Text::WinningsPrefix, "Выигрыш: ", "You win: "},
    {Text::WinningsCaption, "Incoming", nullptr},
    {Text::YesButton, "&Да", "&Yes"},
    {Text::NoButton, "&Нет", "&No"},
    {Text::OkButton, "OK", nullptr},
    {Text::SmallestPrize, "0.01", nullptr},
    {Text::Brush, "Щетка", "Brush"},
    {Text::Kettlebell, "Гиря", "Weight"},
    {Text::AboutCaption, "Form2", nullptr},
    {Text::AboutClose, "[X]", nullptr},
    {Text::AboutProgramming, "Programming:", nullptr},
    {Text::AboutMailLabel, "Mail:", nullptr},
    {Text::PlayerCaseDescription, "твой чемодан", "your case"},
    {Text::SpokenPick, "Твой чемодан: %1", "Your case: %1"},
    {Text::SpokenOpening, "Чемодан %1: %2", "Case %1: %2"},
    {Text::SpokenExchange, "Обмен: теперь твой чемодан %1", "Swapped: your case is now %1"},
    {Text::SpokenKeep, "Без обмена: твой чемодан %1", "No swap: your case is still %1"},
    {Text::PrizeListName, "Призы в игре", "Prizes in play"},
    {Text::AboutWindowName, "О программе", "About"},
    {Text::CloseName, "Закрыть", "Close"},
    {Text::WebLinkName, "Сайт автора: %1", "Author's web site: %1"},
    {Text::MailLinkName, "Почта автора: %1", "Mail to the author: %1"},
    {Text::UsageHint, "По команде «%1 --help» можно получить дополнительную информацию.",
     "Try '%1 --help' for more information."},
    {Text::UnknownOption, "неизвестный параметр «%1»", "unknown option '%1'"},
    {Text::MissingValue, "нет значения после «%1»", "missing value after '%1'"},
    {Text::UnexpectedValue, "лишнее значение после «%1»", "unexpected value after '%1'"},
    {Text::UnexpectedArgument, "лишний аргумент «%1»", "unexpected argument '%1'"},
    {Text::SeedGivenTwice, "--seed задан больше одного раза", "--seed is given more than once"},
    {Text::SeedComplaint,
     "неверное значение «%1» для --seed: %2 (начальное значение — число от 0 до 4294967295)",
     "invalid value '%1' for --seed: %2 (a seed is a number from 0 to 4294967295)"},
    {Text::SeedEmpty, "пусто", "empty"},
    {Text::SeedNegative, "отрицательное", "negative"},
    {Text::SeedNotANumber, "не число", "not a number"},
    {Text::SeedAfterTheNumber, "символы после числа", "characters after the number"},
    {Text::SeedOutOfRange, "вне диапазона", "out of range"},
    {Text::NoDisplay, "%1: нет экрана, чтобы показать игру: %2", "%1: no display to show the game on: %2"},
    {Text::NoXDisplay, "DISPLAY не задан", "DISPLAY is not set"},
    {Text::XUnanswered, "X-сервер по %1 не отвечает", "the X server at %1 does not answer"},
    {Text::NoWaylandSocket, "WAYLAND_DISPLAY не задан", "WAYLAND_DISPLAY is not set"},
    {Text::WaylandUnanswered, "по WAYLAND_DISPLAY=%1 не отвечает ни один композитор Wayland",
     "no Wayland compositor answers at WAYLAND_DISPLAY=%1"},
    {Text::StartInASession, "Запусти ее в сеансе рабочего стола или без экрана так: xvfb-run %1",
     "Start it in a desktop session, or without a screen as: xvfb-run %1"},
    {Text::StartUnderWayland,
     "Отвечает композитор Wayland: запусти игру в нем так: QT_QPA_PLATFORM=wayland %1, или без экрана так: "
     "xvfb-run %1",
     "A Wayland compositor answers: start the game there with QT_QPA_PLATFORM=wayland %1, or without a "
     "screen as: xvfb-run %1"},
    {Text::FaultStopped, "Игра остановилась из-за внутренней ошибки: %1",
     "The game stopped on an internal fault: %1"},
    {Text::PageStopped, "Игра остановилась: перезагрузите страницу", "The game stopped: reload the page"},
    {Text::PageLoading, "Загрузка игры…", "Loading the game…"},
    {Text::PageLoadFailed, "Игра не загрузилась: проверьте соединение",
     "The game did not load: check the connection"},
    {Text::PageReload, "Загрузить снова", "Reload"},
    {Text::PageSeedRefused,
     "В адресе нет такой игры: «%1» — не номер игры. Номер игры — целое число от 0 до 4294967295.",
     "This address names no game: '%1' is not a game number. A game number is a whole number from 0 to "
     "4294967295."},
    {Text::PageSeedTwice, "В адресе указано больше одной игры.", "The address names more than one game."},
    {Text::PageStorageOff,
     "Браузер не сохраняет игру: его хранилище отключено или заполнено. Играть можно, но после перезагрузки "
     "игра начнется заново.",
     "The browser is not keeping the game: its storage is off or full. You can play on, but a reload starts "
     "a new game."},
    {Text::PageDescription,
     "Игра в 22 чемодана с призами и звонки из банка: выбери свой чемодан, открывай остальные, соглашайся на "
     "предложение банка или играй до конца",
     "A game of 22 cases with prizes and calls from the bank: pick your case, open the others, take the "
     "bank's offer or play to the end"},
};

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

// English or Russian if the tag names one of them.
bool Known(std::string_view tag, Language& language) {
    const std::string_view code = LanguageOfLocale(tag);
    if (Equal(code, "en")) {
        language = Language::English;
        return true;
    }
    if (Equal(code, "ru")) {
        language = Language::Russian;
        return true;
    }
    return false;
}

}  // namespace

Language LanguageFromTag(std::string_view tag, Language otherwise) {
    Language language = otherwise;
    return Known(tag, language) ? language : otherwise;
}

Language LanguageFromEnvironment(std::string_view language, std::string_view all, std::string_view messages,
                                 std::string_view lang) {
    const std::string_view locale = !all.empty() ? all : !messages.empty() ? messages : lang;
    // As gettext does: the C locale has no translations, and LANGUAGE is then not read.
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C."))
        return Language::Russian;
    // LANGUAGE is a list by preference, "de:en:ru"; its first language that we have wins.
    while (!language.empty()) {
        const std::size_t colon = language.find(':');
        Language found = Language::Russian;
        if (Known(language.substr(0, colon), found)) return found;
        language = colon == std::string_view::npos ? std::string_view() : language.substr(colon + 1);
    }
    return LanguageFromTag(locale, Language::Russian);
}

Language LanguageFromPreferences(const std::vector<std::string>& tags) {
    for (const std::string& tag : tags) {
        Language found = Language::Russian;
        if (Known(tag, found)) return found;
    }
    return Language::Russian;
}

Texts::Texts(Language language) : language_(language) {
    const bool english = language == Language::English;
    for (const Row& row : Rows) {
        texts_[static_cast<std::size_t>(row.text)] =
            english && row.english != nullptr ? row.english : row.russian;
    }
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
