// Keyboard play on the main window's board: the board is one Tab stop after the buttons, the arrow
// keys move among the shown case pictures, and a hidden focused picture hands the focus to its
// nearest shown neighbour, so that the focus never falls off the board.
#pragma once

#include <QObject>
#include <vector>

class QAbstractButton;
class QWidget;

namespace valimbo::ui {

class TImage;

class BoardFocus : public QObject {
    Q_OBJECT

public:
    // pictures: the cases in their order along the top row and down the right column, then the
    // player's case; rowLength of them form the top row. buttons: the window's buttons in Tab order.
    BoardFocus(QWidget& window, std::vector<TImage*> pictures, int rowLength,
               std::vector<QAbstractButton*> buttons);

    // What Tab (next) or Shift+Tab does from the window's focus; false leaves it to Qt.
    bool TabFrom(bool next);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Key { Left, Right, Up, Down, Home, End };

    bool Shown(int index) const;
    int IndexOf(const QObject* object) const;
    int Step(int from, Key key) const;
    int NearestShown(int from) const;
    int BoardEntry() const;
    void Focus(int index, Qt::FocusReason reason);
    void HandOn(int hidden);
    void Settle();

    QWidget& window_;
    std::vector<TImage*> pictures_;
    int rowLength_;
    int player_;  // the player's case: the last picture
    std::vector<QAbstractButton*> buttons_;
    int remembered_ = -1;  // the picture that last had the focus on the board
};

}  // namespace valimbo::ui
