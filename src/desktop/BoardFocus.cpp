#include "BoardFocus.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <optional>
#include <utility>

#include "platform/Picture.h"
#include "table/Checked.h"

namespace valimbo::ui {

BoardFocus::BoardFocus(QWidget& window, std::vector<TImage*> pictures, std::vector<QAbstractButton*> buttons)
    : QObject(&window), window_(window), pictures_(std::move(pictures)), buttons_(std::move(buttons)) {
    VALIMBO_CHECK(pictures_.size() == table::PlayerPicture + 1);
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

// The Tab stops are the buttons and then the board, round and round.
bool BoardFocus::TabFrom(bool next) {
    const int picture = IndexOf(window_.focusWidget());
    if (picture >= 0 && !Shown(picture)) {
        // Qt asks this of a focused widget being hidden. With nothing else shown on the board, the
        // focus waits for the board to settle.
        HandOn(picture);
        return true;
    }
    const int board = static_cast<int>(buttons_.size());
    int at = board;
    if (picture < 0) {
        at = -1;
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            if (buttons_[i] == window_.focusWidget()) at = static_cast<int>(i);
        }
        if (at < 0) return false;
    }
    const int stops = board + 1;
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    at = (at + (next ? 1 : stops - 1)) % stops;
    if (at != board) {
        buttons_[static_cast<std::size_t>(at)]->setFocus(reason);
        return true;
    }
    if (const int entry = table::BoardEntry(Now(), remembered_); entry >= 0) Focus(entry, reason);
    return true;
}

// Once a press has been handled the board is settled. A focused picture hidden while no other was
// shown (the player's case, as the deal after the final click begins) hands the focus on only now,
// to the nearest case of the new deal.
void BoardFocus::Settle() {
    const int picture = IndexOf(window_.focusWidget());
    if (picture >= 0 && !Shown(picture)) HandOn(picture);
}

bool BoardFocus::eventFilter(QObject* watched, QEvent* event) {
    const int index = IndexOf(watched);
    if (index < 0) return false;
    switch (event->type()) {
    case QEvent::FocusIn: remembered_ = index; break;
    case QEvent::Hide:
        // Hidden by the game, not with the window: the focus goes to the nearest picture still shown.
        if (window_.focusWidget() == watched && !Shown(index)) HandOn(index);
        break;
    case QEvent::KeyPress: {
        const auto* press = static_cast<QKeyEvent*>(event);
        if ((press->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) break;
        std::optional<table::BoardKey> key;
        switch (press->key()) {
        case Qt::Key_Left: key = table::BoardKey::Left; break;
        case Qt::Key_Right: key = table::BoardKey::Right; break;
        case Qt::Key_Up: key = table::BoardKey::Up; break;
        case Qt::Key_Down: key = table::BoardKey::Down; break;
        case Qt::Key_Home: key = table::BoardKey::Home; break;
        case Qt::Key_End: key = table::BoardKey::End; break;
        default: break;
        }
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
