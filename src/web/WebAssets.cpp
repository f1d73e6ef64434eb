// Build-time tool of the page, run under node: writes the characters each of the page's fonts must
// hold (every text of every catalog), the app icons drawn from the case art (one of
// them maskable), the page's own picture of a fresh board (preview.html, with the case art at 1, 2
// and 3 device pixels per logical pixel), and what the page's own files take from the table
// (page.json: NAME's value for "@NAME@" in them): the colours, the boards' sizes, the face font's
// metrics, the words that the page shows before the game has loaded or when it stops, and (under
// LANGUAGES) what the page and its manifest say in each language.
#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Css.h"
#include "Dom.h"
#include "art/CaseArt.h"
#include "core/Prizes.h"
#include "table/Geometry.h"
#include "table/Layouts.h"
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

// The case art at a scale, with the blank white face of a case before the deal paints its number, as
// RGBA (see-through around it).
std::string CaseImage(valimbo::art::CaseKind kind, int scale) {
    const valimbo::art::Picture art = valimbo::art::DrawCase(kind, scale);
    const valimbo::table::Box& face = valimbo::table::FaceSquare;
    std::string rgba;
    rgba.reserve(static_cast<std::size_t>(art.Width() * art.Height() * 4));
    for (int y = 0; y < art.Height(); ++y) {
        for (int x = 0; x < art.Width(); ++x) {
            const bool onFace = x >= face.left * scale && x < (face.left + face.width) * scale &&
                                y >= face.top * scale && y < (face.top + face.height) * scale;
            const valimbo::art::Rgb pixel = art.At(x, y);
            const valimbo::table::Colour colour =
                onFace ? valimbo::table::FaceBackground : valimbo::table::Colour{pixel.r, pixel.g, pixel.b};
            const bool shown = onFace || pixel != valimbo::art::kKey;
            rgba += {static_cast<char>(colour.red), static_cast<char>(colour.green),
                     static_cast<char>(colour.blue), static_cast<char>(shown ? 255 : 0)};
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

// A JSON string; the table's texts hold no control characters, the page's scripts new lines.
std::string Json(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '\n') {
            quoted += "\\n";
            continue;
        }
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// Every language of the interface, the game's own first.
std::vector<Language> Languages() {
    std::vector<Language> languages;
    for (std::size_t i = 0; i < valimbo::table::LanguageCount; ++i)
        languages.push_back(static_cast<Language>(i));
    return languages;
}

std::string Code(Language language) {
    return std::string(valimbo::table::CodeOf(language));
}

// The page's words in each language, as a JavaScript object: {"ru": {...}, "en": {...}, ...}; the
// start-up script takes the first of the browser's languages that it has.
std::string PageWords() {
    std::string words = "{";
    for (const Language language : Languages()) {
        const Texts texts(language);
        words += std::string(words.size() > 1 ? ", " : "") + Json(Code(language)) +
                 ": {\"loading\": " + Json(texts[Text::PageLoading]) +
                 ", \"loadFailed\": " + Json(texts[Text::PageLoadFailed]) +
                 ", \"stopped\": " + Json(texts[Text::PageStopped]) +
                 ", \"reload\": " + Json(texts[Text::PageReload]) +
                 ", \"description\": " + Json(texts[Text::PageDescription]) + "}";
    }
    return words + "}";
}

// What the page and its manifest say in each language, the game's own first:
// {"ru": {"LANG": "ru", "DESCRIPTION": ...}, "en": {...}, ...}.
std::string LanguageFacts() {
    std::string facts = "{";
    for (const Language language : Languages()) {
        facts += std::string(facts.size() > 1 ? ", " : "") + Json(Code(language)) +
                 ": {\"LANG\": " + Json(Code(language)) +
                 ", \"DESCRIPTION\": " + Json(Texts(language)[Text::PageDescription]) + "}";
    }
    return facts + "}";
}

// The style sheet's rule that shows the page's own picture of the board in the page's language alone:
// each language's words hidden where the page speaks another.
std::string PreviewOtherLanguages() {
    std::string selectors;
    for (const Language language : Languages()) {
        const std::string lang = "[lang=\"" + Code(language) + "\"]";
        selectors += std::string(selectors.empty() ? "" : ", ") + "html:not(" + lang + ") #preview " + lang;
    }
    return selectors;
}

// Text in an element's content.
std::string Html(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else
            escaped += c;
    }
    return escaped;
}

// A text in every language, each shown where the page speaks it; once where they all agree.
template <typename Words>
std::string EveryLanguage(const Words& words) {
    const std::string own = words(Texts(Language::Russian));
    std::string spans;
    bool agree = true;
    for (const Language language : Languages()) {
        const std::string text = words(Texts(language));
        agree = agree && text == own;
        spans += "<span lang=\"" + Code(language) + "\">" + Html(text) + "</span>";
    }
    return agree ? Html(own) : spans;
}

std::string EveryLanguage(Text text) {
    return EveryLanguage([text](const Texts& texts) { return texts[text]; });
}

constexpr std::pair<valimbo::table::Layout, const char*> Layouts[] = {
    {valimbo::table::Layout::Design, "design"},
    {valimbo::table::Layout::Upright, "upright"},
    {valimbo::table::Layout::Sideways, "sideways"},
};

// code: the control's code on the game's board (its data-c), by which the page's start-up script
// keeps a press on the picture for the game; 0 for none.
std::string Element(const std::string& of, int code, const std::string& kind, const std::string& style,
                    const std::string& content = "") {
    return "<div data-of=\"" + of + "\"" + (code ? " data-c=\"" + std::to_string(code) + "\"" : "") +
           (kind.empty() ? "" : " class=\"" + kind + "\"") + " style=\"" + style + "\">" + content +
           "</div>\n";
}

// The page's own picture of a fresh deal's board in every layout (the stage's data-layout shows one),
// shown from the page's first paint until the game's board takes its place in the same boxes: the 22
// closed cases, their faces still blank (a deal's faces are the game's draw), the prize board with
// every prize, the prompt and the three buttons. Each control names the one it stands for (data-of),
// and carries its code on the game's board (data-c).
std::string Preview() {
    using namespace valimbo::table;
    using valimbo::web::BoxCss;
    std::string html = "<div id=\"preview\" aria-hidden=\"true\">\n";
    for (const auto& [layout, name] : Layouts) {
        const Size board = BoardSize(layout);
        html += "<div data-for=\"" + std::string(name) + "\" style=\"width:" + std::to_string(board.width) +
                "px;height:" + std::to_string(board.height) +
                "px;background:" + valimbo::web::ColourCss(Cream) +
                ";font:" + valimbo::web::FontCss(WindowFont) + "\">\n";
        for (int slot = 1; slot <= valimbo::CaseCount; ++slot)
            html += Element(CaseNamePrefix + std::to_string(slot), slot,
                            LiesFlat(slot) ? "lying" : "standing", BoxCss(CaseBox(layout, slot)));
        for (int k = 1; k <= valimbo::CaseCount; ++k)
            html += Element(BoardEntryNamePrefix + std::to_string(k), valimbo::web::Control::Entry + k, "",
                            BoxCss(BoardEntryBox(layout, k)) + valimbo::web::LabelCss(BoardEntryLook),
                            EveryLanguage([k](const Texts& texts) { return valimbo::PrizeWords(k, texts); }));
        html += Element(PromptName, 0, "",
                        valimbo::web::PromptBoxCss(PromptBoxIn(layout)) + valimbo::web::LabelCss(PromptLook),
                        EveryLanguage(Text::PickPrompt));
        for (std::size_t n = 0; n < Buttons.size(); ++n)
            html +=
                Element(Buttons[n].name, valimbo::web::Control::Button + static_cast<int>(n) + 1, "button",
                        BoxCss(ButtonBox(layout, static_cast<int>(n))), EveryLanguage(Buttons[n].caption));
        html += "</div>\n";
    }
    return html + "</div>";
}

// The page's start-up script chooses the layout for its picture of the board before the game runs,
// as table::ChooseLayout does, with the table's boards: a JavaScript function of the viewport's size
// in CSS pixels (inside the safe area) giving {layout, board: [width, height], scale}. The build
// checks it against table::ChooseLayout over a grid of viewports and at every board's edges (under
// node, which runs this tool), so that the picture and the game's board never take different layouts.
std::string LayoutChoiceScript() {
    std::string boards = "{";
    for (const auto& [layout, name] : Layouts) {
        const valimbo::table::Size board = valimbo::table::BoardSize(layout);
        boards += std::string(boards.size() > 1 ? ", " : "") + Json(name) + ": [" +
                  std::to_string(board.width) + ", " + std::to_string(board.height) + "]";
    }
    return "function(width, height) {\n"
           "  var boards = " +
           boards +
           "};\n"
           "  var fit = function(layout) {\n"
           "    return {layout: layout, board: boards[layout],\n"
           "            scale: Math.min(width / boards[layout][0], height / boards[layout][1])};\n"
           "  };\n"
           "  if (!(width > 0 && height > 0 && isFinite(width) && isFinite(height)))\n"
           "    return {layout: 'design', board: boards.design, scale: 1};\n"
           "  var design = fit('design');\n"
           "  return design.scale >= 1 ? design : fit(height >= width ? 'upright' : 'sideways');\n"
           "}";
}

// Whether the script, run as chooseLayout, gives a viewport this board at this scale.
EM_JS(bool, ScriptChoiceIs, (double width, double height, int boardWidth, int boardHeight, double scale), {
    var choice = globalThis.chooseLayout(width, height);
    return choice.board[0] == boardWidth && choice.board[1] == boardHeight && choice.scale == scale;
});

// "" where the script chooses as the table does for every viewport tried, else the first where not.
// (A layout is told by its board, since no two boards have the same size.)
std::string LayoutChoiceDisagreement() {
    emscripten_run_script(("globalThis.chooseLayout = " + LayoutChoiceScript() + ";").c_str());
    std::vector<double> sides = {
        0, -1, 0.5, 1e9, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (int side = 1; side <= 1600; side += 7) sides.push_back(side);
    for (const auto& [layout, name] : Layouts) {
        const valimbo::table::Size board = valimbo::table::BoardSize(layout);
        for (const int edge : {board.width, board.height})
            for (const double near : {-0.5, -0.01, 0.0, 0.01, 0.5}) sides.push_back(edge + near);
    }
    for (const double width : sides) {
        for (const double height : sides) {
            const valimbo::table::LayoutChoice choice = valimbo::table::ChooseLayout(width, height);
            const valimbo::table::Size board = valimbo::table::BoardSize(choice.layout);
            const bool agrees = ScriptChoiceIs(width, height, board.width, board.height, choice.scale);
            if (!agrees)
                return "the viewport " + std::to_string(width) + " x " + std::to_string(height) +
                       ", where the table takes " + std::to_string(board.width) + " x " +
                       std::to_string(board.height) + " at " + std::to_string(choice.scale);
        }
    }
    return "";
}

// Where the loading line lies on each layout's board, until the game runs: in the prompt's place, which
// covers no control, so that every case and button of the picture beside it can be pressed.
std::string LoadingPlaces() {
    std::string css;
    for (const auto& [layout, name] : Layouts)
        css += std::string("#stage[data-layout=\"") + name + "\"] #loading { " +
               valimbo::web::BoxCss(valimbo::table::PromptBoxIn(layout)) + " } ";
    return css;
}

// The case art's logical size by kind, and the face font's metrics, which make_site checks against
// the font it cuts.
std::string CaseSizes() {
    const valimbo::table::Size lying = valimbo::table::LyingCase;
    const valimbo::table::Size standing = valimbo::table::StandingCase;
    return "{\"lying\": [" + std::to_string(lying.width) + ", " + std::to_string(lying.height) +
           "], \"standing\": [" + std::to_string(standing.width) + ", " + std::to_string(standing.height) +
           "]}";
}

std::string FaceMetrics() {
    const valimbo::table::FontMetrics& face = valimbo::table::FaceFontMetrics;
    return "{\"unitsPerEm\": " + std::to_string(face.unitsPerEm) +
           ", \"digitAdvance\": " + std::to_string(face.digitAdvance) +
           ", \"ascent\": " + std::to_string(face.ascent) + ", \"descent\": " + std::to_string(face.descent) +
           "}";
}

std::string PageFacts() {
    return "{\"BEVEL_HIGHLIGHT\": " + Json(Css(valimbo::table::BevelHighlight)) +
           ", \"CREAM\": " + Json(Css(valimbo::table::Cream)) +
           ", \"PROJECT_NAME\": " + Json(Texts(Language::Russian)[Text::WindowName]) +
           ", \"CAPTION\": " + Json(Texts(Language::Russian)[Text::Caption]) +
           ", \"BEVEL_SHADOW\": " + Json(Css(valimbo::table::BevelShadow)) +
           ", \"BOARD_GREY_MORE_CONTRAST\": " + Json(Css(valimbo::table::BoardGreyMoreContrast)) +
           ", \"PAGE_WORDS\": " + Json(PageWords()) + ", \"LAYOUT_CHOICE\": " + Json(LayoutChoiceScript()) +
           ", \"LOADING_PLACES\": " + Json(LoadingPlaces()) + ", \"CASE_SIZES\": " + CaseSizes() +
           ", \"FACE_METRICS\": " + FaceMetrics() + ", \"LANGUAGES\": " + LanguageFacts() +
           ", \"PREVIEW_OTHER_LANGUAGES\": " + Json(PreviewOtherLanguages()) + "}\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: web_assets OUTPUT_DIR\n");
        return 2;
    }
    if (const std::string disagreement = LayoutChoiceDisagreement(); !disagreement.empty()) {
        std::fprintf(stderr, "web_assets: the page's choice of layout is not the table's: %s\n",
                     disagreement.c_str());
        return 1;
    }
    const std::string out = argv[1];
    std::string sans = "0123456789 ";
    std::string mono = std::string("0123456789 ") + valimbo::table::LayoutCaption;
    for (const Language language : Languages()) {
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
    written = written && Write(out + "/icon-maskable-512.rgba", Icon(512, Purpose::Maskable)) &&
              Write(out + "/preview.html", Preview());
    for (const int scale : {1, 2, 3}) {
        written = written &&
                  Write(out + "/case-lying-" + std::to_string(scale) + ".rgba",
                        CaseImage(valimbo::art::CaseKind::kHorizontal, scale)) &&
                  Write(out + "/case-standing-" + std::to_string(scale) + ".rgba",
                        CaseImage(valimbo::art::CaseKind::kVertical, scale));
    }
    if (!written) {
        std::fprintf(stderr, "web_assets: cannot write into %s\n", out.c_str());
        return 1;
    }
    return 0;
}
