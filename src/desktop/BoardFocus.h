// Keyboard play on the main window's board: the board is one Tab stop after the buttons, the arrow
// keys move among the shown case pictures by the table's way over the board, and a hidden focused
// picture hands the focus to its nearest shown neighbour, so that the focus never falls off the board.
#pragma once

#include <QObject>
#include <vector>

#include "table/BoardKeys.h"

class QAbstractButton;
class QWidget;

namespace valimbo::ui {

class TImage;

class BoardFocus : public QObject {
    Q_OBJECT

public:
    // pictures: the cases of slots 1..22, then the player's case. buttons: the window's buttons in
    // Tab order.
    BoardFocus(QWidget& window, std::vector<TImage*> pictures, std::vector<QAbstractButton*> buttons);

    // What Tab (next) or Shift+Tab does from the window's focus; false leaves it to Qt.
    bool TabFrom(bool next);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Shown(int index) const;
    int IndexOf(const QObject* object) const;
    table::BoardNow Now() const;
    void Focus(int index, Qt::FocusReason reason);
    void HandOn(int hidden);
    void Settle();

    QWidget& window_;
    std::vector<TImage*> pictures_;
    std::vector<QAbstractButton*> buttons_;
    int remembered_ = -1;  // the picture that last had the focus on the board
};

}  // namespace valimbo::ui
