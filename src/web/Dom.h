// The page's elements as C++ sees them: what page.js does for us, by element id. Every control has
// a code (Control) by which the page's events come back to C++.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "Css.h"
#include "Start.h"
#include "table/Look.h"

namespace valimbo::web {

// The codes of the controls that take events: pictures 1..23 (slots, then the player's case), the
// board entries 100 + k, the buttons 200 + n, the About window and its controls from 300, the message
// box and its buttons from 400.
namespace Control {
inline constexpr int Entry = 100;
inline constexpr int Button = 200;
inline constexpr int About = 300;
inline constexpr int AboutClose = 301;
inline constexpr int WebLink = 302;
inline constexpr int MailLink = 303;
inline constexpr int Box = 400;
inline constexpr int BoxYes = 401;
inline constexpr int BoxNo = 402;
inline constexpr int BoxOk = 403;
}  // namespace Control

// The keys the windows take, by the names the page's keyboard events give them (KeyboardEvent.key).
enum class Key { None, Tab, Left, Right, Up, Down, Home, End, Space, Enter, Escape, F2 };

constexpr Key KeyNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Key> names[] = {
        {"Tab", Key::Tab},       {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right},
        {"ArrowUp", Key::Up},    {"ArrowDown", Key::Down}, {"Home", Key::Home},
        {"End", Key::End},       {" ", Key::Space},        {"Enter", Key::Enter},
        {"Escape", Key::Escape}, {"F2", Key::F2},
    };
    for (const auto& [named, key] : names) {
        if (named == name) return key;
    }
    return Key::None;
}

void AddElement(const char* tag, const std::string& id, const std::string& parent, int code = 0);
// The same, as the parent's first child.
void AddFirstElement(const char* tag, const std::string& id, const std::string& parent, int code);
void RemoveElement(const std::string& id);
void ClickElement(const std::string& id);  // as the player would, links and all
void SetAttribute(const std::string& id, const char* name, const std::string& value);
void AddStyle(const std::string& id, const std::string& css);
void SetText(const std::string& id, const std::string& text);
void SetHidden(const std::string& id, bool hidden);
void Focus(const std::string& id);

// The page's own strings: the preferred languages, the seed written in the address, their count.
std::string PreferredLanguages();
std::string SeedInAddress();
int SeedsInAddress();
// The page's path up to its last '/', which names this copy of the page on its host.
std::string PageFolder();
// The browser's local storage, where the page keeps its games (Start.h).
class BrowserStorage final : public Storage {
public:
    std::string Read(const std::string& key) override;
    bool Write(const std::string& key, const std::string& text) override;
    void Drop(const std::string& key) override;
};
std::uint32_t CryptoSeed();

}  // namespace valimbo::web
