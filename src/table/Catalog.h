// The languages' gettext catalogs as the program carries them: each compiled catalog (the bytes of
// its .mo file, made into the program by the build), and a translation read from one as gettext does.
#pragma once

#include <span>
#include <string_view>

#include "table/Languages.h"

namespace valimbo::table {

// Empty for the game's own language, whose texts need no translation.
std::span<const unsigned char> CompiledCatalog(Language language);

// The catalog's translation of a text; the text itself where the catalog has none, or is no .mo file.
std::string_view Translated(std::span<const unsigned char> catalog, std::string_view text);

// The language a catalog's header names ("Language: de"); the game's own where it names none of ours.
Language LanguageOfHeader(std::string_view header);

}  // namespace valimbo::table
