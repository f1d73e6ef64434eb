#include "Dom.h"

#include <string>

#include "PageImports.h"

namespace valimbo::web {

void AddElement(const char* tag, const std::string& id, const std::string& parent, int code) {
    vb_element(tag, id.c_str(), parent.c_str(), code, 0);
}

void AddFirstElement(const char* tag, const std::string& id, const std::string& parent, int code) {
    vb_element(tag, id.c_str(), parent.c_str(), code, 1);
}

void RemoveElement(const std::string& id) {
    vb_remove(id.c_str());
}

void ClickElement(const std::string& id) {
    vb_click_element(id.c_str());
}

void SetAttribute(const std::string& id, const char* name, const std::string& value) {
    vb_attr(id.c_str(), name, value.c_str());
}

void AddStyle(const std::string& id, const std::string& css) {
    vb_style(id.c_str(), css.c_str());
}

void SetText(const std::string& id, const std::string& text) {
    vb_text(id.c_str(), text.c_str());
}

void SetHidden(const std::string& id, bool hidden) {
    vb_hidden(id.c_str(), hidden ? 1 : 0);
}

void Focus(const std::string& id) {
    vb_focus(id.c_str());
}

std::string BoxCss(const table::Box& box) {
    return "left:" + std::to_string(box.left) + "px;top:" + std::to_string(box.top) +
           "px;width:" + std::to_string(box.width) + "px;height:" + std::to_string(box.height) + "px;";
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

namespace {

std::string Read(int what) {
    const int length = vb_read(what, nullptr, 0);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    vb_read(what, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

std::string PreferredLanguages() {
    return Read(0);
}

std::string SeedInAddress() {
    return Read(1);
}

int SeedsInAddress() {
    return vb_read(2, nullptr, 0);
}

std::string KeptInStorage() {
    return Read(3);
}

void KeepInStorage(const std::string& kept) {
    vb_keep(kept.c_str());
}

std::uint32_t CryptoSeed() {
    return static_cast<std::uint32_t>(vb_crypto_seed());
}

}  // namespace valimbo::web
