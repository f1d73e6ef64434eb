// Every text of the interface, looked up by what it is, in the language chosen once at start: the
// game's own texts (Russian, the language the game speaks), translated by the gettext catalogs in po/.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "table/Languages.h"

namespace valimbo::table {

enum class Text {
    // The main window.
    Caption,
    PickPrompt,
    NewGameButton,
    AboutButton,
    ExitButton,
    // The questions and the message, with their captions.
    ExchangeQuestion,
    ExchangeCaption,
    OfferPrefix,  // followed directly by the offer
    OfferCaption,
    WinningsPrefix,  // followed directly by the winnings
    WinningsCaption,
    // The boxes' buttons; an & before a letter makes it the key that presses the button.
    YesButton,
    NoButton,
    OkButton,
    // The named prizes.
    SmallestPrize,
    Brush,
    Kettlebell,
    // The About window.
    AboutCaption,
    AboutClose,
    AboutTitle,
    AboutVersion,
    AboutProgramming,
    AboutWebLink,
    AboutMailLabel,
    AboutMailLink,
    AboutWebUrl,
    AboutMailUrl,
    // What a screen reader says beside what is shown; %1, %2 stand for the numbers and prizes.
    WindowName,
    PlayerCaseDescription,
    SpokenPick,      // %1 the player's case
    SpokenOpening,   // %1 the case, %2 its prize
    SpokenExchange,  // %1 the player's case after the exchange
    SpokenKeep,      // %1 the player's case, kept
    PrizeListName,
    AboutWindowName,
    CloseName,
    WebLinkName,   // %1 the address
    MailLinkName,  // %1 the address
    // What the command line prints when it does not play; %1 is the name the program was started by.
    UsageHint,           // the line under every complaint
    UnknownOption,       // %1 the option as written
    MissingValue,        // %1 the option as written
    UnexpectedValue,     // %1 the option as written
    UnexpectedArgument,  // %1 the argument
    SeedGivenTwice,
    SeedComplaint,  // %1 the text given as the seed, %2 why it is none (one of the five below)
    SeedEmpty,
    SeedNegative,
    SeedNotANumber,
    SeedAfterTheNumber,
    SeedOutOfRange,
    NoDisplay,          // %1 the program, %2 why: the faults below, joined by "; "
    NoXDisplay,         // DISPLAY unset
    XUnanswered,        // %1 where the X server was named: "DISPLAY=:0" or "-display :0"
    NoWaylandSocket,    // WAYLAND_DISPLAY unset
    WaylandUnanswered,  // %1 the WAYLAND_DISPLAY given
    StartInASession,    // %1 the program
    StartUnderWayland,  // %1 the program; where only a Wayland compositor answers
    // When the game stops on a fault, and the page before the game has loaded.
    FaultStopped,  // %1 the failed check and its place
    PageStopped,
    PageLoading,
    PageLoadFailed,
    PageReload,
    PageSeedRefused,  // %1 the seed as the address gives it
    PageSeedTwice,
    PageStorageOff,
    PageDescription,  // what the page's description and its manifest say of the game
    // What --help prints; %1 the program, %2 the game's name.
    Help,
};
inline constexpr std::size_t TextCount = static_cast<std::size_t>(Text::Help) + 1;

// The interface's language from a list of language tags in order of preference ("en-GB", "ru"), as a
// browser gives: the first one we have, the game's own where none is.
Language LanguageFromPreferences(const std::vector<std::string>& tags);
// The language a tag or a locale's name names ("de-AT", "en_GB.UTF-8"), otherwise where we lack it.
Language LanguageFromTag(std::string_view tag, Language otherwise);
constexpr std::string_view CodeOf(Language language) {
    return LanguageCodes[static_cast<std::size_t>(language)];
}

// Between two sentences said one after the other, in every language.
inline constexpr std::string_view SpokenSeparator = ". ";

// A button's caption as shown where no key letter is marked: without the '&' before its letter.
std::string WithoutKeyMark(std::string_view caption);

// A language's translation of one of the game's own texts (the text itself where it has none).
using Translation = std::function<std::string(const char* text)>;

class Texts {
public:
    // From the catalogs compiled into the program.
    explicit Texts(Language language);
    // From another reader of the same catalogs: the desktop's gettext.
    Texts(Language language, const Translation& translate);

    Language Of() const { return language_; }
    // UTF-8.
    const std::string& operator[](Text text) const { return texts_[static_cast<std::size_t>(text)]; }
    // The text with %1, %2 ... replaced by the arguments in turn.
    std::string Fill(Text text, std::initializer_list<std::string_view> arguments) const;

private:
    Language language_;
    std::array<std::string, TextCount> texts_;
};

}  // namespace valimbo::table
