#include "Gettext.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>

#include "table/Catalog.h"

namespace valimbo {

table::Language OpenCatalogs(const char* localeDir) {
    std::setlocale(LC_ALL, "");
    const char* chosen = secure_getenv("VALIMBO_LOCALEDIR");
    bindtextdomain(TextDomain, chosen != nullptr && *chosen != '\0' ? chosen : localeDir);
    bind_textdomain_codeset(TextDomain, "UTF-8");
    textdomain(TextDomain);
    // The header of the catalog that gettext took, the empty text's translation; empty where none.
    return table::LanguageOfHeader(dgettext(TextDomain, ""));
}

table::Texts CatalogTexts(table::Language language) {
    return table::Texts(language, [](const char* text) { return std::string(dgettext(TextDomain, text)); });
}

}  // namespace valimbo
