// The state of the one game in play, with the question a turn waits on.
#pragma once

#include <cstdint>

#include "core/OneBased.h"

namespace valimbo {

// The question a turn has put to the player and waits on; the game takes no click until it is answered.
enum class Question : std::int32_t {
    None,
    Exchange,  // Yes or No: exchange the own case for the last other one
    Offer,     // Yes or No: take the bank's offer
    Winnings,  // OK: the game is won; the answer deals anew
};

// The turn's rules: the bank calls after every third opening, and the exchange is offered once only
// the player's case and one other are left.
inline constexpr int BankCallsEvery = 3;
inline constexpr int ExchangeAt = 20;

struct GameState {
    OneBased<std::int32_t> CaseContents;  // slot 1..22 -> prize index 1..22, 0 once opened
    OneBased<std::int32_t> Faces;         // slot 1..22 -> its face number 1..22, as dealt
    OneBased<std::int32_t> OpenedPrizes;  // slot 1..22 -> the prize index its opening showed, 0 while closed
    std::int32_t PlayerSlot;              // the player's case; stale from dealing until the pick
    std::int32_t PlayerFaceSlot;          // the slot whose picture the player's case shows; stale likewise
    bool ChoosingCase;                    // true from dealing until the pick
    std::int32_t OpenedCount;             // 0..21
    Question Pending;                     // the question the turn waits on
    std::int32_t PendingTag;              // the clicked tag whose turn goes on after the answer, else 0
};

}  // namespace valimbo
