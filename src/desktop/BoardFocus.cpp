#include "BoardFocus.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <optional>
#include <utility>

#include "platform/Label.h"
#include "platform/Picture.h"
#include "table/BoardKeys.h"
#include "table/Checked.h"

namespace valimbo::ui {

namespace {

// An arrow, Home or End pressed alone.
std::optional<play::Navigation> KeyOf(const QKeyEvent& press) {
    if ((press.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
    switch (press.key()) {
    case Qt::Key_Left: return play::Navigation::Left;
    case Qt::Key_Right: return play::Navigation::Right;
    case Qt::Key_Up: return play::Navigation::Up;
    case Qt::Key_Down: return play::Navigation::Down;
    case Qt::Key_Home: return play::Navigation::Home;
    case Qt::Key_End: return play::Navigation::End;
    default: return std::nullopt;
    }
}

}  // namespace

BoardFocus::BoardFocus(QWidget& window, play::Presenter& presenter, std::vector<TImage*> pictures,
                       std::vector<QAbstractButton*> buttons, std::vector<TLabel*> entries)
    : QObject(&window),
      window_(window),
      presenter_(presenter),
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
    }
    for (QAbstractButton* button : buttons_) button->installEventFilter(this);
}

play::Control BoardFocus::ControlOf(const QObject* object) const {
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        if (pictures_[i] == object) return play::Picture(static_cast<int>(i));
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i] == object) return play::Entry(static_cast<int>(i) + 1);
    }
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i] == object) return play::Button(static_cast<int>(i));
    }
    return play::NoControl;
}

QWidget& BoardFocus::Widget(play::Control control) const {
    using Kind = play::Control::Kind;
    VALIMBO_CHECK(control.kind == Kind::Picture || control.kind == Kind::Entry ||
                  control.kind == Kind::Button);
    if (control.kind == Kind::Picture) return *pictures_.at(static_cast<std::size_t>(control.index));
    if (control.kind == Kind::Entry) return *entries_.at(static_cast<std::size_t>(control.index - 1));
    return *buttons_.at(static_cast<std::size_t>(control.index));
}

bool BoardFocus::TabFrom(bool next) {
    QWidget* focused = window_.focusWidget();
    const play::Control from = ControlOf(focused);
    if (from == play::NoControl) return false;
    // Qt asks this of a focused widget being hidden: the presenter hands the focus on itself.
    if (from.kind != play::Control::Kind::Button && !focused->isVisibleTo(&window_)) return true;
    reason_ = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    presenter_.Navigate(from, next ? play::Navigation::Tab : play::Navigation::Backtab);
    reason_ = Qt::OtherFocusReason;
    return true;
}

bool BoardFocus::eventFilter(QObject* watched, QEvent* event) {
    const play::Control control = ControlOf(watched);
    if (control == play::NoControl) return false;
    switch (event->type()) {
    case QEvent::FocusIn: presenter_.FocusedOn(control); break;
    case QEvent::KeyPress: {
        if (control.kind == play::Control::Kind::Button) break;
        const std::optional<play::Navigation> key = KeyOf(*static_cast<QKeyEvent*>(event));
        if (!key) break;
        presenter_.Navigate(control, *key);
        return true;
    }
    default: break;
    }
    return false;
}

}  // namespace valimbo::ui
