// Build-time tool of the page, run under node: writes the characters each of the page's fonts must
// hold (every text of the table in every language), the app icons drawn from the case art (one of
// them maskable), and what the page's own files take from the table (page.json: NAME's value for
// "@NAME@" in them): the colours, the words that the page shows before the game has loaded or when it
// stops, and (under LANGUAGES) what the page and its manifest say in each language.
#include <cmath>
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

// The case lying, centred in a square of side pixels, as side * side RGBA. The icon of any purpose is
// the case as large as fits, on a see-through ground; the maskable one lies on the main window's cream
// filling the square, the case within the circle of 80 % of its side that every mask leaves whole.
enum class Purpose { Any, Maskable };
std::string Icon(int side, Purpose purpose) {
    const valimbo::table::Size lying = valimbo::table::LyingCase;
    const double scale = purpose == Purpose::Any
                             ? static_cast<double>(side) / lying.width
                             : (std::floor(0.8 * side) - 2) / std::hypot(lying.width, lying.height);
    const valimbo::art::Picture art = valimbo::art::DrawCase(valimbo::art::CaseKind::kHorizontal, scale);
    std::string rgba(static_cast<std::size_t>(side * side * 4), '\0');
    if (purpose == Purpose::Maskable) {
        for (std::size_t at = 0; at < rgba.size(); at += 4) {
            rgba[at] = static_cast<char>(valimbo::table::Cream.red);
            rgba[at + 1] = static_cast<char>(valimbo::table::Cream.green);
            rgba[at + 2] = static_cast<char>(valimbo::table::Cream.blue);
            rgba[at + 3] = static_cast<char>(255);
        }
    }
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
                 ", \"reload\": " + Json(texts[Text::PageReload]) +
                 ", \"description\": " + Json(texts[Text::PageDescription]) + "}";
    }
    return words + "}";
}

// What the page and its manifest say in each language, the game's own first:
// {"ru": {"LANG": "ru", "DESCRIPTION": ...}, "en": {...}}.
std::string LanguageFacts() {
    std::string facts = "{";
    for (const Language language : {Language::Russian, Language::English}) {
        const std::string tag = language == Language::Russian ? "ru" : "en";
        facts += std::string(language == Language::Russian ? "" : ", ") + Json(tag) +
                 ": {\"LANG\": " + Json(tag) +
                 ", \"DESCRIPTION\": " + Json(Texts(language)[Text::PageDescription]) + "}";
    }
    return facts + "}";
}

std::string PageFacts() {
    return "{\"BEVEL_HIGHLIGHT\": " + Json(Css(valimbo::table::BevelHighlight)) +
           ", \"CREAM\": " + Json(Css(valimbo::table::Cream)) +
           ", \"PROJECT_NAME\": " + Json(Texts(Language::Russian)[Text::WindowName]) +
           ", \"CAPTION\": " + Json(Texts(Language::Russian)[Text::Caption]) +
           ", \"BEVEL_SHADOW\": " + Json(Css(valimbo::table::BevelShadow)) +
           ", \"BOARD_GREY_MORE_CONTRAST\": " + Json(Css(valimbo::table::BoardGreyMoreContrast)) +
           ", \"PAGE_WORDS\": " + Json(PageWords()) + ", \"LANGUAGES\": " + LanguageFacts() + "}\n";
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
        written = written && Write(out + "/icon-" + std::to_string(side) + ".rgba", Icon(side, Purpose::Any));
    written = written && Write(out + "/icon-maskable-512.rgba", Icon(512, Purpose::Maskable));
    if (!written) {
        std::fprintf(stderr, "web_assets: cannot write into %s\n", out.c_str());
        return 1;
    }
    return 0;
}
