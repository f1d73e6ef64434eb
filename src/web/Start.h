// What the page reads as it starts, taken as plain text: the browser's languages and the seed that
// the address asks for, read as the desktop's command line reads --seed and refused in its words.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "table/Texts.h"

namespace valimbo::web {

// "en-GB,ru" -> {"en-GB", "ru"}: the browser's languages as the page hands them over.
std::vector<std::string> LanguageTags(std::string_view joined);

struct AddressSeed {
    std::optional<std::uint32_t> seed;  // none when the address asks for no seed or a wrong one
    std::string complaint;              // why the seed asked for is none; empty otherwise
};
// count: how many seeds the address gives; first: the first of them; words: the page's language.
AddressSeed SeedFromAddress(int count, std::string_view first, const table::Texts& words);

// The game the page keeps in the browser's storage after every step, for a reload, a closed tab or a
// discarded page to take up: "valimbo-page VERSION SEED SAVED", this program's version, the seed of
// the deal on the board (which names the deals after it) and the saved game (core/SavedGame.h).
std::string KeptGame(std::uint32_t seed, std::string_view saved);

struct KeptReading {
    std::uint32_t seed = 0;
    std::string saved;  // the saved game, still to be read by the game itself
};
// What this program's version kept; none for anything else (another version's, damaged, nothing).
std::optional<KeptReading> ReadKeptGame(std::string_view kept);

// Whether the page takes up the kept game: where its address names no deal, or names the kept one
// (the page's own address, which names the deal being played).
bool TakesUp(const KeptReading& kept, const AddressSeed& asked);

}  // namespace valimbo::web
