// Each text of the golden table's columns beside the program's text it checks and the name the scripts
// know it by: the one list of them, for the table's test and for golden_facts, which writes the scripts'
// copies of the golden table.
#pragma once

#include <array>

#include "support/Golden.h"
#include "table/Texts.h"

namespace valimbo::golden {

struct NamedText {
    table::Text text;
    const char* name;  // in golden.sh and golden.json; the browser tests spell it in camelCase
    const char* Words::*words;
};

inline constexpr std::array<NamedText, 38> NamedTexts{{
    {table::Text::PickPrompt, "pick_prompt", &Words::pickPrompt},
    {table::Text::NewGameButton, "new_game", &Words::newGame},
    {table::Text::AboutButton, "about", &Words::about},
    {table::Text::ExitButton, "exit", &Words::exit},
    {table::Text::ExchangeQuestion, "exchange_question", &Words::exchangeQuestion},
    {table::Text::ExchangeCaption, "exchange_caption", &Words::exchangeCaption},
    {table::Text::OfferPrefix, "offer_prefix", &Words::offerPrefix},
    {table::Text::OfferCaption, "offer_caption", &Words::offerCaption},
    {table::Text::WinningsPrefix, "winnings_prefix", &Words::winningsPrefix},
    {table::Text::WinningsCaption, "winnings_caption", &Words::winningsCaption},
    {table::Text::YesButton, "yes_button", &Words::yesButton},
    {table::Text::NoButton, "no_button", &Words::noButton},
    {table::Text::OkButton, "ok_button", &Words::okButton},
    {table::Text::AboutCaption, "about_caption", &Words::aboutCaption},
    {table::Text::AboutClose, "about_close", &Words::aboutClose},
    {table::Text::AboutTitle, "about_title", &Words::aboutTitle},
    {table::Text::AboutVersion, "about_version", &Words::aboutVersion},
    {table::Text::AboutProgramming, "about_programming", &Words::aboutProgramming},
    {table::Text::AboutMailLabel, "about_mail", &Words::aboutMail},
    {table::Text::PlayerCaseDescription, "player_case_description", &Words::playerCaseDescription},
    {table::Text::SpokenPick, "spoken_pick", &Words::spokenPick},
    {table::Text::SpokenOpening, "spoken_opening", &Words::spokenOpening},
    {table::Text::SpokenExchange, "spoken_exchange", &Words::spokenExchange},
    {table::Text::SpokenKeep, "spoken_keep", &Words::spokenKeep},
    {table::Text::PrizeListName, "prize_list_name", &Words::prizeListName},
    {table::Text::AboutWindowName, "about_window_name", &Words::aboutWindowName},
    {table::Text::CloseName, "close_name", &Words::closeName},
    {table::Text::WebLinkName, "web_link_name", &Words::webLinkName},
    {table::Text::MailLinkName, "mail_link_name", &Words::mailLinkName},
    {table::Text::FaultStopped, "fault_stopped", &Words::faultStopped},
    {table::Text::PageStopped, "page_stopped", &Words::pageStopped},
    {table::Text::PageLoading, "page_loading", &Words::pageLoading},
    {table::Text::PageLoadFailed, "page_load_failed", &Words::pageLoadFailed},
    {table::Text::PageReload, "page_reload", &Words::pageReload},
    {table::Text::PageSeedRefused, "page_seed_refused", &Words::pageSeedRefused},
    {table::Text::PageSeedTwice, "page_seed_twice", &Words::pageSeedTwice},
    {table::Text::PageStorageOff, "page_storage_off", &Words::pageStorageOff},
    {table::Text::PageDescription, "page_description", &Words::pageDescription},
}};

// The golden column of each of the program's languages, the game's own first, with the name the tests
// and the scripts know it by.
struct Tongue {
    table::Language language;
    const char* name;  // "Russian"; golden.sh and golden.json spell it in capitals
    const Words* words;
};

inline constexpr std::array<Tongue, 3> Tongues{{
    {table::Language::Russian, "Russian", &Russian},
    {table::Language::English, "English", &English},
    {table::Language::German, "German", &German},
}};
static_assert(Tongues.size() == table::LanguageCount, "a golden column for each language");

inline const Words& WordsOf(table::Language language) {
    return *Tongues[static_cast<std::size_t>(language)].words;
}

}  // namespace valimbo::golden
