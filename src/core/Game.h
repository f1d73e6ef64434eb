// The game: dealing, and what one click on a case does. It owns the one GameState and acts on the
// screen only through BoardView. A turn that puts a question ends there; the answer goes on with it.
#pragma once

#include <string>
#include <string_view>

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

    // Deals anew, also in the middle of a game or while a question waits (which is then dropped).
    void NewGame();
    // One click on a visible case picture: tag is a closed case's slot other than the player's, or
    // PlayerCaseTag once the player has picked. Any other tag is a fault of the caller (Checked.h).
    // While a question waits nothing is clickable, and a click does nothing.
    void CaseClicked(int tag);
    // The answer to the waiting question (true for Yes; OK is either); with none waiting, nothing.
    void Answer(bool yes);
    const GameState& State() const;

    // The game as a line of text (SavedGame.h), and the game taken back from one: the board shown
    // anew through the view, the waiting question asked again. A text that is no valid game is
    // refused with the reason, and the game stays as it was; "" when resumed.
    std::string Saved() const;
    std::string Resume(std::string_view saved);

private:
    void AfterExchange(int tag);
    void Open(int tag);
    void Ask(Question question, int tag);
    void AskPending();
    void FinishGame();
    void Show();
    int DrawUnused(OneBased<bool>& used);

    BoardView& view_;
    Random& random_;
    const table::Texts& texts_;
    GameState state_{};
};

}  // namespace valimbo
