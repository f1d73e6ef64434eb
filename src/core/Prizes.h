// The 22 prizes and the way a prize is written on the board and on an opened case.
#pragma once

#include <cstdint>
#include <string>

#include "core/OneBased.h"
#include "table/Texts.h"

namespace valimbo {

// -1, -2 and -3 are the named prizes: the smallest prize, the brush and the kettlebell.
// They count as those negative numbers wherever prizes are added up.
inline constexpr OneBased<std::int32_t> PrizeTable{{
    -1,    -2,    1,     5,     -3,     10,     100,    500,    1000,   2500,    5000,
    10000, 15000, 25000, 50000, 100000, 200000, 300000, 500000, 750000, 1000000, 3000000,
}};

// UTF-8 text of a value of PrizeTable: its decimal digits, or the name of a named prize.
std::string PrizeText(std::int32_t value, const table::Texts& texts);
// The text of prize k (1..22), as its board entry and its opened case show it.
std::string PrizeWords(int k, const table::Texts& texts);

}  // namespace valimbo
