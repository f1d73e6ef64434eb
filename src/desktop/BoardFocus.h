// Keyboard play on the main window's board: the board is one Tab stop after the buttons and the prize
// board one after it, the arrow keys move among the shown case pictures, or the shown prizes, by the
// table's ways, and a hidden focused picture or prize hands the focus to its nearest shown neighbour,
// so that the focus never falls off the board.
#pragma once

#include <QObject>
#include <vector>

#include "table/BoardKeys.h"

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
    BoardFocus(QWidget& window, std::vector<TImage*> pictures, std::vector<QAbstractButton*> buttons,
               std::vector<TLabel*> entries);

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
    bool EntryShown(int k) const;
    int StepAmongEntries(int from, table::BoardKey key) const;
    void FocusEntry(int k, Qt::FocusReason reason);
    int EntryOf(const QObject* object) const;
    void EntryHidden(int k);
    bool EntryEvent(int k, QEvent* event);

    QWidget& window_;
    std::vector<TImage*> pictures_;
    std::vector<QAbstractButton*> buttons_;
    std::vector<TLabel*> entries_;
    int remembered_ = -1;      // the picture that last had the focus on the board
    int rememberedEntry_ = 0;  // the prize that last had the focus, 1..22
};

}  // namespace valimbo::ui
