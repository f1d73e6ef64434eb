#include "core/Game.h"

#include <utility>

#include "core/Checked.h"

namespace valimbo {

namespace {

constexpr int ExchangeAt = 20;  // opened cases when only the player's and one other case are left
constexpr int BankCallsEvery = 3;

}  // namespace

Game::Game(BoardView& view, Random& random) : view_(view), random_(random) {}

const GameState& Game::State() const {
    return state_;
}

int Game::DrawUnused(OneBased<bool>& used) {
    int drawn = 0;
    do {
        drawn = random_.Below(CaseCount) + 1;
    } while (used[drawn]);
    used[drawn] = true;
    return drawn;
}

void Game::NewGame() {
    state_.ChoosingCase = true;
    OneBased<bool> usedPrizes{};
    OneBased<bool> usedFaces{};
    state_.OpenedCount = 0;
    view_.HidePlayerCase();
    view_.ShowPickPrompt();

    // Prize and face draws alternate slot by slot on the one generator.
    for (int slot = 1; slot <= CaseCount; ++slot) {
        view_.HidePrizeLabel(slot);
        view_.ShowCase(slot);
        view_.SetCaseTag(slot, slot);
        state_.CaseContents[slot] = DrawUnused(usedPrizes);
        const int face = DrawUnused(usedFaces);
        view_.PaintFaceNumber(slot, face);
        view_.ShowBoardEntry(slot, PrizeText(PrizeTable[slot]));
    }
}

void Game::CaseClicked(int tag) {
    // Only visible pictures click, so no window sends any other tag.
    const bool onPlayerCase = tag == PlayerCaseTag;
    const bool onClosedCase = tag >= 1 && tag <= CaseCount && state_.CaseContents[tag] != 0;
    VALIMBO_CHECK(state_.ChoosingCase ? onClosedCase
                                      : (onPlayerCase || (onClosedCase && tag != state_.PlayerSlot)));

    if (state_.ChoosingCase) {
        view_.HideCase(tag);
        view_.TakePlayerPicture(tag);
        state_.PlayerSlot = tag;
        state_.ChoosingCase = false;
        view_.ShowPlayerCase();
        view_.HidePickPrompt();
        return;
    }

    // The player's own case has no partner to exchange with, so a click on it asks nothing here.
    if (state_.OpenedCount == ExchangeAt && !onPlayerCase && view_.AskYesNo("Обменять чемоданы?", "Обмен")) {
        std::swap(state_.CaseContents[state_.PlayerSlot], state_.CaseContents[tag]);
        view_.TakePlayerPicture(tag);
    }

    if (state_.OpenedCount >= ExchangeAt + 1) {
        FinishGame();
        return;
    }

    if (state_.OpenedCount > 0 && state_.OpenedCount % BankCallsEvery == 0 &&
        view_.AskYesNo("Предложение банка: " + BankOffer(state_), "Звонок из банка")) {
        FinishGame();
        return;
    }

    if (onPlayerCase) return;

    ++state_.OpenedCount;
    view_.HideCase(tag);
    view_.ShowPrizeLabel(tag, PrizeText(PrizeTable[state_.CaseContents[tag]]));
    view_.HideBoardEntry(state_.CaseContents[tag]);
    state_.CaseContents[tag] = 0;
}

void Game::FinishGame() {
    view_.Inform("Выигрыш: " + BankOffer(state_), "Incoming");
    NewGame();
}

}  // namespace valimbo
