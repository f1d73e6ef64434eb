// Reading a seed as a player writes it (on the command line, in a page's address), with the words
// that say why a text is none. Both front ends read seeds with it and say the same.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "table/Texts.h"

namespace valimbo {

enum class SeedFault { None, Empty, Negative, NotANumber, AfterTheNumber, OutOfRange };

struct SeedReading {
    std::uint32_t seed = 0;
    SeedFault fault = SeedFault::None;
};

// A seed is written in decimal digits alone, 0 to 4294967295.
SeedReading ReadSeed(std::string_view text);

// The words that say why `text`, given as the seed, is none (its reading's fault), and what a seed is.
std::string SeedComplaint(std::string_view text, const SeedReading& reading, const table::Texts& texts);

}  // namespace valimbo
