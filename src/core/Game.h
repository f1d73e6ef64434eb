// The game: dealing, and what one click on a case does. It owns the one GameState and acts on the
// screen only through BoardView.
#pragma once

#include "core/BoardView.h"
#include "core/GameState.h"
#include "core/Prizes.h"
#include "core/Random.h"
#include "table/Texts.h"

namespace valimbo {

class Game {
public:
    // texts: the interface's language, for the texts the game hands to the view.
    Game(BoardView& view, Random& random, const table::Texts& texts);

    // Deals anew, also in the middle of a game or while a click is being handled.
    void NewGame();
    // One click on a visible case picture: tag is a closed case's slot other than the player's, or
    // PlayerCaseTag once the player has picked. Any other tag is a fault of the caller (Checked.h).
    void CaseClicked(int tag);
    const GameState& State() const;

private:
    void FinishGame();
    int DrawUnused(OneBased<bool>& used);

    BoardView& view_;
    Random& random_;
    const table::Texts& texts_;
    GameState state_{};
};

}  // namespace valimbo
