// What the page reads as it starts, taken as plain text: the browser's languages and the seed that
// the address asks for, read as the desktop's command line reads --seed and refused in its words.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace valimbo::web {

// "en-GB,ru" -> {"en-GB", "ru"}: the browser's languages as the page hands them over.
std::vector<std::string> LanguageTags(std::string_view joined);

struct AddressSeed {
    std::optional<std::uint32_t> seed;  // none when the address asks for no seed or a wrong one
    std::string complaint;              // why the seed asked for is none; empty otherwise
};
// count: how many seeds the address gives; first: the first of them.
AddressSeed SeedFromAddress(int count, std::string_view first);

}  // namespace valimbo::web
