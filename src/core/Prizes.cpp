#include "core/Prizes.h"

namespace valimbo {

std::string PrizeText(std::int32_t value, const table::Texts& texts) {
    switch (value) {
    case -3: return texts[table::Text::Kettlebell];
    case -2: return texts[table::Text::Brush];
    case -1: return texts[table::Text::SmallestPrize];
    default: return std::to_string(value);
    }
}

std::string PrizeWords(int k, const table::Texts& texts) {
    return PrizeText(PrizeTable[k], texts);
}

}  // namespace valimbo
