#include "core/BankOffer.h"

#include "core/Prizes.h"

namespace valimbo {

namespace {

constexpr std::int32_t OfferCap = 300000;
constexpr std::int32_t EarlyDivisor = 55;  // with 11 or more cases left the offer is well below the average
constexpr std::int32_t CountedDivisorUpTo = 10;

}  // namespace

std::int32_t OfferAmount(const GameState& state) {
    std::int32_t sum = 0;
    std::int32_t count = 0;
    for (int slot = 1; slot <= CaseCount; ++slot) {
        if (const std::int32_t prize = state.CaseContents[slot]; prize != 0) {
            sum += PrizeTable[prize];
            ++count;
        }
    }

    // A single case is worth exactly its prize, uncapped. No case at all cannot occur in play,
    // and is answered as an empty sum rather than a division by zero.
    std::int32_t amount = sum;
    if (count > 1) {
        amount = sum / (count <= CountedDivisorUpTo ? count : EarlyDivisor);
        if (amount > OfferCap) return OfferCap;
    }
    return amount;
}

// An average of two or more prizes never falls below -2, so a negative amount is always written as
// the named prize of that code.
std::string BankOffer(const GameState& state, const table::Texts& texts) {
    return PrizeText(OfferAmount(state), texts);
}

}  // namespace valimbo
