/*
 * Drives the main window for the tests and reads its board back as a plain Board value. SetUp
 * shows the form and waits until it is active, the click and key helpers then act on its native
 * window, and SeenOn gives a Board to compare with Dealt or one written in the test. TearDown
 * fails a test that left a scripted reply unused.
 */
#include "support/FormFixture.h"

#include <ostream>

namespace valimbo::test {

void PrintTo(const Board& board, std::ostream* out) {
    *out << "{cases";
    for (int slot : board.cases) *out << ' ' << slot;
    *out << "; prize labels";
    for (const auto& [slot, caption] : board.prizeLabels) *out << ' ' << slot << '=' << caption.toStdString();
    *out << "; entries";
    for (int k : board.entries) *out << ' ' << k;
    *out << (board.playerCase ? "; player's case" : "") << (board.prompt ? "; prompt" : "") << '}';
}

Board Dealt() {
    Board board;
    for (int n = 1; n <= 22; ++n) {
        // Slots go in ascending order, as in SeenOn, because comparing two boards compares the
        // vectors in order.
        board.cases.push_back(n);
        board.entries.push_back(n);
    }
    board.prompt = true;
    return board;
}

Board SeenOn(const TForm1& form) {
    Board board;
    for (int n = 1; n <= 22; ++n) {
        // isVisibleTo asks whether the control would show if the form did, so the result does not
        // depend on the form being on the screen.
        if (CasePicture(form, n).isVisibleTo(&form)) board.cases.push_back(n);
        if (const ui::TLabel& label = PrizeLabel(form, n); label.isVisibleTo(&form)) {
            board.prizeLabels[n] = label.Caption();
        }
        if (BoardEntry(form, n).isVisibleTo(&form)) board.entries.push_back(n);
    }
    board.playerCase = PlayerCase(form).isVisibleTo(&form);
    board.prompt = PickPrompt(form).isVisibleTo(&form);
    return board;
}

QImage Grab(QWidget& widget) {
    // One fixed pixel format lets grabbed images be compared whatever format the grab had.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void FormFixture::SetUp() {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

void FormFixture::TearDown() {
    EXPECT_TRUE(boxes.AllReplied()) << "a message box that the test answers never came";
}

void FormFixture::ClickAt(const QPoint& inWindow) {
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, inWindow);
}

void FormFixture::Click(const QWidget& control) {
    // geometry() is in the parent's coordinates, so the control must be a direct child of the
    // form. One at (100, 40) of size 50 by 30 is clicked at (124, 54).
    ClickAt(control.geometry().center());
}

void FormFixture::Open(std::initializer_list<int> cases) {
    for (int slot : cases) Click(Image(slot));
}

void FormFixture::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

// Offscreen, nothing gives the main window the keyboard back when a box closes; a desktop does.
void FormFixture::WaitUntilActive() {
    form.activateWindow();
    // A failed ASSERT returns only from this function; the calling test runs on unless it checks
    // for the failure.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

}  // namespace valimbo::test
