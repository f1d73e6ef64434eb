// The bank's offer for the unopened cases, which is also the winnings.
#pragma once

#include <cstdint>
#include <string>

#include "core/GameState.h"
#include "table/Texts.h"

namespace valimbo {

// As a value of PrizeTable: a sum, or the code of a named prize.
std::int32_t OfferAmount(const GameState& state);
// UTF-8: plain digits, or a named prize.
std::string BankOffer(const GameState& state, const table::Texts& texts);

}  // namespace valimbo
