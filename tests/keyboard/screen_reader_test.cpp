// What a screen reader is told while the game is played from the keyboard: the main window is a
// window named by its caption, the focused case is a button named by its number, the player's case
// is told apart, and hidden pictures are not showing.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QString>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Unit2.h"
#include "core/Prizes.h"
#include "support/FormFixture.h"
#include "support/GoldenQt.h"
#include "support/Language.h"

namespace valimbo::test {
namespace {

QAccessibleInterface& Accessible(QObject& object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&object);
    if (iface == nullptr) throw std::logic_error("no accessible interface");
    return *iface;
}

using ScreenReader = FormFixture;

TEST_F(ScreenReader, TheMainWindowIsAWindowNamedByItsCaption) {
    QAccessibleInterface& window = Accessible(form);
    EXPECT_EQ(window.role(), QAccessible::Window);
    EXPECT_EQ(window.text(QAccessible::Name), golden::Q(golden::Caption()));
    EXPECT_TRUE(window.state().active);
}

// Each move takes the focus to a button named by the case's painted number, as a screen reader reads
// it (the focus event itself is Qt's, sent with every focus move, and read on the accessibility bus
// by the end-to-end test); the player's case says whose it is.
TEST_F(ScreenReader, EachMoveFocusesACaseNamedByItsNumber) {
    const auto focused = [this] {
        std::vector<QObject*> found;
        for (int place = 0; place <= CaseCount; ++place) {
            if (Accessible(Picture(place)).state().focused) found.push_back(&Picture(place));
        }
        return found;
    };
    const std::pair<Qt::Key, int> moves[] = {
        {Qt::Key_Backtab, 1}, {Qt::Key_Right, 2}, {Qt::Key_Space, 3}, {Qt::Key_Down, 0}};
    for (const auto& [key, place] : moves) {
        Key(key);  // Space picks case 2, and the focus goes on to case 3
        EXPECT_EQ(focused(), std::vector<QObject*>{&Picture(place)}) << "after key " << key;
    }

    QAccessibleInterface& third = Accessible(CasePicture(form, 3));
    EXPECT_EQ(third.role(), QAccessible::Button);
    EXPECT_EQ(third.text(QAccessible::Name), "20");  // slot n shows 23 - n
    EXPECT_TRUE(third.text(QAccessible::Description).isEmpty());
    EXPECT_TRUE(third.state().focusable);

    QAccessibleInterface& own = Accessible(PlayerCase(form));
    EXPECT_EQ(own.role(), QAccessible::Button);
    EXPECT_EQ(own.text(QAccessible::Name), "21") << "the picked case's number goes with it";
    EXPECT_EQ(own.text(QAccessible::Description), golden::Q(golden::Russian.playerCaseDescription));
}

// An opened case is read as its prize in its place; the case and the prize's board entry are gone.
TEST_F(ScreenReader, HiddenPicturesAndEntriesAreNotShowing) {
    Open({1, 9});
    EXPECT_TRUE(Accessible(CasePicture(form, 1)).state().invisible);
    EXPECT_TRUE(Accessible(CasePicture(form, 9)).state().invisible);
    EXPECT_FALSE(Accessible(CasePicture(form, 10)).state().invisible);
    QAccessibleInterface& prize = Accessible(PrizeLabel(9));
    EXPECT_FALSE(prize.state().invisible);
    EXPECT_EQ(prize.text(QAccessible::Name), golden::Q(golden::Prize(9)));
    EXPECT_TRUE(Accessible(BoardEntry(form, 9)).state().invisible);
    EXPECT_FALSE(Accessible(BoardEntry(form, 8)).state().invisible);
    EXPECT_FALSE(Accessible(BoardEntry(form, 8)).state().focusable) << "the board's texts take no focus";
}

// The About window's keyboard stops are a button and two links, each focusable; its texts are not.
TEST_F(ScreenReader, TheAboutWindowsStopsAreAButtonAndTwoLinks) {
    ui::TForm2 about(&form, valimbo::test::Russian());
    about.show();
    const auto control = [&about](const char* name) -> QAccessibleInterface& {
        return Accessible(*about.findChild<QWidget*>(name));
    };
    EXPECT_EQ(control("Label2").role(), QAccessible::Button);
    EXPECT_EQ(control("Label2").text(QAccessible::Name), golden::Q(golden::Russian.aboutClose));
    for (const char* link : {"ZavriURLLabel1", "ZavriURLLabel2"})
        EXPECT_EQ(control(link).role(), QAccessible::Link);
    for (const char* stop : {"Label2", "ZavriURLLabel1", "ZavriURLLabel2"}) {
        EXPECT_TRUE(control(stop).state().focusable) << stop;
    }
    for (const char* text : {"Label1", "Label3", "Label4", "Label5"}) {
        EXPECT_EQ(control(text).role(), QAccessible::StaticText) << text;
        EXPECT_FALSE(control(text).state().focusable) << text;
    }
    about.close();
}

}  // namespace
}  // namespace valimbo::test
