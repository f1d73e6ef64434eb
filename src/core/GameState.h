// The state of the one game in play.
#pragma once

#include <cstdint>

#include "core/OneBased.h"

namespace valimbo {

struct GameState {
    OneBased<std::int32_t> CaseContents;  // slot 1..22 -> prize index 1..22, 0 once opened
    std::int32_t PlayerSlot;              // the player's case; stale from dealing until the pick
    bool ChoosingCase;                    // true from dealing until the pick
    std::int32_t OpenedCount;             // 0..21
};

}  // namespace valimbo
