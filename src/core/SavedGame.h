// The game written as one line of text and read back exactly: the deal, what is open, the player's
// case, the question a turn waits on and the sum it offers. For a game that goes on in another run.
//
//   valimbo-game 1 contents=5,0,... faces=... opened=0,3,... player=4 face=4 choosing=0 count=1
//   pending=offer case=7 offer=108347
//
// Lists have 22 numbers, slot by slot; `pending` is none, exchange, offer or winnings; `offer` is the
// bank's sum while an offer or the winnings wait (a named prize by its code, -1..-3), else none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/GameState.h"

namespace valimbo {

inline constexpr int SavedGameVersion = 1;

std::string WriteGame(const GameState& state);

struct GameReading {
    std::optional<GameState> state;  // set when the text is a valid game
    std::string fault;               // else why it is none
};
// Only what play can reach is a game: a deal of each prize and face once, openings that agree with
// the board, a question that the turn can be waiting on, the sum the bank offers for that state.
GameReading ReadGame(std::string_view text);

}  // namespace valimbo
