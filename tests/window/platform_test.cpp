// Our controls over Qt where the window depends on them: what counts as a click on a picture,
// lookup of controls by name, and the message boxes' language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <memory>

#include "platform/Label.h"
#include "platform/Lookup.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"
#include "platform/Translations.h"
#include "support/BoxAnswerer.h"
#include "support/GoldenQt.h"
#include "support/GoldenTexts.h"

namespace valimbo::test {
namespace {

// Drives picture controls, the lookup of controls and modal boxes through Qt, and checks what a
// user or caller would get back. The fixture puts one picture in a shown host window and counts
// its clicked signals; the click test sends mouse events to that window and compares the count
// with a table. The remaining tests build their own widgets. Those on language install a
// translator on the shared application object, so they must not leave it behind for later tests.
class PictureClicks : public ::testing::Test {
protected:
    void SetUp() override {
        host.resize(200, 200);
        image->move(50, 50);
        QImage bitmap(46, 32, QImage::Format_RGB32);
        bitmap.fill(Qt::gray);
        image->SetPicture(bitmap);
        image->show();
        QObject::connect(image, &ui::TImage::clicked, [this] { ++clicks; });
        host.show();
        // The click test needs the native window behind windowHandle(), so a host that never
        // appears fails here and the test body is skipped.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    QWidget host;
    // Owned by host through Qt's parent link. host must stay declared above it, since its address
    // is used in this initializer.
    ui::TImage* image = new ui::TImage(&host);
    int clicks = 0;
};

TEST_F(PictureClicks, CountPressAndReleaseOfTheLeftButtonOnThePicture) {
    struct Gesture {
        const char* name;
        std::function<void(QWindow*, QPoint inside, QPoint outside)> make;
        int clicks;
    };
    // A double-click holds two presses and two releases yet must count once, unlike two separate
    // clicks.
    const Gesture gestures[] = {
        {"click", [](QWindow* w, QPoint in, QPoint) { QTest::mouseClick(w, Qt::LeftButton, {}, in); }, 1},
        {"two clicks",
         [](QWindow* w, QPoint in, QPoint) {
             QTest::mouseClick(w, Qt::LeftButton, {}, in);
             QTest::mouseClick(w, Qt::LeftButton, {}, in);
         },
         2},
        {"double-click", [](QWindow* w, QPoint in, QPoint) { QTest::mouseDClick(w, Qt::LeftButton, {}, in); },
         1},
        {"right click", [](QWindow* w, QPoint in, QPoint) { QTest::mouseClick(w, Qt::RightButton, {}, in); },
         0},
        {"released outside",
         [](QWindow* w, QPoint in, QPoint out) {
             QTest::mousePress(w, Qt::LeftButton, {}, in);
             QTest::mouseRelease(w, Qt::LeftButton, {}, out);
         },
         0},
        {"pressed outside",
         [](QWindow* w, QPoint in, QPoint out) {
             QTest::mousePress(w, Qt::LeftButton, {}, out);
             QTest::mouseRelease(w, Qt::LeftButton, {}, in);
         },
         0},
    };
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        // The rows share one counter: without this reset "two clicks" would read 1 + 2 = 3.
        clicks = 0;
        // Both points are in host coordinates. The 46 x 32 bitmap placed at (50, 50) ends at (95,
        // 81), so (150, 150) misses it while staying inside the 200 x 200 host.
        gesture.make(host.windowHandle(), image->geometry().center(), QPoint(150, 150));
        EXPECT_EQ(clicks, gesture.clicks);
    }
}

// A failed lookup is a programming fault: it stops the program and says what was looked for.
TEST(FindControlDeathTest, StopsOnAMissingOrMistypedControl) {
    // Each death check then runs in a freshly started process that repeats this test up to the
    // check, instead of in a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QWidget owner;
    owner.setObjectName("Form1");
    auto* label = new ui::TLabel(&owner);
    // A label under the name asked for as a picture below: the name is found, but the type is
    // wrong.
    label->setObjectName("Image7");
    // A grandchild of owner. The last check expects it to be reported as missing, so lookup stops
    // at direct children.
    auto* nested = new ui::TImage(new QWidget(&owner));
    nested->setObjectName("Image8");

    EXPECT_EQ(&ui::FindControl<ui::TLabel>(owner, "Image7"), label);
    EXPECT_DEATH(ui::FindControl<ui::TImage>(owner, "Image7"),
                 "control Image7 of Form1 is not a valimbo::ui::TImage");
    EXPECT_DEATH(ui::FindControl<ui::TImage>(owner, "Image9"), "Form1 has no control named Image9");
    EXPECT_DEATH(ui::FindControl<ui::TImage>(owner, "Image8"), "Form1 has no control named Image8");
}

// The boxes' buttons speak the game's language, whatever Qt's translation says: here Qt's German one,
// which a German desktop would load, and Qt's Russian one in the German game.
TEST(MessageBoxes, SayYesNoAndOkInTheGamesLanguage) {
    for (const golden::Tongue& c : golden::Tongues) {
        QTranslator qt;
        ASSERT_TRUE(
            qt.load(QLocale(c.language == table::Language::German ? QLocale::Russian : QLocale::German),
                    "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&qt);
        const golden::Words& words = *c.words;
        const table::Texts texts(c.language);
        QWidget owner;
        BoxAnswerer boxes;
        QStringList buttons;
        const auto read = [&] {
            for (const QAbstractButton* button :
                 QApplication::activeModalWidget()->findChildren<QAbstractButton*>())
                buttons << button->text();
        };
        boxes.Expect(Reply::Yes, read);
        boxes.Expect(Reply::Ok, read);
        EXPECT_TRUE(
            ui::AskYesNo(owner, golden::Q(words.exchangeQuestion), golden::Q(words.exchangeCaption), texts));
        ui::Inform(owner, golden::Q(words.winningsPrefix), golden::Q(words.winningsCaption), texts);
        EXPECT_EQ(buttons, QStringList({golden::Q(words.yesButton), golden::Q(words.noButton),
                                        golden::Q(words.okButton)}))
            << c.name;
        EXPECT_TRUE(boxes.AllReplied());
        QCoreApplication::removeTranslator(&qt);
    }
}

// Qt's own translation follows the game's language too: the names a screen reader speaks for the
// kinds of controls are Russian in the Russian game, German in the German one.
TEST(QtTranslations, FollowTheGamesLanguage) {
    const std::unique_ptr<QTranslator> russian(ui::LoadQtTranslations(*qApp, table::Language::Russian));
    ASSERT_NE(russian, nullptr);
    EXPECT_EQ(QCoreApplication::translate("QSpiAccessibleBridge", "push button"),
              QString::fromUtf8("кнопка"));
    QCoreApplication::removeTranslator(russian.get());
    const std::unique_ptr<QTranslator> german(ui::LoadQtTranslations(*qApp, table::Language::German));
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(QCoreApplication::translate("QSpiAccessibleBridge", "push button"),
              QString::fromUtf8("Schaltfläche"));
}

}  // namespace
}  // namespace valimbo::test
