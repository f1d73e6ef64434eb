// The About window from the keyboard alone: it opens with the focus on "[X]", Tab walks "[X]" and the
// two links round, Enter or Space on a link opens it as a click does and leaves the window up, Enter
// or Space on "[X]" closes it, and so does Escape.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

class AboutKeys : public FormFixture {
protected:
    // Opens the About window from "About..." by Enter, plays script on it, and waits for it to close.
    void WhileAboutUp(const std::function<void(ui::TForm2&, const std::function<void(Qt::Key)>&)>& script) {
        WhileUp<ui::TForm2>([&] { Key(Qt::Key_Return); },
                            [&](ui::TForm2& about) {
                                // (qWaitForWindowActive would also be content with the main window, which it
                                // is transient for.)
                                ASSERT_TRUE(QTest::qWaitFor([&] { return about.isActiveWindow(); }));
                                QWindow* window = about.windowHandle();
                                script(about, [window](Qt::Key k) { QTest::keyClick(window, k); });
                            });
        WaitUntilActive();
        EXPECT_EQ(FocusName(), "Button2");
    }
};

TEST_F(AboutKeys, TabWalksItsStopsAndEnterOrSpaceActsOnThem) {
    UrlRecorder urls;
    Key(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), "Button2");
    WhileAboutUp([&](ui::TForm2& about, const std::function<void(Qt::Key)>& key) {
        EXPECT_EQ(FocusName(), "Label2") << "the first stop has the focus as it opens";
        QWindow* window = about.windowHandle();
        QWidget& mail = *about.findChild<QWidget*>("ZavriURLLabel2");
        const QImage unmarked = Look(mail);

        const std::pair<Qt::Key, const char*> walk[] = {
            {Qt::Key_Tab, "ZavriURLLabel1"},     {Qt::Key_Tab, "ZavriURLLabel2"},     {Qt::Key_Tab, "Label2"},
            {Qt::Key_Backtab, "ZavriURLLabel2"}, {Qt::Key_Backtab, "ZavriURLLabel1"},
        };
        for (const auto& [k, expected] : walk) {
            key(k);
            ASSERT_EQ(FocusName(), expected) << "after key " << k;
        }
        // Enter on the web link, then on the keypad's Enter: one opening each.
        key(Qt::Key_Return);
        key(Qt::Key_Enter);
        ASSERT_EQ(urls.opened.size(), 2u);
        EXPECT_EQ(urls.opened[0], QUrl(QString::fromUtf8(AuthorUrl)));
        EXPECT_EQ(urls.opened[1], urls.opened[0]);
        key(Qt::Key_Space);
        ASSERT_EQ(urls.opened.size(), 3u);

        // Enter on the mail link; held down, Space opens it once, on its release.
        key(Qt::Key_Tab);
        EXPECT_NE(Look(mail), unmarked) << "no focus mark";
        key(Qt::Key_Return);
        ASSERT_EQ(urls.opened.size(), 4u);
        EXPECT_EQ(urls.opened[3].toEncoded(), QByteArray("mailto:") + AuthorMail + "?Subject=%22Valimbo%22");
        QTest::simulateEvent(window, true, Qt::Key_Space, {}, " ", false);
        for (int repeat = 0; repeat < 3; ++repeat) {
            QTest::simulateEvent(window, false, Qt::Key_Space, {}, " ", true);
            QTest::simulateEvent(window, true, Qt::Key_Space, {}, " ", true);
        }
        EXPECT_EQ(urls.opened.size(), 4u) << "opened before Space was let go";
        QTest::simulateEvent(window, false, Qt::Key_Space, {}, " ", false);
        ASSERT_EQ(urls.opened.size(), 5u);
        EXPECT_EQ(urls.opened[4], urls.opened[3]);
        ASSERT_TRUE(about.isVisible()) << "a link closed it";

        key(Qt::Key_Tab);
        EXPECT_EQ(Look(mail), unmarked) << "the mark stayed";
        ASSERT_EQ(FocusName(), "Label2");
        key(Qt::Key_Return);
        EXPECT_FALSE(about.isVisible()) << "Enter on \"[X]\" left it up";
    });
    EXPECT_EQ(urls.opened.size(), 5u);
}

// Escape closes it wherever the focus is in it, and so does Space on "[X]"; the game is as it was.
TEST_F(AboutKeys, EscapeOrSpaceOnCloseClosesIt) {
    UrlRecorder urls;
    Key(Qt::Key_Tab);
    const std::string before = form.Saved();
    struct Case {
        const char* what;
        std::vector<Qt::Key> keys;
    };
    const Case cases[] = {
        {"Escape at once", {Qt::Key_Escape}},
        {"Escape on a link", {Qt::Key_Tab, Qt::Key_Escape}},
        {"Space on [X]", {Qt::Key_Space}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WhileAboutUp([&](ui::TForm2& about, const std::function<void(Qt::Key)>& key) {
            for (const Qt::Key k : c.keys) key(k);
            EXPECT_FALSE(about.isVisible());
        });
    }
    EXPECT_TRUE(urls.opened.empty());
    EXPECT_EQ(form.Saved(), before);
}

}  // namespace
}  // namespace valimbo::test
