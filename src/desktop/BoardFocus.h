// Keyboard play on the main window's board as Qt delivers it: Tab and Shift+Tab, the arrow keys, Home
// and End on a case or a prize, and the focus coming to a control, each handed to the presenter,
// which decides where the focus goes.
#pragma once

#include <QObject>
#include <vector>

#include "play/Presenter.h"

class QAbstractButton;
class QWidget;

namespace valimbo::ui {

class TImage;
class TLabel;

class BoardFocus : public QObject {
    Q_OBJECT

public:
    // pictures: the cases of slots 1..22, then the player's case. buttons: the window's buttons in
    // Tab order. entries: the prize board's entries 1..22.
    BoardFocus(QWidget& window, play::Presenter& presenter, std::vector<TImage*> pictures,
               std::vector<QAbstractButton*> buttons, std::vector<TLabel*> entries);

    // What Tab (next) or Shift+Tab does from the window's focus; false leaves it to Qt.
    bool TabFrom(bool next);
    // The presenter's name of a control of the board or a button; play::NoControl for any other.
    play::Control ControlOf(const QObject* object) const;
    QWidget& Widget(play::Control control) const;
    // The reason Qt is given for the presenter's next move of the focus.
    Qt::FocusReason Reason() const { return reason_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    play::Presenter& presenter_;
    std::vector<TImage*> pictures_;
    std::vector<QAbstractButton*> buttons_;
    std::vector<TLabel*> entries_;
    Qt::FocusReason reason_ = Qt::OtherFocusReason;
};

}  // namespace valimbo::ui
