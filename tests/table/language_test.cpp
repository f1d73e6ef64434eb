// Choosing the interface's language once at start from the browser's list of preferred languages, and
// reading a compiled catalog as gettext does (the desktop leaves both to gettext itself).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "table/Catalog.h"
#include "table/Texts.h"

namespace {

using valimbo::table::Language;
using valimbo::table::LanguageFromPreferences;
using valimbo::table::WithoutKeyMark;

constexpr Language Ru = Language::Russian;
constexpr Language En = Language::English;
constexpr Language De = Language::German;

TEST(LanguageFromPreferences, FirstLanguageWeHaveOfTheBrowsersList) {
    struct Case {
        std::vector<std::string> tags;
        Language expected;
    };
    const Case cases[] = {
        {{}, Ru},
        {{"en-GB", "ru"}, En},
        {{"ru-RU", "en"}, Ru},
        {{"fr", "de-DE", "en-US"}, De},
        {{"fr-CA", "en"}, En},
        {{"fr", "it"}, Ru},
        {{"EN"}, En},
        {{"de_AT"}, De},
        {{"deu", "en"}, En},
        {{""}, Ru},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageFromPreferences(c.tags), c.expected) << testing::PrintToString(c.tags);
    }
}

TEST(LanguageOfHeader, IsTheLanguageTheCatalogsHeaderNames) {
    const std::pair<const char*, Language> cases[] = {
        {"Project-Id-Version: Valimbo 1.0\nLanguage: de\nMIME-Version: 1.0\n", De},
        {"Language: en\n", En},
        {"Language: en_GB\n", En},
        {"Language: ru", Ru},
        {"Language-Team: German\nLanguage: fr\n", Ru},
        {"X-Language: de\n", Ru},
        {"", Ru},  // no catalog taken
    };
    for (const auto& [header, language] : cases) {
        EXPECT_EQ(valimbo::table::LanguageOfHeader(header), language) << header;
    }
}

// A catalog with two texts, as msgfmt writes it: "" (the header) and "a", translated "b".
std::vector<unsigned char> TinyCatalog(bool bigEndian) {
    const std::vector<std::uint32_t> words = {0x950412de, 0, 2, 28, 44, 0, 0,
                                              // the texts: "" at 60, "a" at 61
                                              0, 60, 1, 61,
                                              // the translations: "H" at 63, "b" at 65
                                              1, 63, 1, 65};
    std::vector<unsigned char> bytes;
    for (const std::uint32_t word : words) {
        for (int i = 0; i < 4; ++i) {
            const int shift = bigEndian ? 24 - 8 * i : 8 * i;
            bytes.push_back(static_cast<unsigned char>(word >> shift));
        }
    }
    for (const char c : std::string("\0a\0H\0b\0", 7)) bytes.push_back(static_cast<unsigned char>(c));
    return bytes;
}

TEST(Translated, ReadsACatalogOfEitherByteOrderAndPassesOverADamagedOne) {
    for (const bool bigEndian : {false, true}) {
        const std::vector<unsigned char> catalog = TinyCatalog(bigEndian);
        EXPECT_EQ(valimbo::table::Translated(catalog, "a"), "b") << bigEndian;
        EXPECT_EQ(valimbo::table::Translated(catalog, "c"), "c") << bigEndian;
        EXPECT_EQ(valimbo::table::Translated(catalog, ""), "H") << bigEndian;
    }
    // Damaged: each text comes back as it is, nothing is read beyond the catalog's end.
    std::vector<unsigned char> wrongMagic = TinyCatalog(false);
    wrongMagic[0] = 0;
    std::vector<unsigned char> pastTheEnd = TinyCatalog(false);
    pastTheEnd[56] = 0xff;  // the translation of "a" lies beyond the end
    std::vector<unsigned char> tooMany = TinyCatalog(false);
    tooMany[8] = 0xff;  // more texts than the tables hold
    std::vector<unsigned char> cut = TinyCatalog(false);
    cut.resize(30);  // ends inside the table of the texts
    for (const auto& damaged : {std::vector<unsigned char>(), wrongMagic, pastTheEnd, tooMany, cut}) {
        EXPECT_EQ(valimbo::table::Translated(damaged, "a"), "a");
    }
}

// The compiled catalogs translate the game's own texts, and leave the ones every language shares.
TEST(CompiledCatalog, TranslatesTheGamesTextsAndOnlyThose) {
    EXPECT_TRUE(valimbo::table::CompiledCatalog(Ru).empty());
    EXPECT_EQ(valimbo::table::Translated(valimbo::table::CompiledCatalog(De), "&Да"), "&Ja");
    EXPECT_EQ(valimbo::table::Translated(valimbo::table::CompiledCatalog(En), "&Да"), "&Yes");
    EXPECT_EQ(valimbo::table::Translated(valimbo::table::CompiledCatalog(De), "New game"), "New game");
    EXPECT_EQ(
        valimbo::table::LanguageOfHeader(valimbo::table::Translated(valimbo::table::CompiledCatalog(De), "")),
        De);
}

// A caption's key mark goes, and "&&" is an '&' of its own.
TEST(WithoutKeyMark, ShowsTheCaptionWithoutTheMarkOfItsKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"&Да", "Да"},    {"&No", "No"}, {"OK", "OK"}, {"Salt && &Pepper", "Salt & Pepper"},
        {"end&", "end&"}, {"", ""},
    };
    for (const auto& [caption, shown] : cases) EXPECT_EQ(WithoutKeyMark(caption), shown) << caption;
}

}  // namespace
