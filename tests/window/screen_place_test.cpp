// Where the main window and the About window open on screens of several sizes, offscreen: at their
// designed places where the whole window fits, else moved just enough, the top-left corner first;
// and a place the player gave the main window is kept. Run once per screen configuration.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "Unit1.h"
#include "Unit2.h"
#include "core/Random.h"
#include "support/Language.h"
#include "support/MainWindowControls.h"
#include "support/ModalScript.h"

namespace valimbo::test {
namespace {

// Offscreen, the main window's frame is 581 x 580 (2 pixels around its client area), and the About
// window has none.
struct Places {
    QSize screen;
    QPoint main;          // the main window's frame as it opens
    QPoint about;         // the About window over it
    QPoint moved;         // where the player puts the main window, hanging off the bottom right
    QPoint aboutOfMoved;  // the About window over it then
};
const Places Screens[] = {
    {{1024, 768}, {254, 97}, {368, 311}, {924, 668}, {672, 616}},
    {{800, 600}, {219, 20}, {333, 234}, {700, 500}, {448, 448}},
    {{400, 300}, {0, 0}, {48, 148}, {300, 200}, {48, 148}},
};

const Places& ForThisScreen() {
    const QSize size = QGuiApplication::primaryScreen()->size();
    for (const Places& places : Screens) {
        if (places.screen == size) return places;
    }
    ADD_FAILURE() << "no places for a screen of " << size.width() << " x " << size.height();
    return Screens[0];
}

QPoint AboutPlaceOver(TForm1& form) {
    QPoint place;
    WhileUp<ui::TForm2>([&] { Button(form, 2).click(); },
                        [&](ui::TForm2& about) {
                            place = about.frameGeometry().topLeft();
                            about.Label2Click();
                        });
    return place;
}

TEST(OnScreen, WindowsOpenWhereTheWholeOfThemIsSeen) {
    const Places& places = ForThisScreen();
    TwisterRandom random(3);
    TForm1 form(random, Russian());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.frameGeometry(), QRect(places.main, QSize(581, 580)));
    EXPECT_EQ(AboutPlaceOver(form), places.about);
}

TEST(OnScreen, APlaceThePlayerChoseIsKeptAndTheAboutWindowComesOnTheScreen) {
    const Places& places = ForThisScreen();
    TwisterRandom random(3);
    TForm1 form(random, Russian());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.move(places.moved);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.windowHandle()->framePosition() == places.moved; }));
    // A round trip through the event loop, in which a refit would have come.
    QCoreApplication::processEvents();
    EXPECT_EQ(form.frameGeometry().topLeft(), places.moved);
    EXPECT_EQ(AboutPlaceOver(form), places.aboutOfMoved);
    EXPECT_EQ(form.frameGeometry().topLeft(), places.moved) << "the About window moved its owner";
}

}  // namespace
}  // namespace valimbo::test
