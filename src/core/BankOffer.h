// The bank's offer for the unopened cases, which is also the winnings.
#pragma once

#include <string>

#include "core/GameState.h"
#include "table/Texts.h"

namespace valimbo {

// UTF-8: plain digits, or a named prize.
std::string BankOffer(const GameState& state, const table::Texts& texts);

}  // namespace valimbo
