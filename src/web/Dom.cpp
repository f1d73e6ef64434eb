/*
 * Passes C++ strings and flags to the page's imported functions as C pointers and ints, and brings
 * the page's strings back as std::string. Calls on elements go straight through and keep no state
 * here. Strings come back through Copied, which asks the page twice, first for the length and then
 * for the bytes.
 */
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

namespace {

// A string from the page: read(buffer, size) copies at most size bytes and gives the whole length.
template <typename Reading>
std::string Copied(Reading read) {
    const int length = read(nullptr, 0);
    // One byte over the length leaves room for a closing zero, which the resize drops: "en,ru" has
    // length 5, is read into 6 bytes and ends as 5.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    read(text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string Read(PageString what) {
    return Copied([what](char* buffer, int size) { return vb_read(what, buffer, size); });
}

}  // namespace

std::string PreferredLanguages() {
    return Read(PageString::Languages);
}

std::string SeedInAddress() {
    return Read(PageString::Seed);
}

// Here the result is the count itself, so it must not go through Copied, which would take it for a
// length.
int SeedsInAddress() {
    return vb_read(PageString::SeedCount, nullptr, 0);
}

std::string PageFolder() {
    return Read(PageString::Folder);
}

std::string BrowserStorage::Read(const std::string& key) {
    return Copied([&key](char* buffer, int size) { return vb_kept(key.c_str(), buffer, size); });
}

// Keeper::Keep turns false into Refused.
bool BrowserStorage::Write(const std::string& key, const std::string& text) {
    return vb_keep(key.c_str(), text.c_str()) != 0;
}

void BrowserStorage::Drop(const std::string& key) {
    vb_drop(key.c_str());
}

// The cast keeps all 32 bits of the signed result: -1 becomes 4294967295.
std::uint32_t CryptoSeed() {
    return static_cast<std::uint32_t>(vb_crypto_seed());
}

}  // namespace valimbo::web
