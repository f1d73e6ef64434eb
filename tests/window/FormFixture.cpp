/*
 * Turns a window's board into a comparable value and drives the window with real mouse events.
 * SeenOn looks controls up by name and records the visible ones, Dealt builds the value expected
 * right after a deal, and tests compare the two. Open sends each slot through Click to ClickAt in
 * the order given, so after a deal its first slot is the pick and the rest are openings.
 */
#include "FormFixture.h"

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
        board.cases.push_back(n);
        board.entries.push_back(n);
    }
    board.prompt = true;
    return board;
}

Board SeenOn(const TForm1& form) {
    const auto shown = [&form](const QString& name) {
        // isVisibleTo ignores whether the form itself is shown, so a window that was never shown
        // can be read too.
        return ui::FindControl<QWidget>(form, name).isVisibleTo(&form);
    };
    Board board;
    for (int n = 1; n <= 22; ++n) {
        if (shown(ui::NumberedName("Image", n))) board.cases.push_back(n);
        // Captions of hidden labels are left out, so a stale one cannot make two boards differ.
        if (const auto& label = ui::FindControl<ui::TLabel>(form, ui::NumberedName("Label", n));
            label.isVisibleTo(&form)) {
            board.prizeLabels[n] = label.Caption();
        }
        if (shown(ui::NumberedName("q", n))) board.entries.push_back(n);
    }
    board.playerCase = shown("pl");
    board.prompt = shown("Label23");
    return board;
}

void FormFixture::SetUp() {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
}

void FormFixture::TearDown() {
    EXPECT_TRUE(boxes.AllReplied()) << "a message box that the test answers never came";
}

void FormFixture::ClickAt(const QPoint& inWindow) {
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, inWindow);
}

void FormFixture::Click(const QWidget& control) {
    // geometry() is in the parent's coordinates, which match the window's for a direct child of
    // the form.
    ClickAt(control.geometry().center());
}

void FormFixture::Open(std::initializer_list<int> cases) {
    for (int slot : cases) Click(Image(slot));
}

}  // namespace valimbo::test
