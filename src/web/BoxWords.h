// The message boxes' own buttons, in the browser's language where the desktop's toolkit translates
// them (Russian), in English otherwise. They are the platform's words, not the game's.
#pragma once

#include <string_view>

namespace valimbo::web {

struct BoxWords {
    const char* yes;
    const char* no;
    const char* ok;
};

inline constexpr BoxWords RussianBoxWords{"Да", "Нет", "OK"};
inline constexpr BoxWords EnglishBoxWords{"Yes", "No", "OK"};

// By the first language the browser prefers ("ru-RU", "en").
constexpr const BoxWords& BoxWordsFor(std::string_view firstTag) {
    const bool russian = firstTag.size() >= 2 && (firstTag[0] == 'r' || firstTag[0] == 'R') &&
                         (firstTag[1] == 'u' || firstTag[1] == 'U') &&
                         (firstTag.size() == 2 || firstTag[2] == '-');
    return russian ? RussianBoxWords : EnglishBoxWords;
}

}  // namespace valimbo::web
