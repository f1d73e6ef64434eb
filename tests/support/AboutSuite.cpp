#include "support/AboutSuite.h"

#include <QApplication>
#include <QByteArray>
#include <QPointer>
#include <QTest>
#include <QUrl>

#include "AppInfo.h"
#include "Unit2.h"
#include "platform/Lookup.h"
#include "platform/Panel.h"
#include "support/ModalScript.h"
#include "support/UrlRecorder.h"

namespace valimbo::test {

std::string OwnerName(const ::testing::TestParamInfo<AboutOwnerKind>& info) {
    return info.param.name;
}

void PrintTo(const AboutOwnerKind& kind, std::ostream* out) {
    *out << kind.name;
}

void ClickIn(ui::TForm2& about, const char* name) {
    const QWidget& control = ui::FindControl<QWidget>(ui::FindControl<ui::TPanel>(about, "Panel1"), name);
    QTest::mouseClick(about.windowHandle(), Qt::LeftButton, {}, control.mapTo(&about, QPoint(4, 4)));
}

namespace {

qsizetype AboutWindowsOf(const QWidget& owner) {
    return owner.findChildren<ui::TForm2*>().size();
}

// Keys that are none of its own go to the About window as the window system delivers them and straight
// to the window, and it stays. Each link hands its address to the desktop once and the window stays.
TEST_P(AboutOverItsOwner, OtherKeysAndLinksLeaveItOpenAndXClosesIt) {
    const UrlRecorder recorder;
    QPointer<ui::TForm2> shown;
    WhileUp<ui::TForm2>([&] { owner->Open(); },
                        [&](ui::TForm2& about) {
                            shown = &about;
                            for (const Qt::Key key : {Qt::Key_A, Qt::Key_Left, Qt::Key_Down, Qt::Key_F2}) {
                                QTest::keyClick(about.windowHandle(), key);
                                QTest::keyClick(&about, key);
                                ASSERT_TRUE(shown && about.isVisible()) << "closed by the key " << key;
                            }
                            ClickIn(about, "ZavriURLLabel1");
                            ClickIn(about, "ZavriURLLabel2");
                            ASSERT_TRUE(shown && about.isVisible()) << "closed by a link";
                            EXPECT_EQ(QApplication::activeModalWidget(), &about);
                            ClickIn(about, "Label2");
                        });

    EXPECT_TRUE(shown.isNull()) << "the About window outlived its showing";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_EQ(recorder.opened.size(), 2u);
    // What the desktop's opener receives as its one argument, and what it reads from it.
    const QUrl& web = recorder.opened[0];
    EXPECT_EQ(web, QUrl(QString::fromUtf8(AuthorUrl)));
    EXPECT_EQ(web.toEncoded(), QByteArray(AuthorUrl));
    const QUrl& mail = recorder.opened[1];
    EXPECT_EQ(mail.toEncoded(), QByteArray("mailto:") + AuthorMail + "?Subject=%22Valimbo%22");
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), QString::fromUtf8(AuthorMail));
    EXPECT_EQ(mail.query(), "Subject=\"Valimbo\"");
    owner->ExpectUnchanged();
}

// While it is up the owner takes no click; each opening makes a window of its own, the owner's only
// one, destroyed before the next.
TEST_P(AboutOverItsOwner, EachOpeningIsANewWindowAloneOverItsBlockedOwner) {
    int destroyed = 0;
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        WhileUp<ui::TForm2>([&] { owner->Open(); },
                            [&](ui::TForm2& about) {
                                EXPECT_EQ(about.parentWidget(), &owner->Window());
                                EXPECT_TRUE(about.isModal());
                                QObject::connect(&about, &QObject::destroyed, [&] { ++destroyed; });
                                owner->ClickBehind();
                                EXPECT_EQ(AboutWindowsOf(owner->Window()), 1) << "one About window at a time";
                                EXPECT_EQ(QApplication::activeModalWidget(), &about);
                                EXPECT_TRUE(about.isVisible());
                                ClickIn(about, "Label2");
                            });
        EXPECT_EQ(destroyed, opening);
        EXPECT_EQ(AboutWindowsOf(owner->Window()), 0);
    }
    owner->ExpectUnchanged();
    owner->ExpectFreeAgain();
}

}  // namespace
}  // namespace valimbo::test
