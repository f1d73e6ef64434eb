#include "BoardFocus.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/Picture.h"

namespace valimbo::ui {

BoardFocus::BoardFocus(QWidget& window, std::vector<TImage*> pictures, int rowLength,
                       std::vector<QAbstractButton*> buttons)
    : QObject(&window),
      window_(window),
      pictures_(std::move(pictures)),
      rowLength_(rowLength),
      player_(static_cast<int>(pictures_.size()) - 1),
      buttons_(std::move(buttons)) {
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

// The 22 cases lie on one line, along the top row and round the corner down the right column. In the
// row Right goes on along that line and Left back; in the column Down goes on and Up back, so Right
// at the row's end and Up at the column's top turn the corner. The player's case lies inside the
// corner: Down from the row and Left from the column go to it, and from it Up goes to the row's case
// nearest above it and Right to the column's case nearest beside it. Home and End go to the first
// and the last shown picture, the player's case being last. Hidden pictures are passed over; a key
// that leads to none leaves the focus where it is (-1).
int BoardFocus::Step(int from, Key key) const {
    const auto scan = [this](int begin, int end, int step) {
        for (int i = begin; i != end; i += step) {
            if (Shown(i)) return i;
        }
        return -1;
    };
    // Of the shown pictures in [begin, end), the one whose centre is nearest the player's case's,
    // across (x) or down (y).
    const auto nearestTo = [this](int begin, int end, bool across) {
        const QPoint centre = pictures_[static_cast<std::size_t>(player_)]->geometry().center();
        int best = -1;
        int bestDistance = 0;
        for (int i = begin; i < end; ++i) {
            if (!Shown(i)) continue;
            const QPoint at = pictures_[static_cast<std::size_t>(i)]->geometry().center();
            const int distance = std::abs(across ? at.x() - centre.x() : at.y() - centre.y());
            if (best < 0 || distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        return best;
    };
    const int player = Shown(player_) ? player_ : -1;
    const bool inRow = from < rowLength_;
    const bool inColumn = !inRow && from < player_;
    switch (key) {
    case Key::Home: return scan(0, player_ + 1, 1);
    case Key::End: return scan(player_, -1, -1);
    case Key::Right:
        if (inRow) return scan(from + 1, player_, 1);
        return inColumn ? -1 : nearestTo(rowLength_, player_, false);
    case Key::Left:
        if (inRow) return scan(from - 1, -1, -1);
        return inColumn ? player : -1;
    case Key::Down:
        if (inColumn) return scan(from + 1, player_, 1);
        return inRow ? player : -1;
    case Key::Up:
        if (inColumn) return scan(from - 1, -1, -1);
        return inRow ? -1 : nearestTo(0, rowLength_, true);
    }
    return -1;
}

// The shown picture whose centre is nearest from's; of equally near ones, the first that follows
// from along the board's order, so that opening along the row carries the focus on.
int BoardFocus::NearestShown(int from) const {
    const int count = static_cast<int>(pictures_.size());
    const QPoint centre = pictures_[static_cast<std::size_t>(from)]->geometry().center();
    int best = -1;
    int bestDistance = 0;
    for (int step = 1; step < count; ++step) {
        const int i = (from + step) % count;
        if (!Shown(i)) continue;
        const QPoint offset = pictures_[static_cast<std::size_t>(i)]->geometry().center() - centre;
        const int distance = QPoint::dotProduct(offset, offset);
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// Where Tab enters the board: the picture that last had the focus there, else the first shown one.
int BoardFocus::BoardEntry() const {
    if (remembered_ >= 0 && Shown(remembered_)) return remembered_;
    for (int i = 0; i <= player_; ++i) {
        if (Shown(i)) return i;
    }
    return -1;
}

void BoardFocus::Focus(int index, Qt::FocusReason reason) {
    pictures_[static_cast<std::size_t>(index)]->setFocus(reason);
}

// A hidden picture's focus goes to the nearest shown one; with none shown, it stays until Settle.
void BoardFocus::HandOn(int hidden) {
    if (const int nearest = NearestShown(hidden); nearest >= 0) Focus(nearest, Qt::OtherFocusReason);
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
    if (const int entry = BoardEntry(); entry >= 0) Focus(entry, reason);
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
        std::optional<Key> key;
        switch (press->key()) {
        case Qt::Key_Left: key = Key::Left; break;
        case Qt::Key_Right: key = Key::Right; break;
        case Qt::Key_Up: key = Key::Up; break;
        case Qt::Key_Down: key = Key::Down; break;
        case Qt::Key_Home: key = Key::Home; break;
        case Qt::Key_End: key = Key::End; break;
        default: break;
        }
        if (!key) break;
        if (const int to = Step(index, *key); to >= 0 && to != index) Focus(to, Qt::OtherFocusReason);
        return true;
    }
    default: break;
    }
    return false;
}

}  // namespace valimbo::ui
