// The interface's language and texts as gettext gives them: the locale the environment asks for
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) and the game's catalogs installed under the locale directory.
#pragma once

#include "table/Texts.h"

namespace valimbo {

// The gettext domain, the catalogs' name: LOCALEDIR/CODE/LC_MESSAGES/valimbo.mo.
inline constexpr const char* TextDomain = "valimbo";

// Sets the C library's locale from the environment and opens the catalogs in localeDir, or in
// VALIMBO_LOCALEDIR where that is set (a build run where it was built); the language is the one whose
// catalog gettext takes, the game's own where it takes none (the C locale, a language we lack).
table::Language OpenCatalogs(const char* localeDir);

// The texts in UTF-8 whatever the locale's character set, as gettext reads them from the catalog.
table::Texts CatalogTexts(table::Language language);

}  // namespace valimbo
