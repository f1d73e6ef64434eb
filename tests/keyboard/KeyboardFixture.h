// The real main window, dealt a known game and made active, played from the keyboard: keys go in
// through the window as the window system delivers them, and message boxes are answered by keys.
#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <deque>
#include <initializer_list>
#include <vector>

#include "Unit1.h"
#include "support/Deals.h"
#include "support/Language.h"
#include "support/MainWindowControls.h"
#include "support/ModalScript.h"
#include "support/ScriptedRandom.h"

namespace valimbo::test {

// Answers each message box by a key: the press goes to the box, which closes on it, and the release,
// as on a real desktop, to the window under it.
class KeyAnswers {
public:
    explicit KeyAnswers(QWidget& window);

    void Expect(Qt::Key key) { keys_.push_back(key); }
    // "caption: text" of each box since the last call.
    std::vector<QString> Take();
    bool AllUsed() const { return keys_.empty(); }

private:
    void Answer(QMessageBox& box);

    QWidget& window_;
    std::deque<Qt::Key> keys_;
    std::vector<QString> seen_;
    OnEachModal<QMessageBox> script_;
};

// The text a key types, as the window system sends it with the key.
QString TextOf(Qt::Key key);

class KeyboardFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Slot 1..22, or 0 for the player's case.
    ui::TImage& Picture(int place) const { return place == 0 ? PlayerCase(form) : CasePicture(form, place); }

    // A press and release, as the window system delivers them to the main window.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // From "New game" Shift+Tab reaches the board past the prize board, the stop before "New game".
    void BacktabToBoard() {
        Key(Qt::Key_Backtab);
        Key(Qt::Key_Backtab);
    }
    // Mouse clicks on the middle of the cases; the first of a deal picks.
    void Click(std::initializer_list<int> cases);
    // Once a box has closed, the main window takes the keyboard back.
    void WaitUntilActive();

    // Every deal is the plain one (slot n holds prize n and shows face 23 - n).
    ReplayedRandom random{DrawsFor(Plain)};
    TForm1 form{random, valimbo::test::Russian()};
    KeyAnswers boxes{form};
};

}  // namespace valimbo::test
