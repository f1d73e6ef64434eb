#include "core/Game.h"

#include <utility>

#include "core/BankOffer.h"
#include "table/Checked.h"

namespace valimbo {

namespace {

constexpr int ExchangeAt = 20;  // opened cases when only the player's and one other case are left
constexpr int BankCallsEvery = 3;

}  // namespace

Game::Game(BoardView& view, Random& random, const table::Texts& texts)
    : view_(view), random_(random), texts_(texts) {}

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
        view_.ShowBoardEntry(slot, PrizeWords(slot, texts_));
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
    if (state_.OpenedCount == ExchangeAt && !onPlayerCase &&
        view_.AskYesNo(texts_[table::Text::ExchangeQuestion], texts_[table::Text::ExchangeCaption])) {
        std::swap(state_.CaseContents[state_.PlayerSlot], state_.CaseContents[tag]);
        view_.TakePlayerPicture(tag);
    }

    if (state_.OpenedCount >= ExchangeAt + 1) {
        FinishGame();
        return;
    }

    if (state_.OpenedCount > 0 && state_.OpenedCount % BankCallsEvery == 0 &&
        view_.AskYesNo(texts_[table::Text::OfferPrefix] + BankOffer(state_, texts_),
                       texts_[table::Text::OfferCaption])) {
        FinishGame();
        return;
    }

    if (onPlayerCase) return;

    ++state_.OpenedCount;
    view_.HideCase(tag);
    view_.ShowPrizeLabel(tag, PrizeWords(state_.CaseContents[tag], texts_));
    view_.HideBoardEntry(state_.CaseContents[tag]);
    state_.CaseContents[tag] = 0;
}

void Game::FinishGame() {
    view_.Inform(texts_[table::Text::WinningsPrefix] + BankOffer(state_, texts_),
                 texts_[table::Text::WinningsCaption]);
    NewGame();
}

}  // namespace valimbo
