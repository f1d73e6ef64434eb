// Build-time tool of the page, run under node: writes the characters each of the page's fonts must
// hold (every text of the table in every language), the app icons drawn from the case art, and what
// the page's own files take from the table (page.json: NAME's value for "@NAME@" in them): the style
// sheet's colours, and the words that the page shows before the game has loaded or when it stops.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "art/CaseArt.h"
#include "core/Prizes.h"
#include "table/Geometry.h"
#include "table/Look.h"
#include "table/Texts.h"

namespace {

using valimbo::table::Language;
using valimbo::table::Text;
using valimbo::table::Texts;

bool Write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out.flush());
}

// The case lying, as large as fits a square of side pixels, centred in it, on a see-through ground:
// side * side RGBA.
std::string Icon(int side) {
    const double scale = static_cast<double>(side) / valimbo::table::LyingCase.width;
    const valimbo::art::Picture art = valimbo::art::DrawCase(valimbo::art::CaseKind::kHorizontal, scale);
    std::string rgba(static_cast<std::size_t>(side * side * 4), '\0');
    const int left = (side - art.Width()) / 2;
    const int top = (side - art.Height()) / 2;
    for (int y = 0; y < art.Height(); ++y) {
        for (int x = 0; x < art.Width(); ++x) {
            const valimbo::art::Rgb pixel = art.At(x, y);
            if (pixel == valimbo::art::kKey || x + left >= side || y + top >= side) continue;
            char* at = &rgba[static_cast<std::size_t>(((y + top) * side + x + left) * 4)];
            at[0] = static_cast<char>(pixel.r);
            at[1] = static_cast<char>(pixel.g);
            at[2] = static_cast<char>(pixel.b);
            at[3] = static_cast<char>(255);
        }
    }
    return rgba;
}

// "#rrggbb".
std::string Css(const valimbo::table::Colour& colour) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return hex;
}

// A JSON string; the table's texts hold no control characters.
std::string Json(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// The page's words in each language, as a JavaScript object: {"ru": {...}, "en": {...}}.
std::string PageWords() {
    std::string words = "{";
    for (const Language language : {Language::Russian, Language::English}) {
        const Texts texts(language);
        words += std::string(language == Language::Russian ? "" : ", ") +
                 (language == Language::Russian ? "\"ru\"" : "\"en\"") +
                 ": {\"loading\": " + Json(texts[Text::PageLoading]) +
                 ", \"loadFailed\": " + Json(texts[Text::PageLoadFailed]) +
                 ", \"stopped\": " + Json(texts[Text::PageStopped]) +
                 ", \"reload\": " + Json(texts[Text::PageReload]) + "}";
    }
    return words + "}";
}

std::string PageFacts() {
    return "{\"BEVEL_HIGHLIGHT\": " + Json(Css(valimbo::table::BevelHighlight)) +
           ", \"BEVEL_SHADOW\": " + Json(Css(valimbo::table::BevelShadow)) +
           ", \"BOARD_GREY_MORE_CONTRAST\": " + Json(Css(valimbo::table::BoardGreyMoreContrast)) +
           ", \"PAGE_WORDS\": " + Json(PageWords()) + "}\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: web_assets OUTPUT_DIR\n");
        return 2;
    }
    const std::string out = argv[1];
    std::string sans = "0123456789 ";
    std::string mono = std::string("0123456789 ") + valimbo::table::LayoutCaption;
    for (const Language language : {Language::Russian, Language::English}) {
        const Texts texts(language);
        for (std::size_t text = 0; text < valimbo::table::TextCount; ++text)
            sans += texts[static_cast<Text>(text)];
        for (int k = 1; k <= valimbo::CaseCount; ++k) mono += valimbo::PrizeWords(k, texts);
    }
    sans += "?i";  // the message boxes' icons
    bool written = Write(out + "/sans.txt", sans) && Write(out + "/mono.txt", mono) &&
                   Write(out + "/face.txt", "0123456789") && Write(out + "/page.json", PageFacts());
    for (const int side : {192, 512})
        written = written && Write(out + "/icon-" + std::to_string(side) + ".rgba", Icon(side));
    if (!written) {
        std::fprintf(stderr, "web_assets: cannot write into %s\n", out.c_str());
        return 1;
    }
    return 0;
}
