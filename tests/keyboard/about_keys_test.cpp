// The About window from the keyboard: it opens with no control acting on a key, Tab walks "[X]" and
// the two links round, Space on a link opens it as a click does and Space on "[X]" closes the window;
// Escape and Enter still do nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <string>
#include <utility>

#include "AppInfo.h"
#include "Unit2.h"
#include "support/FormFixture.h"
#include "support/UrlRecorder.h"

namespace valimbo::test {
namespace {

std::string FocusName() {
    const QWidget* focused = QApplication::focusWidget();
    return focused == nullptr ? "(none)" : focused->objectName().toStdString();
}

QImage Look(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class AboutKeys : public FormFixture {};

TEST_F(AboutKeys, TabWalksItsLinksAndCloseMarkAndSpaceActsOnThem) {
    UrlRecorder urls;
    Key(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), "Button2");
    WhileUp<ui::TForm2>(
        [&] { Key(Qt::Key_Return); },
        [&](ui::TForm2& about) {
            // (qWaitForWindowActive would also be content with the main window, which it is transient for.)
            ASSERT_TRUE(QTest::qWaitFor([&] { return about.isActiveWindow(); }));
            QWindow* window = about.windowHandle();
            const auto key = [window](Qt::Key k) { QTest::keyClick(window, k); };
            EXPECT_EQ(FocusName(), "Form2") << "the window itself, so that no key acts";
            for (const Qt::Key k : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
                key(k);
                ASSERT_TRUE(about.isVisible()) << "closed by the key " << k;
            }
            QWidget& mail = *about.findChild<QWidget*>("ZavriURLLabel2");
            const QImage unmarked = Look(mail);

            const std::pair<Qt::Key, const char*> walk[] = {
                {Qt::Key_Tab, "Label2"},
                {Qt::Key_Tab, "ZavriURLLabel1"},
                {Qt::Key_Tab, "ZavriURLLabel2"},
                {Qt::Key_Tab, "Label2"},
                {Qt::Key_Backtab, "ZavriURLLabel2"},
                {Qt::Key_Backtab, "ZavriURLLabel1"},
            };
            for (const auto& [k, expected] : walk) {
                key(k);
                ASSERT_EQ(FocusName(), expected) << "after key " << k;
            }
            for (const Qt::Key k : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) key(k);
            EXPECT_TRUE(urls.opened.empty()) << "only Space opens a link";
            key(Qt::Key_Space);
            ASSERT_EQ(urls.opened.size(), 1u);
            EXPECT_EQ(urls.opened[0], QUrl(QString::fromUtf8(AuthorUrl)));

            // Held down, Space opens the mail link once, on its release.
            key(Qt::Key_Tab);
            EXPECT_NE(Look(mail), unmarked) << "no focus mark";
            QTest::simulateEvent(window, true, Qt::Key_Space, {}, " ", false);
            for (int repeat = 0; repeat < 3; ++repeat) {
                QTest::simulateEvent(window, false, Qt::Key_Space, {}, " ", true);
                QTest::simulateEvent(window, true, Qt::Key_Space, {}, " ", true);
            }
            EXPECT_EQ(urls.opened.size(), 1u) << "opened before Space was let go";
            QTest::simulateEvent(window, false, Qt::Key_Space, {}, " ", false);
            ASSERT_EQ(urls.opened.size(), 2u);
            EXPECT_EQ(urls.opened[1].toEncoded(),
                      QByteArray("mailto:") + AuthorMail + "?Subject=%22Valimbo%22");
            ASSERT_TRUE(about.isVisible()) << "a link closed it";

            key(Qt::Key_Tab);
            EXPECT_EQ(Look(mail), unmarked) << "the mark stayed";
            ASSERT_EQ(FocusName(), "Label2");
            key(Qt::Key_Space);
            EXPECT_FALSE(about.isVisible());
        });
    WaitUntilActive();
    EXPECT_EQ(FocusName(), "Button2");
    EXPECT_EQ(urls.opened.size(), 2u);
}

}  // namespace
}  // namespace valimbo::test
