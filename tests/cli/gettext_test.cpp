// The desktop's texts through gettext from the build's own catalogs: the language that LANGUAGE
// asks for, as gettext chooses it, and every text the same as the catalogs compiled into the table,
// which the page shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Gettext.h"
#include "table/Texts.h"

namespace valimbo {
namespace {

using table::Language;

// gettext reads LANGUAGE under any locale but C and POSIX: C.UTF-8 lets the test choose.
void AskFor(const char* language, const char* locale = "C.UTF-8") {
    setenv("LC_ALL", locale, 1);
    setenv("LANGUAGE", language, 1);
    unsetenv("VALIMBO_LOCALEDIR");
}

TEST(Gettext, EveryTextIsTheCompiledCatalogsOne) {
    for (std::size_t i = 0; i < table::LanguageCount; ++i) {
        const auto language = static_cast<Language>(i);
        SCOPED_TRACE(std::string(table::LanguageNames[i]));
        AskFor(std::string(table::CodeOf(language)).c_str());
        ASSERT_EQ(OpenCatalogs(VALIMBO_BUILD_LOCALEDIR), language);
        const table::Texts read = CatalogTexts(language);
        const table::Texts compiled(language);
        for (std::size_t text = 0; text < table::TextCount; ++text) {
            EXPECT_EQ(read[static_cast<table::Text>(text)], compiled[static_cast<table::Text>(text)]) << text;
        }
    }
}

TEST(Gettext, TakesTheFirstLanguageOfLanguageThatHasACatalog) {
    struct Case {
        const char* language;
        const char* locale;
        Language expected;
    };
    const Case cases[] = {
        {"de:en", "C.UTF-8", Language::German},
        {"fr:en:de", "C.UTF-8", Language::English},
        {"ru:en", "C.UTF-8", Language::Russian},  // the game's own language has its catalog too
        {"de_AT:en", "C.UTF-8", Language::German},
        {"fr", "C.UTF-8", Language::Russian},
        {"", "C.UTF-8", Language::Russian},
        {"de", "C", Language::Russian},  // the C locale has no translations, whatever LANGUAGE says
        {"en", "POSIX", Language::Russian},
    };
    for (const Case& c : cases) {
        AskFor(c.language, c.locale);
        EXPECT_EQ(OpenCatalogs(VALIMBO_BUILD_LOCALEDIR), c.expected) << c.language << " under " << c.locale;
    }
}

TEST(Gettext, ABuildRunWhereItWasBuiltFindsItsCatalogsByVariable) {
    AskFor("de");
    EXPECT_EQ(OpenCatalogs("/nonexistent"), Language::Russian);
    setenv("VALIMBO_LOCALEDIR", VALIMBO_BUILD_LOCALEDIR, 1);
    EXPECT_EQ(OpenCatalogs("/nonexistent"), Language::German);
    EXPECT_EQ(CatalogTexts(Language::German)[table::Text::YesButton], "&Ja");
    unsetenv("VALIMBO_LOCALEDIR");
}

}  // namespace
}  // namespace valimbo
