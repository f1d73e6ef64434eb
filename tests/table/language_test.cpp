// Choosing the interface's language once at start: from gettext's variables on the desktop, from the
// browser's list of preferred languages.
#include <gtest/gtest.h>

#include <utility>

#include <string>
#include <vector>

#include "table/Texts.h"

namespace {

using valimbo::table::Language;
using valimbo::table::LanguageFromEnvironment;
using valimbo::table::LanguageFromPreferences;
using valimbo::table::WithoutKeyMark;

constexpr Language Ru = Language::Russian;
constexpr Language En = Language::English;

TEST(LanguageFromEnvironment, ReadsTheVariablesAsGettextDoes) {
    struct Case {
        const char* why;
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
        Language expected;
    };
    const Case cases[] = {
        {"nothing set", "", "", "", "", Ru},
        {"LANG alone", "", "", "", "en_US.UTF-8", En},
        {"LANG Russian", "", "", "", "ru_RU.UTF-8", Ru},
        {"a language we do not have", "", "", "", "de_DE.UTF-8", Ru},
        {"LC_MESSAGES over LANG", "", "", "ru_RU.UTF-8", "en_US.UTF-8", Ru},
        {"LC_MESSAGES over LANG, English", "", "", "en_GB.UTF-8", "ru_RU.UTF-8", En},
        {"LC_ALL over LC_MESSAGES", "", "en_US.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", En},
        {"LC_ALL Russian over an English rest", "", "ru_RU.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Ru},
        {"LANGUAGE over the locale", "en", "", "", "ru_RU.UTF-8", En},
        {"LANGUAGE Russian over an English locale", "ru", "", "", "en_US.UTF-8", Ru},
        {"first known language of the list", "de:fr:en:ru", "", "", "de_DE.UTF-8", En},
        {"first known language of the list, Russian", "de:ru_RU:en", "", "", "en_US.UTF-8", Ru},
        {"a list of none we have falls to the locale", "de:fr", "", "", "en_US.UTF-8", En},
        {"empty items of the list are passed over", "::en", "", "", "de_DE.UTF-8", En},
        {"LANGUAGE ignored under C", "en", "C", "", "", Ru},
        {"LANGUAGE ignored under POSIX", "en", "", "", "POSIX", Ru},
        {"LANGUAGE ignored under C.UTF-8", "en", "", "", "C.UTF-8", Ru},
        {"LANGUAGE ignored with no locale at all", "en", "", "", "", Ru},
        {"LC_ALL=C hides an English LANG", "", "C", "", "en_US.UTF-8", Ru},
        {"a modifier and no territory", "", "", "", "en@euro", En},
        {"upper case language", "", "", "", "EN_US", En},
        {"a language that only starts like ours", "", "", "", "eng", Ru},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageFromEnvironment(c.language, c.all, c.messages, c.lang), c.expected) << c.why;
    }
}

TEST(LanguageFromPreferences, FirstLanguageWeHaveOfTheBrowsersList) {
    struct Case {
        std::vector<std::string> tags;
        Language expected;
    };
    const Case cases[] = {
        {{}, Ru},
        {{"en-GB", "ru"}, En},
        {{"ru-RU", "en"}, Ru},
        {{"de-DE", "fr", "en-US"}, En},
        {{"de", "fr"}, Ru},
        {{"EN"}, En},
        {{""}, Ru},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageFromPreferences(c.tags), c.expected) << testing::PrintToString(c.tags);
    }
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
