// The page's start: the seed in the address is read as the desktop's --seed and refused in the
// command line's own words; the browser's languages and the message boxes' words; the keys by name.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "AppInfo.h"
#include "Dom.h"
#include "Start.h"
#include "core/Seed.h"
#include "table/Texts.h"

namespace valimbo::web {
namespace {

TEST(AddressSeed, IsReadAsTheCommandLineReadsIt) {
    const table::Texts english(table::Language::English);
    struct Case {
        int count;
        const char* first;
        std::optional<std::uint32_t> seed;
        const char* complaint;
    };
    const Case cases[] = {
        {0, "", std::nullopt, ""},  // no seed asked: the browser's own random one
        {1, "42", 42u, ""},
        {1, "0", 0u, ""},
        {1, "4294967295", 4294967295u, ""},
        {1, "4294967296", std::nullopt,
         "invalid value '4294967296' for --seed: out of range (a seed is a number from 0 to 4294967295)"},
        {1, "12x", std::nullopt,
         "invalid value '12x' for --seed: characters after the number (a seed is a number from 0 to "
         "4294967295)"},
        {1, "", std::nullopt, "invalid value '' for --seed: empty (a seed is a number from 0 to 4294967295)"},
        {1, "-3", std::nullopt,
         "invalid value '-3' for --seed: negative (a seed is a number from 0 to 4294967295)"},
        {1, "<b>7</b>", std::nullopt,
         "invalid value '<b>7</b>' for --seed: not a number (a seed is a number from 0 to 4294967295)"},
        {2, "5", std::nullopt, "--seed is given more than once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " '" + c.first + "'");
        const AddressSeed read = SeedFromAddress(c.count, c.first, english);
        EXPECT_EQ(read.seed, c.seed);
        EXPECT_EQ(read.complaint, c.complaint);
    }
    // In the page's language.
    const table::Texts russian(table::Language::Russian);
    const AddressSeed inRussian = SeedFromAddress(1, "42x", russian);
    EXPECT_FALSE(inRussian.seed);
    EXPECT_EQ(inRussian.complaint, SeedComplaint("42x", ReadSeed("42x"), russian));
    EXPECT_NE(inRussian.complaint, SeedFromAddress(1, "42x", english).complaint);
}

TEST(LanguageTags, AreTheBrowsersListInOrder) {
    EXPECT_EQ(LanguageTags("en-GB,ru"), (std::vector<std::string>{"en-GB", "ru"}));
    EXPECT_EQ(LanguageTags("ru"), (std::vector<std::string>{"ru"}));
    EXPECT_EQ(LanguageTags(""), (std::vector<std::string>{}));
}

// The boxes' buttons speak the game's language, which the browser's list chooses: Russian under a
// language the game does not have, as the desktop's boxes do.
TEST(BoxWords, AreInTheGamesLanguage) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"ru", "Да", "Нет"},     {"ru-RU", "Да", "Нет"},        {"fr-FR", "Да", "Нет"},
        {"", "Да", "Нет"},       {"en", "Yes", "No"},           {"fr,en-GB,ru", "Yes", "No"},
        {"de-DE", "Ja", "Nein"}, {"fr,de-AT,en", "Ja", "Nein"},
    };
    for (const auto& [languages, yes, no] : cases) {
        SCOPED_TRACE(languages);
        const table::Texts texts(table::LanguageFromPreferences(LanguageTags(languages)));
        EXPECT_EQ(table::WithoutKeyMark(texts[table::Text::YesButton]), yes);
        EXPECT_EQ(table::WithoutKeyMark(texts[table::Text::NoButton]), no);
        EXPECT_EQ(table::WithoutKeyMark(texts[table::Text::OkButton]), "OK");
    }
}

// The keys the windows take by the names a browser gives them; every other name is none of them.
TEST(KeyNamed, IsTheKeyOfEachNameTheWindowsTake) {
    const std::pair<const char*, Key> keys[] = {
        {"Tab", Key::Tab},       {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right},
        {"ArrowUp", Key::Up},    {"ArrowDown", Key::Down}, {"Home", Key::Home},
        {"End", Key::End},       {" ", Key::Space},        {"Enter", Key::Enter},
        {"Escape", Key::Escape}, {"F2", Key::F2},          {"Space", Key::None},
        {"tab", Key::None},      {"", Key::None},          {"F", Key::None},
        {"a", Key::None},
    };
    for (const auto& [name, key] : keys) EXPECT_EQ(KeyNamed(name), key) << '"' << name << '"';
}

// What the page kept is taken up only as this program's version wrote it, and only where the address
// names no other deal.
TEST(KeptGame, IsTakenUpOnlyAsThisVersionWroteIt) {
    const std::string kept = KeptGame(4294967295u, "valimbo-game 1 contents=1");
    const std::optional<KeptReading> read = ReadKeptGame(kept);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->seed, 4294967295u);
    EXPECT_EQ(read->saved, "valimbo-game 1 contents=1");

    const std::string mark = std::string("valimbo-page ") + AppVersion + " ";
    for (const std::string& other :
         {std::string(), std::string("valimbo-page 0.0.0-other 42 valimbo-game 1"), mark, mark + "42",
          mark + "x42 valimbo-game 1", mark + "4294967296 game", kept.substr(1), std::string("\xff\xfe")}) {
        SCOPED_TRACE("'" + other + "'");
        EXPECT_FALSE(ReadKeptGame(other));
    }

    const KeptReading game{42, "saved"};
    EXPECT_TRUE(TakesUp(game, {}));
    EXPECT_TRUE(TakesUp(game, {42u, {}}));
    EXPECT_FALSE(TakesUp(game, {43u, {}}));
    EXPECT_FALSE(TakesUp(game, {std::nullopt, "--seed is given more than once"}));
}

}  // namespace
}  // namespace valimbo::web
