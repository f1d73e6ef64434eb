// Which language the interface speaks, from the desktop's variables as gettext reads them, or from a
// browser's list of languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/Texts.h"

namespace valimbo::table {
namespace {

constexpr Language En = Language::English;
constexpr Language Ru = Language::Russian;

TEST(Language, FromTheEnvironmentAsGettextReadsIt) {
    struct Case {
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
        Language expected;
    };
    const Case cases[] = {
        {"", "", "", "", Ru},
        {"", "", "", "en_US.UTF-8", En},
        {"", "", "", "en_GB@euro", En},
        {"", "", "", "EN_us", En},
        {"", "", "", "ru_RU.UTF-8", Ru},
        {"", "", "", "de_DE.UTF-8", Ru},
        {"", "", "", "C.UTF-8", Ru},
        {"", "", "", "POSIX", Ru},
        {"", "", "", "eng", Ru},
        // LC_ALL over LC_MESSAGES over LANG.
        {"", "ru_RU.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Ru},
        {"", "", "en_US.UTF-8", "ru_RU.UTF-8", En},
        {"", "en_US.UTF-8", "ru_RU.UTF-8", "de_DE.UTF-8", En},
        // LANGUAGE first, its first language that we have; not read under the C locale.
        {"en", "", "", "ru_RU.UTF-8", En},
        {"de:en:ru", "", "", "de_DE.UTF-8", En},
        {"de:ru:en", "", "", "en_US.UTF-8", Ru},
        {"ru_RU", "", "", "en_US.UTF-8", Ru},
        {"en", "", "", "", Ru},
        {"en", "C", "", "en_US.UTF-8", Ru},
        {"en", "", "", "C.UTF-8", Ru},
        // A LANGUAGE without a language of ours leaves the locale's.
        {"de:fr", "", "", "en_US.UTF-8", En},
        {"::", "", "", "en_US.UTF-8", En},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("LANGUAGE=") + c.language + " LC_ALL=" + c.all +
                     " LC_MESSAGES=" + c.messages + " LANG=" + c.lang);
        EXPECT_EQ(LanguageFromEnvironment(c.language, c.all, c.messages, c.lang), c.expected);
    }
}

TEST(Language, FromABrowsersPreferences) {
    struct Case {
        std::vector<std::string> tags;
        Language expected;
    };
    const Case cases[] = {
        {{}, Ru}, {{"en-US"}, En}, {{"de-DE", "en"}, En}, {{"de", "ru-RU", "en-GB"}, Ru}, {{"fr", "de"}, Ru},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.tags));
        EXPECT_EQ(LanguageFromPreferences(c.tags), c.expected);
    }
}

}  // namespace
}  // namespace valimbo::table
