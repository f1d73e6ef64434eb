#include "Css.h"

#include <cmath>

namespace valimbo::web {

std::string BoxCss(const table::Box& box) {
    return "left:" + std::to_string(box.left) + "px;top:" + std::to_string(box.top) +
           "px;width:" + std::to_string(box.width) + "px;height:" + std::to_string(box.height) + "px;";
}

std::string PromptBoxCss(const table::Box& box) {
    return "left:" + std::to_string(box.left) + "px;top:" + std::to_string(box.top) +
           "px;min-width:" + std::to_string(box.width) + "px;height:" + std::to_string(box.height) + "px;";
}

std::string ColourCss(table::Colour colour) {
    return "rgb(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
           std::to_string(colour.blue) + ")";
}

// The fonts of the page are subsets of Debian's free fonts made at build time: Liberation Sans and
// Mono are metric clones of Arial and Courier New; DejaVu Sans stands in for the rest, as on the desktop.
std::string FontCss(const table::Font& font) {
    const std::string family = font.family;
    const char* face = family == "Arial" ? "VbFace" : family == "Courier New" ? "VbMono" : "VbSans";
    return std::string(font.bold ? "bold " : "") + std::to_string(font.pixelSize) + "px " + face;
}

std::string LookCss(const table::Font& font, table::Colour text) {
    return "font:" + FontCss(font) + ";color:" + ColourCss(text) + ";" +
           (font.underline ? "text-decoration:underline;" : "");
}

std::string AlignCss(table::Align align) {
    return std::string("text-align:") +
           (align == table::Align::Centre  ? "center"
            : align == table::Align::Right ? "right"
                                           : "left") +
           ";";
}

std::string LabelCss(const table::LabelLook& look) {
    return LookCss(look.font, look.text) + "background:" + ColourCss(look.background) + ";" +
           AlignCss(look.align);
}

namespace {

// Font units at the face font's size, rounded to whole pixels as a browser's text metrics round.
int Pixels(int units) {
    return static_cast<int>(std::lround(static_cast<double>(units) * table::FaceFont.pixelSize /
                                        table::FaceFontMetrics.unitsPerEm));
}

}  // namespace

int FaceTextWidth(int number) {
    int digits = 1;
    for (int rest = number / 10; rest != 0; rest /= 10) ++digits;
    return Pixels(digits * table::FaceFontMetrics.digitAdvance);
}

int FaceAscent() {
    return Pixels(table::FaceFontMetrics.ascent);
}

int FaceDescent() {
    return Pixels(table::FaceFontMetrics.descent);
}

}  // namespace valimbo::web
