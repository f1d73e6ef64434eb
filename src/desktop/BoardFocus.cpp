#include "BoardFocus.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <optional>
#include <utility>

#include "platform/Label.h"
#include "platform/Picture.h"
#include "table/Checked.h"

namespace valimbo::ui {

namespace {

// An arrow, Home or End pressed alone.
std::optional<table::BoardKey> KeyOf(const QKeyEvent& press) {
    if ((press.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
    switch (press.key()) {
    case Qt::Key_Left: return table::BoardKey::Left;
    case Qt::Key_Right: return table::BoardKey::Right;
    case Qt::Key_Up: return table::BoardKey::Up;
    case Qt::Key_Down: return table::BoardKey::Down;
    case Qt::Key_Home: return table::BoardKey::Home;
    case Qt::Key_End: return table::BoardKey::End;
    default: return std::nullopt;
    }
}

}  // namespace

BoardFocus::BoardFocus(QWidget& window, std::vector<TImage*> pictures, std::vector<QAbstractButton*> buttons,
                       std::vector<TLabel*> entries)
    : QObject(&window),
      window_(window),
      pictures_(std::move(pictures)),
      buttons_(std::move(buttons)),
      entries_(std::move(entries)) {
    VALIMBO_CHECK(pictures_.size() == table::PlayerPicture + 1);
    VALIMBO_CHECK(entries_.size() == table::PlayerPicture);
    for (TLabel* entry : entries_) {
        entry->setFocusPolicy(Qt::TabFocus);
        entry->installEventFilter(this);
    }
    for (TImage* picture : pictures_) {
        // From the keyboard only: a click on a case leaves the focus where it was.
        picture->setFocusPolicy(Qt::TabFocus);
        picture->installEventFilter(this);
        connect(picture, &QAbstractButton::clicked, this, &BoardFocus::Settle);
    }
    for (QAbstractButton* button : buttons_)
        connect(button, &QAbstractButton::clicked, this, &BoardFocus::Settle);
    // The cases come first in the focus chain, and Qt would give the first of them the focus when the
    // window first becomes active; the first button is to have it.
    buttons_.front()->setFocus();
}

bool BoardFocus::Shown(int index) const {
    return pictures_[static_cast<std::size_t>(index)]->isVisibleTo(&window_);
}

int BoardFocus::IndexOf(const QObject* object) const {
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        if (pictures_[i] == object) return static_cast<int>(i);
    }
    return -1;
}

table::BoardNow BoardFocus::Now() const {
    const TImage& player = *pictures_[static_cast<std::size_t>(table::PlayerPicture)];
    return {.shown = [this](int index) { return Shown(index); },
            .playerStanding = player.height() > player.width()};
}

void BoardFocus::Focus(int index, Qt::FocusReason reason) {
    pictures_[static_cast<std::size_t>(index)]->setFocus(reason);
}

// A hidden picture's focus goes to the nearest shown one; with none shown, it stays until Settle.
void BoardFocus::HandOn(int hidden) {
    if (const int nearest = table::NearestShown(Now(), hidden); nearest >= 0)
        Focus(nearest, Qt::OtherFocusReason);
}

// The Tab stops are the buttons, the board and the prize board, round and round.
bool BoardFocus::TabFrom(bool next) {
    const int picture = IndexOf(window_.focusWidget());
    if (picture >= 0 && !Shown(picture)) {
        // Qt asks this of a focused widget being hidden. With nothing else shown on the board, the
        // focus waits for the board to settle.
        HandOn(picture);
        return true;
    }
    const int entry = EntryOf(window_.focusWidget());
    if (entry > 0 && !EntryShown(entry)) {
        EntryHidden(entry);
        return true;
    }
    const int board = static_cast<int>(buttons_.size());
    const int prizes = board + 1;
    int at = picture >= 0 ? board : entry > 0 ? prizes : -1;
    for (std::size_t i = 0; at < 0 && i < buttons_.size(); ++i) {
        if (buttons_[i] == window_.focusWidget()) at = static_cast<int>(i);
    }
    if (at < 0) return false;
    const int stops = prizes + 1;
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    at = (at + (next ? 1 : stops - 1)) % stops;
    if (at == board) {
        if (const int to = table::BoardEntry(Now(), remembered_); to >= 0) Focus(to, reason);
    } else if (at == prizes) {
        FocusEntry(
            EntryShown(rememberedEntry_) ? rememberedEntry_ : StepAmongEntries(0, table::BoardKey::Home),
            reason);
    } else {
        buttons_[static_cast<std::size_t>(at)]->setFocus(reason);
    }
    return true;
}

bool BoardFocus::EntryShown(int k) const {
    return k >= 1 && k <= static_cast<int>(entries_.size()) &&
           entries_[static_cast<std::size_t>(k - 1)]->isVisibleTo(&window_);
}

int BoardFocus::StepAmongEntries(int from, table::BoardKey key) const {
    return table::StepInPrizeList([this](int k) { return EntryShown(k); }, from, key);
}

// k 1..22; 0 leaves the focus where it is.
void BoardFocus::FocusEntry(int k, Qt::FocusReason reason) {
    if (k > 0) entries_[static_cast<std::size_t>(k - 1)]->setFocus(reason);
}

// 1..22, or 0 for an object that is no entry.
int BoardFocus::EntryOf(const QObject* object) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i] == object) return static_cast<int>(i) + 1;
    }
    return 0;
}

// A hidden entry's focus goes to the shown one after it, or else before it; one entry, the player's
// prize, is always shown.
void BoardFocus::EntryHidden(int k) {
    const int after = StepAmongEntries(k, table::BoardKey::Down);
    FocusEntry(after > 0 ? after : StepAmongEntries(k, table::BoardKey::Up), Qt::OtherFocusReason);
}

bool BoardFocus::EntryEvent(int k, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn: rememberedEntry_ = k; break;
    case QEvent::Hide:
        if (window_.focusWidget() == entries_[static_cast<std::size_t>(k - 1)] && !EntryShown(k))
            EntryHidden(k);
        break;
    case QEvent::KeyPress: {
        const std::optional<table::BoardKey> key = KeyOf(*static_cast<QKeyEvent*>(event));
        if (!key) break;
        if (const int to = StepAmongEntries(k, *key); to != k) FocusEntry(to, Qt::OtherFocusReason);
        return true;
    }
    default: break;
    }
    return false;
}

// Once a press has been handled the board is settled. A focused picture hidden while no other was
// shown (the player's case, as the deal after the final click begins) hands the focus on only now,
// to the nearest case of the new deal.
void BoardFocus::Settle() {
    const int picture = IndexOf(window_.focusWidget());
    if (picture >= 0 && !Shown(picture)) HandOn(picture);
}

bool BoardFocus::eventFilter(QObject* watched, QEvent* event) {
    if (const int k = EntryOf(watched); k > 0) return EntryEvent(k, event);
    const int index = IndexOf(watched);
    if (index < 0) return false;
    switch (event->type()) {
    case QEvent::FocusIn: remembered_ = index; break;
    case QEvent::Hide:
        // Hidden by the game, not with the window: the focus goes to the nearest picture still shown.
        if (window_.focusWidget() == watched && !Shown(index)) HandOn(index);
        break;
    case QEvent::KeyPress: {
        const std::optional<table::BoardKey> key = KeyOf(*static_cast<QKeyEvent*>(event));
        if (!key) break;
        if (const int to = table::StepOnBoard(Now(), index, *key); to >= 0 && to != index)
            Focus(to, Qt::OtherFocusReason);
        return true;
    }
    default: break;
    }
    return false;
}

}  // namespace valimbo::ui
