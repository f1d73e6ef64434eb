/*
 * Plays a test's scripted replies to message boxes and keeps a record of what they showed. Expect
 * queues the replies before the boxes open; the callback set up in the constructor then hands each
 * box to Answer, which records it, takes the front reply and carries it out. Afterwards the test
 * takes the records and compares them with those built by Question and Message.
 */
#include "support/BoxAnswerer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <utility>

namespace valimbo::test {

void PrintTo(const SeenBox& box, std::ostream* out) {
    *out << "{caption \"" << box.caption.toStdString() << "\", text \"" << box.text.toStdString()
         << "\", icon " << box.icon << ", buttons 0x" << std::hex << box.buttons.toInt() << ", default 0x"
         << box.defaultButton << std::dec << ", owner " << box.owner
         << (box.modal ? ", modal}" : ", modeless}");
}

// The expected record of a Yes/No box with Yes as default. The owner is compared by address, so it
// must be the very widget that is the box's parent.
SeenBox Question(const QWidget& owner, const QString& caption, const QString& text) {
    return {caption, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
            &owner,  true};
}

SeenBox Message(const QWidget& owner, const QString& caption, const QString& text) {
    return {caption, text, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok, &owner, true};
}

QString TextOf(Qt::Key key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return "\r";
    case Qt::Key_Escape: return "\x1b";
    case Qt::Key_Space: return " ";
    // Other keys carry no text, so a letter sent through Press arrives with an empty string.
    default: return {};
    }
}

// The callback keeps this, so the object must stay where it was built. answering_ is declared
// last, so the queue and the records exist before it and are destroyed after it.
BoxAnswerer::BoxAnswerer() : answering_([this](QMessageBox& box) { Answer(box); }) {}

void BoxAnswerer::Expect(Reply reply, std::function<void()> whileOpen) {
    replies_.push_back({reply, std::move(whileOpen)});
}

void BoxAnswerer::Expect(Qt::Key key) {
    // The Escape here only fills the field, as Answer looks at the key first. Key_unknown is the
    // mark for no key, so passing it would give a plain Escape.
    replies_.push_back({Reply::Escape, {}, key});
}

std::vector<SeenBox> BoxAnswerer::Take() {
    return std::exchange(seen_, {});
}

std::vector<QString> BoxAnswerer::TakeTexts() {
    std::vector<QString> texts;
    // Empties the same records as Take, so the boxes read here are not returned again by either
    // call.
    for (const SeenBox& box : Take()) texts.push_back(box.caption + ": " + box.text);
    return texts;
}

void BoxAnswerer::Press(QMessageBox& box, Qt::Key key) {
    QWidget* owner = box.parentWidget();
    // Only the press is sent to the box, and it has to close on that alone; a box without a parent
    // gets no release at all.
    QTest::simulateEvent(box.windowHandle(), true, key, Qt::NoModifier, TextOf(key), false);
    EXPECT_FALSE(box.isVisible()) << "the key left the box open";
    if (owner != nullptr)
        QTest::simulateEvent(owner->windowHandle(), false, key, Qt::NoModifier, TextOf(key), false);
}

void BoxAnswerer::Answer(QMessageBox& shown) {
    QMessageBox* box = &shown;
    QPushButton* defaultButton = box->defaultButton();
    // Recorded before any reply, while the box is still as it was shown.
    seen_.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                     defaultButton != nullptr ? box->standardButton(defaultButton) : QMessageBox::NoButton,
                     box->parentWidget(), box->isModal()});
    if (replies_.empty()) {
        ADD_FAILURE() << "unexpected message box: " << ::testing::PrintToString(seen_.back());
        QTest::keyClick(box, Qt::Key_Escape);
        return;
    }
    // The reply leaves the queue before whileOpen runs, so a box opened from whileOpen takes the
    // next reply and not this one again.
    const Pending pending = std::move(replies_.front());
    replies_.pop_front();
    if (pending.whileOpen) pending.whileOpen();
    if (pending.key != Qt::Key_unknown) return Press(*box, pending.key);
    // The scripted button must be on the box, since button() gives null for one that is not.
    switch (pending.reply) {
    case Reply::Yes: QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton); break;
    case Reply::No: QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton); break;
    case Reply::Ok: QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); break;
    case Reply::Enter: QTest::keyClick(box, Qt::Key_Return); break;
    case Reply::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
    }
}

}  // namespace valimbo::test
