/*
 * Drives the main window with synthetic input and answers its message boxes from a queue of keys.
 * Expected keys must be queued before the input that brings up a box; each box takes the front
 * key, and TearDown fails the test if some are left over.
 */
#include "KeyboardFixture.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <utility>

namespace valimbo::test {

// simulateEvent sends just the text it is given, so it is worked out here; other keys get a null
// string.
QString TextOf(Qt::Key key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return "\r";
    case Qt::Key_Escape: return "\x1b";
    case Qt::Key_Space: return " ";
    default: return {};
    }
}

KeyAnswers::KeyAnswers(QWidget& window)
    : window_(window), script_([this](QMessageBox& box) { Answer(box); }) {}

std::vector<QString> KeyAnswers::Take() {
    return std::exchange(seen_, {});
}

void KeyAnswers::Answer(QMessageBox& box) {
    seen_.push_back(box.windowTitle() + ": " + box.text());
    if (keys_.empty()) {
        ADD_FAILURE() << "unexpected box: " << seen_.back().toStdString();
        return;
    }
    const Qt::Key key = keys_.front();
    // Popped before the key is sent, so a box that came up during the sending would take the next
    // key.
    keys_.pop_front();
    QTest::simulateEvent(box.windowHandle(), true, key, Qt::NoModifier, TextOf(key), false);
    EXPECT_FALSE(box.isVisible()) << "the key left the box open";
    QTest::simulateEvent(window_.windowHandle(), false, key, Qt::NoModifier, TextOf(key), false);
}

void KeyboardFixture::SetUp() {
    form.show();
    form.activateWindow();
    // A fatal failure here makes GoogleTest skip the test body.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

void KeyboardFixture::TearDown() {
    EXPECT_TRUE(boxes.AllUsed()) << "a box that the test answers never came";
}

void KeyboardFixture::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

void KeyboardFixture::Click(std::initializer_list<int> cases) {
    for (int slot : cases) {
        // geometry() is relative to the parent, so this relies on the parent's origin being the
        // window's.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                          CasePicture(form, slot).geometry().center());
    }
}

// Offscreen, nothing gives the main window the keyboard back when a box closes; a desktop does.
void KeyboardFixture::WaitUntilActive() {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

}  // namespace valimbo::test
