#include "core/Game.h"

#include <utility>

#include "core/BankOffer.h"
#include "core/SavedGame.h"
#include "table/Checked.h"

namespace valimbo {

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
    random_.NewDeal();
    state_.ChoosingCase = true;
    state_.Pending = Question::None;
    state_.PendingTag = 0;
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
        state_.OpenedPrizes[slot] = 0;
        const int face = DrawUnused(usedFaces);
        state_.Faces[slot] = face;
        view_.PaintFaceNumber(slot, face);
        view_.ShowBoardEntry(slot, PrizeWords(slot, texts_));
    }
}

void Game::CaseClicked(int tag) {
    if (state_.Pending != Question::None) return;
    // Only visible pictures click, so no window sends any other tag.
    const bool onPlayerCase = tag == PlayerCaseTag;
    const bool onClosedCase = tag >= 1 && tag <= CaseCount && state_.CaseContents[tag] != 0;
    VALIMBO_CHECK(state_.ChoosingCase ? onClosedCase
                                      : (onPlayerCase || (onClosedCase && tag != state_.PlayerSlot)));

    if (state_.ChoosingCase) {
        view_.HideCase(tag);
        view_.TakePlayerPicture(tag);
        state_.PlayerSlot = tag;
        state_.PlayerFaceSlot = tag;
        state_.ChoosingCase = false;
        view_.ShowPlayerCase();
        view_.HidePickPrompt();
        return;
    }

    // The player's own case has no partner to exchange with, so a click on it asks nothing here.
    if (state_.OpenedCount == ExchangeAt && !onPlayerCase) {
        Ask(Question::Exchange, tag);
        return;
    }
    AfterExchange(tag);
}

void Game::Answer(bool yes) {
    const Question question = std::exchange(state_.Pending, Question::None);
    const int tag = std::exchange(state_.PendingTag, 0);
    switch (question) {
    case Question::None: return;
    case Question::Exchange:
        if (yes) {
            std::swap(state_.CaseContents[state_.PlayerSlot], state_.CaseContents[tag]);
            state_.PlayerFaceSlot = tag;
            view_.TakePlayerPicture(tag);
        }
        AfterExchange(tag);
        return;
    case Question::Offer:
        if (yes) {
            FinishGame();
        } else {
            Open(tag);
        }
        return;
    case Question::Winnings: NewGame(); return;
    }
}

void Game::AfterExchange(int tag) {
    if (state_.OpenedCount >= ExchangeAt + 1) {
        FinishGame();
        return;
    }
    if (state_.OpenedCount > 0 && state_.OpenedCount % BankCallsEvery == 0) {
        Ask(Question::Offer, tag);
        return;
    }
    Open(tag);
}

void Game::Open(int tag) {
    if (tag == PlayerCaseTag) return;
    ++state_.OpenedCount;
    view_.HideCase(tag);
    view_.ShowPrizeLabel(tag, PrizeWords(state_.CaseContents[tag], texts_));
    view_.HideBoardEntry(state_.CaseContents[tag]);
    state_.OpenedPrizes[tag] = state_.CaseContents[tag];
    state_.CaseContents[tag] = 0;
}

// The state says what waits before the view hears of it, so that a view may answer at once.
void Game::Ask(Question question, int tag) {
    state_.Pending = question;
    state_.PendingTag = tag;
    AskPending();
}

void Game::AskPending() {
    using table::Text;
    switch (state_.Pending) {
    case Question::None: return;
    case Question::Exchange:
        view_.Ask(state_.Pending, texts_[Text::ExchangeQuestion], texts_[Text::ExchangeCaption]);
        return;
    case Question::Offer:
        view_.Ask(state_.Pending, texts_[Text::OfferPrefix] + BankOffer(state_, texts_),
                  texts_[Text::OfferCaption]);
        return;
    case Question::Winnings:
        view_.Ask(state_.Pending, texts_[Text::WinningsPrefix] + BankOffer(state_, texts_),
                  texts_[Text::WinningsCaption]);
        return;
    }
}

void Game::FinishGame() {
    Ask(Question::Winnings, 0);
}

std::string Game::Saved() const {
    return WriteGame(state_);
}

std::string Game::Resume(std::string_view saved) {
    GameReading reading = ReadGame(saved);
    if (!reading.state) return reading.fault;
    state_ = *reading.state;
    Show();
    return {};
}

// The whole board for the state as it is, drawn as dealing and the turns draw it.
void Game::Show() {
    if (state_.ChoosingCase) {
        view_.HidePlayerCase();
        view_.ShowPickPrompt();
    }
    OneBased<bool> inPlay{};
    for (int slot = 1; slot <= CaseCount; ++slot) {
        if (state_.CaseContents[slot] != 0) inPlay[state_.CaseContents[slot]] = true;
    }
    for (int slot = 1; slot <= CaseCount; ++slot) {
        const bool closed = state_.CaseContents[slot] != 0;
        if (closed && (state_.ChoosingCase || slot != state_.PlayerSlot)) {
            view_.ShowCase(slot);
        } else {
            view_.HideCase(slot);
        }
        view_.SetCaseTag(slot, slot);
        view_.PaintFaceNumber(slot, state_.Faces[slot]);
        if (closed) {
            view_.HidePrizeLabel(slot);
        } else {
            view_.ShowPrizeLabel(slot, PrizeWords(state_.OpenedPrizes[slot], texts_));
        }
    }
    for (int k = 1; k <= CaseCount; ++k) {
        if (inPlay[k]) {
            view_.ShowBoardEntry(k, PrizeWords(k, texts_));
        } else {
            view_.HideBoardEntry(k);
        }
    }
    if (!state_.ChoosingCase) {
        view_.TakePlayerPicture(state_.PlayerFaceSlot);
        view_.ShowPlayerCase();
        view_.HidePickPrompt();
    }
    AskPending();
}

}  // namespace valimbo
