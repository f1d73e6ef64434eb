// The main window played from the keyboard: the Tab stops, the arrow keys on the board, Space and
// Enter as one click, where the focus goes when its case is hidden, the mouse leaving the focus alone
// and the focus mark.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/GameState.h"
#include "core/Prizes.h"
#include "support/FormFixture.h"
#include "support/GoldenQt.h"
#include "support/Language.h"

namespace valimbo::test {
namespace {

// Which control has the keyboard, by name.
std::string Name(const QWidget* widget) {
    return widget == nullptr ? "(none)" : widget->objectName().toStdString();
}

std::string PlaceName(int place) {
    return place == 0 ? "pl" : "Image" + std::to_string(place);
}

class Keys : public FormFixture {};

TEST_F(Keys, TabWalksTheButtonsAndThenTheBoardAndThePrizesAsOneStopEach) {
    EXPECT_EQ(Name(QApplication::focusWidget()), "Button1") << "when the window first becomes active";
    const std::pair<Qt::Key, const char*> walk[] = {
        {Qt::Key_Tab, "Button2"},
        {Qt::Key_Tab, "Button3"},
        {Qt::Key_Tab, "Image1"},
        {Qt::Key_Tab, "q1"},
        {Qt::Key_Tab, "Button1"},
        {Qt::Key_Backtab, "q1"},
        {Qt::Key_Backtab, "Image1"},
        {Qt::Key_Backtab, "Button3"},
        {Qt::Key_Backtab, "Button2"},
        {Qt::Key_Backtab, "Button1"},
        {Qt::Key_Backtab, "q1"},
        {Qt::Key_Backtab, "Image1"},
        // The board is entered where the focus last was on it.
        {Qt::Key_Right, "Image2"},
        {Qt::Key_End, "Image22"},
        {Qt::Key_Tab, "q1"},
        {Qt::Key_Tab, "Button1"},
        {Qt::Key_Tab, "Button2"},
        {Qt::Key_Backtab, "Button1"},
        {Qt::Key_Backtab, "q1"},
        {Qt::Key_Backtab, "Image22"},
    };
    for (const auto& [key, expected] : walk) {
        Key(key);
        ASSERT_EQ(Name(QApplication::focusWidget()), expected) << "after key " << key;
    }
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Name(QApplication::focusWidget()), "Button3") << "Shift+Tab is Backtab";

    // Where it was is gone: the board is entered at its first shown case.
    Open({22, 1});
    Key(Qt::Key_Tab);
    EXPECT_EQ(Name(QApplication::focusWidget()), "Image2");
}

struct Move {
    const char* name;
    std::vector<int> clicks;  // by the mouse before the move: a pick, then openings
    int from;                 // 1..22, or 0 for the player's case
    Qt::Key key;
    int to;
};

class ArrowMoves : public FormFixture, public ::testing::WithParamInterface<Move> {};

TEST_P(ArrowMoves, GoAmongTheShownPictures) {
    const Move& move = GetParam();
    for (int slot : move.clicks) Open({slot});
    Picture(move.from).setFocus(Qt::TabFocusReason);
    ASSERT_EQ(Name(QApplication::focusWidget()), PlaceName(move.from));
    Key(move.key);
    EXPECT_EQ(Name(QApplication::focusWidget()), PlaceName(move.to));
}

// Each key once, from and to a case and the player's case: that the window's keys reach the presenter
// and its focus the widget. Where each key leads is the presenter's table (tests/play).
INSTANTIATE_TEST_SUITE_P(Board, ArrowMoves,
                         ::testing::Values(Move{"RightAlongTheRow", {}, 1, Qt::Key_Right, 2},
                                           Move{"LeftAtTheRowsStartStays", {}, 1, Qt::Key_Left, 1},
                                           Move{"DownFromTheRowToThePlayersCase", {1}, 5, Qt::Key_Down, 0},
                                           Move{
                                               "UpFromThePlayersCaseToTheCaseAboveIt", {1}, 0, Qt::Key_Up, 6},
                                           Move{"HomeToTheFirstShownCase", {1}, 9, Qt::Key_Home, 2},
                                           Move{"EndToThePlayersCase", {1}, 9, Qt::Key_End, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class ActingKey : public FormFixture, public ::testing::WithParamInterface<Qt::Key> {};

// Each press picks or opens the focused case, and the focus goes on to the nearest case still shown.
// The bank's question comes as it does for a click, and the key that answers it lets go over the
// focused case without opening it.
TEST_P(ActingKey, PicksOpensAndBringsTheBanksQuestion) {
    const Qt::Key key = GetParam();
    BacktabToBoard();
    ASSERT_EQ(Name(QApplication::focusWidget()), "Image1");

    Key(key);
    EXPECT_FALSE(CasePicture(form, 1).isVisible());
    EXPECT_TRUE(PlayerCase(form).isVisible());
    EXPECT_FALSE(form.State().ChoosingCase);
    EXPECT_EQ(Name(QApplication::focusWidget()), "Image2");
    for (int slot : {2, 3, 4}) {
        Key(key);
        EXPECT_TRUE(PrizeLabel(slot).isVisible()) << slot;
        EXPECT_EQ(Name(QApplication::focusWidget()), PlaceName(slot + 1));
    }
    EXPECT_EQ(form.State().OpenedCount, 3);

    // Worked out by hand: the 19 prizes left (all but the brush, 1 and 5) add up to 5959106, over 55.
    const QString offer = "108347";
    boxes.Expect(Qt::Key_Escape);
    Key(key);
    EXPECT_EQ(boxes.TakeTexts(), std::vector<QString>{golden::Q(golden::Russian.offerCaption) + ": " +
                                                      golden::Q(golden::Russian.offerPrefix) + offer});
    WaitUntilActive();
    EXPECT_TRUE(PrizeLabel(5).isVisible()) << "declined, the case is opened";
    EXPECT_EQ(form.State().OpenedCount, 4);
    EXPECT_EQ(Name(QApplication::focusWidget()), "Image6");

    // At 6 open cases the question comes again; Return takes the offer, and its release over the new
    // deal's case opens nothing.
    Key(key);
    Key(key);
    boxes.Expect(Qt::Key_Return);
    boxes.Expect(Qt::Key_Return);
    Key(key);
    ASSERT_EQ(boxes.TakeTexts().size(), 2u) << "the question and the winnings";
    WaitUntilActive();
    EXPECT_TRUE(form.State().ChoosingCase);
    EXPECT_EQ(Name(QApplication::focusWidget()), "Image8") << "the case that asked, shown again by the deal";
    EXPECT_TRUE(CasePicture(form, 8).isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, ActingKey, ::testing::Values(Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter),
                         [](const auto& info) {
                             return std::string(info.param == Qt::Key_Space    ? "Space"
                                                : info.param == Qt::Key_Return ? "Return"
                                                                               : "Enter");
                         });

// A held key repeats its presses (X sends a release and a press for each), but it is one click.
TEST_P(ActingKey, HeldDownActsOnce) {
    const Qt::Key key = GetParam();
    const QString text = TextOf(key);
    BacktabToBoard();
    QWindow* window = form.windowHandle();
    QTest::simulateEvent(window, true, key, Qt::NoModifier, text, false);
    for (int repeat = 0; repeat < 5; ++repeat) {
        QTest::simulateEvent(window, false, key, Qt::NoModifier, text, true);
        QTest::simulateEvent(window, true, key, Qt::NoModifier, text, true);
    }
    EXPECT_TRUE(form.State().ChoosingCase) << "acted before the key was let go";
    QTest::simulateEvent(window, false, key, Qt::NoModifier, text, false);
    EXPECT_FALSE(form.State().ChoosingCase);
    EXPECT_EQ(form.State().OpenedCount, 0) << "the repeats opened a case too";
    EXPECT_EQ(Name(QApplication::focusWidget()), "Image2");
}

// Whatever hides the focused picture, the focus goes to the nearest picture still shown.
TEST_F(Keys, TheFocusStaysOnTheBoardWhenItsCaseIsHidden) {
    CasePicture(form, 7).setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Space);
    EXPECT_EQ(Name(QApplication::focusWidget()), "Image8") << "a pick; of two as near, the one further along";
    Open({8});
    EXPECT_EQ(Name(QApplication::focusWidget()), "Image9") << "an opening by the mouse";
    CasePicture(form, 11).setFocus(Qt::TabFocusReason);
    Open({10, 11});
    EXPECT_EQ(Name(QApplication::focusWidget()), "Image12") << "round the corner";

    // Opened by the keyboard, every case but the player's: the focus ends on it.
    Key(Qt::Key_Home);
    boxes.Expect(Qt::Key_Escape);  // at 3 open cases
    boxes.Expect(Qt::Key_Escape);  // 6
    boxes.Expect(Qt::Key_Escape);  // 9
    boxes.Expect(Qt::Key_Escape);  // 12
    boxes.Expect(Qt::Key_Escape);  // 15
    boxes.Expect(Qt::Key_Escape);  // 18
    boxes.Expect(Qt::Key_Escape);  // the exchange, at 20
    while (form.State().OpenedCount < CaseCount - 1) {
        Key(Qt::Key_Space);
        WaitUntilActive();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        ASSERT_TRUE(QApplication::focusWidget()->isVisible()) << Name(QApplication::focusWidget());
        ASSERT_TRUE(qobject_cast<ui::TImage*>(QApplication::focusWidget()) != nullptr)
            << Name(QApplication::focusWidget());
    }
    EXPECT_EQ(Name(QApplication::focusWidget()), "pl");

    // The final press: the winnings, and the deal sweeps the player's case away.
    boxes.Expect(Qt::Key_Return);
    Key(Qt::Key_Space);
    EXPECT_EQ(boxes.TakeTexts().back(), golden::Q(golden::Russian.winningsCaption) + ": " +
                                            golden::Q(golden::Russian.winningsPrefix) +
                                            golden::Q(golden::Prize(7)));
    WaitUntilActive();
    EXPECT_TRUE(form.State().ChoosingCase);
    EXPECT_EQ(Name(QApplication::focusWidget()), "Image6") << "the new deal's case nearest the player's";
}

// "New game" hides the player's case. Clicked, the button takes the focus, as it did before; pressed
// by a screen reader, the focus stays on the board.
TEST_F(Keys, NewGameLeavesTheFocusOnTheButtonItsClickGaveItOrOnTheBoard) {
    Open({4});
    PlayerCase(form).setFocus(Qt::TabFocusReason);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, Button(1).geometry().center());
    EXPECT_TRUE(form.State().ChoosingCase);
    EXPECT_EQ(Name(QApplication::focusWidget()), "Button1");
    BacktabToBoard();
    EXPECT_EQ(Name(QApplication::focusWidget()), "Image1") << "where it was on the board is hidden";

    Open({4});
    PlayerCase(form).setFocus(Qt::TabFocusReason);
    QAccessible::queryAccessibleInterface(&Button(1))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.State().ChoosingCase; }));
    // Case 4 was still hidden when the deal hid the player's case.
    EXPECT_EQ(Name(QApplication::focusWidget()), "Image6") << "the shown case nearest the player's";
}

// The cases are no focus controls to the mouse: a click leaves the focus where it was, and Return
// then still presses the focused button.
TEST_F(Keys, AMouseClickLeavesTheFocusWhereItWas) {
    Open({5, 6});
    EXPECT_EQ(Name(QApplication::focusWidget()), "Button1");
    Key(Qt::Key_Return);
    EXPECT_TRUE(form.State().ChoosingCase) << "Return pressed \"New game\"";
    EXPECT_TRUE(CasePicture(form, 5).isVisible());

    CasePicture(form, 9).setFocus(Qt::TabFocusReason);
    Open({3, 14});
    EXPECT_EQ(Name(QApplication::focusWidget()), "Image9");
}

// The mark is drawn over the focused picture alone; without the focus its pixels are as before.
TEST_F(Keys, TheFocusedCaseShowsAMarkThatLeavesNoTrace) {
    ui::TImage& image = CasePicture(form, 5);
    const auto look = [&image] { return image.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage plain = look();
    BacktabToBoard();
    for (int i = 0; i < 4; ++i) Key(Qt::Key_Right);
    ASSERT_EQ(Name(QApplication::focusWidget()), "Image5");
    const QImage marked = look();
    const QRgb highlight = image.palette().color(QPalette::Highlight).rgb();
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const bool edge = x < 2 || y < 2 || x >= plain.width() - 2 || y >= plain.height() - 2;
            if (edge) {
                ASSERT_EQ(marked.pixel(x, y), highlight) << x << "," << y;
            } else {
                ASSERT_EQ(marked.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
            }
        }
    }
    Key(Qt::Key_Right);
    EXPECT_EQ(look(), plain);
}

}  // namespace
}  // namespace valimbo::test
