// What a screen reader is told while the game is played from the keyboard: the main window is a
// window named by the game's name, the focused case is a button named by its number, the player's case
// is told apart, hidden pictures are not showing, what the board shows without a focus move is
// announced once, and the prizes in play are a list.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QString>
#include <QTest>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Unit2.h"
#include "core/Prizes.h"
#include "platform/Announcer.h"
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

const golden::Words& words = golden::Russian;

// A spoken text of the golden table with its %1, %2 ... filled in turn.
std::string Said(const char* pattern, std::initializer_list<const char*> values = {}) {
    QString text = golden::Q(pattern);
    for (const char* value : values) text = text.arg(golden::Q(value));
    return text.toStdString();
}

// Every announcement that the window sends to assistive technology (offscreen, Qt delivers none:
// the end-to-end test hears them from the real screen reader).
class Announcements {
public:
    explicit Announcements(TForm1& form) {
        const auto* announcer = form.findChild<ui::TAnnouncer*>();
        if (announcer == nullptr) throw std::logic_error("no announcer");
        QObject::connect(announcer, &ui::TAnnouncer::Announced,
                         [this](const QString& text) { heard_.push_back(text.toStdString()); });
    }

    // What was announced since the last call, once the events sent meanwhile are handled.
    std::vector<std::string> Take() {
        QCoreApplication::processEvents();
        return std::exchange(heard_, {});
    }

private:
    std::vector<std::string> heard_;
};

using ScreenReader = FormFixture;

// The caption on the screen stays as designed; a screen reader says it whenever the window is active
// again, so it hears the game's name.
TEST_F(ScreenReader, TheMainWindowIsAWindowNamedByTheGamesName) {
    QAccessibleInterface& window = Accessible(form);
    EXPECT_EQ(window.role(), QAccessible::Window);
    EXPECT_EQ(window.text(QAccessible::Name), golden::Q(words.aboutTitle)) << "the game's name";
    EXPECT_EQ(form.windowTitle(), golden::Q(golden::Caption()));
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
    BacktabToBoard();
    EXPECT_EQ(focused(), std::vector<QObject*>{&Picture(1)});
    const std::pair<Qt::Key, int> moves[] = {{Qt::Key_Right, 2}, {Qt::Key_Space, 3}, {Qt::Key_Down, 0}};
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
    EXPECT_EQ(own.text(QAccessible::Description), golden::Q(words.playerCaseDescription));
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
}

// The About window's keyboard stops are a button and two links, each focusable; its texts are not.
// Each says what it is: the window, its close mark and its links by names of their own, its
// picture as an image; what the window shows stays as designed.
TEST_F(ScreenReader, TheAboutWindowsStopsAreAButtonAndTwoLinks) {
    ui::TForm2 about(&form, valimbo::test::Russian());
    about.show();
    const auto widget = [&about](const char* name) -> QWidget& { return *about.findChild<QWidget*>(name); };
    const auto control = [&widget](const char* name) -> QAccessibleInterface& {
        return Accessible(widget(name));
    };
    EXPECT_EQ(Accessible(about).role(), QAccessible::Dialog);
    EXPECT_EQ(Accessible(about).text(QAccessible::Name), golden::Q(words.aboutWindowName));
    // Read as it opens: what the window shows, title line, version and author.
    EXPECT_EQ(Accessible(about).text(QAccessible::Description).toStdString(), golden::AboutDescription());
    EXPECT_EQ(about.windowTitle(), golden::Q(words.aboutCaption));
    const std::pair<const char*, std::string> named[] = {
        {"Label2", words.closeName},
        {"ZavriURLLabel1", Said(words.webLinkName, {golden::WebLinkText().c_str()})},
        {"ZavriURLLabel2", Said(words.mailLinkName, {golden::MailLinkText().c_str()})},
    };
    for (const auto& [name, spoken] : named) {
        EXPECT_EQ(control(name).text(QAccessible::Name).toStdString(), spoken) << name;
    }
    EXPECT_EQ(static_cast<ui::TLabel&>(widget("Label2")).Caption(), golden::Q(words.aboutClose));
    EXPECT_EQ(static_cast<ui::TLabel&>(widget("ZavriURLLabel2")).Caption(),
              golden::Q(golden::MailLinkText()));
    EXPECT_EQ(control("Image1").role(), QAccessible::Graphic);
    EXPECT_FALSE(control("Image1").state().focusable);
    EXPECT_EQ(control("Label2").role(), QAccessible::Button);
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

// The deal's first words come once the window is active, and "New game" says them again; they are
// said by a notification, which a screen reader speaks as it shows.
TEST(Announcer, ThePromptOfEachFreshDealIsSaidOnceTheWindowIsActive) {
    ReplayedRandom random{DrawsFor(Plain)};
    TForm1 form{random, valimbo::test::Russian()};
    Announcements heard{form};
    form.show();
    EXPECT_EQ(heard.Take(), std::vector<std::string>{}) << "said before the window is active";
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(heard.Take(), std::vector<std::string>{words.pickPrompt});
    Button(form, 1).click();
    EXPECT_EQ(heard.Take(), std::vector<std::string>{words.pickPrompt});

    // A notification in a status bar of the window, which a screen reader reads without its role.
    QAccessibleInterface& window = Accessible(form);
    QAccessibleInterface* bar = nullptr;
    for (int i = 0; i < window.childCount(); ++i) {
        if (window.child(i)->role() == QAccessible::StatusBar) bar = window.child(i);
    }
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parent(), &window);
    ASSERT_EQ(bar->childCount(), 1);
    QAccessibleInterface* notification = bar->child(0);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_EQ(notification->parent(), bar);
    EXPECT_EQ(bar->indexOfChild(notification), 0);
    EXPECT_EQ(notification->text(QAccessible::Name), golden::Q(words.pickPrompt));
}

struct Exchange {
    const char* name;
    Qt::Key answer;
    // What is said after the answer, in one announcement: the player's case (after the exchange, the
    // clicked case's number, 1), then the clicked case opened with the prize it now holds, told by the
    // number of the case that held it (after the exchange, the one the player gave away, 22).
    const char* spoken;
    const char* playerCase;
    const char* openedFace;
    int openedPrize;
    std::vector<std::string> Said() const {
        return {test::Said(spoken, {playerCase}) + ". " +
                test::Said(words.spokenOpening, {openedFace, golden::Prize(openedPrize)})};
    }
};

class Announced : public FormFixture, public ::testing::WithParamInterface<Exchange> {
protected:
    Announcements heard{form};
};

// A whole game: the pick, each opening with the case's number and its prize (also after a declined
// offer, once the window is active again), the exchange's answer and the opening that follows it in
// one announcement, and the next deal's prompt after the winnings. The deal is the plain one: slot n
// holds prize n and shows face 23 - n.
TEST_P(Announced, EachStepOfAGameIsSaidOnce) {
    const Exchange& exchange = GetParam();
    EXPECT_EQ(heard.Take(), std::vector<std::string>{words.pickPrompt});
    BacktabToBoard();
    const std::pair<Qt::Key, std::vector<std::string>> steps[] = {
        {Qt::Key_Space, {Said(words.spokenPick, {"22"})}},
        {Qt::Key_Space, {Said(words.spokenOpening, {"21", golden::Prize(2)})}},
        {Qt::Key_Space, {Said(words.spokenOpening, {"20", golden::Prize(3)})}},
        {Qt::Key_Right, {}},
        {Qt::Key_Space,
         {Said(words.spokenOpening, {"18", golden::Prize(5)})}},  // the focus goes on to case 6
    };
    for (const auto& [key, said] : steps) {
        Key(key);
        EXPECT_EQ(heard.Take(), said) << "after key " << key;
    }
    boxes.Expect(Qt::Key_Escape);
    Key(Qt::Key_Space);  // the bank's call, declined: case 6 (face 17) opens
    EXPECT_EQ(heard.Take(), std::vector<std::string>{}) << "said while the window is not active";
    WaitUntilActive();
    EXPECT_EQ(heard.Take(), std::vector<std::string>{Said(words.spokenOpening, {"17", golden::Prize(6)})});

    for (int i = 0; i < 5; ++i) boxes.Expect(Qt::Key_Escape);
    Open({4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21});
    WaitUntilActive();
    heard.Take();
    boxes.TakeTexts();
    boxes.Expect(exchange.answer);
    Open({22});
    WaitUntilActive();
    EXPECT_EQ(heard.Take(), exchange.Said());
    boxes.TakeTexts();

    boxes.Expect(Qt::Key_Return);
    Click(Pl());
    EXPECT_EQ(boxes.TakeTexts().size(), 1u) << "the winnings";
    WaitUntilActive();
    EXPECT_EQ(heard.Take(), std::vector<std::string>{words.pickPrompt});
}

INSTANTIATE_TEST_SUITE_P(
    Game, Announced,
    ::testing::Values(Exchange{"Taken", Qt::Key_Return, words.spokenExchange, "1", "22", 1},
                      Exchange{"Declined", Qt::Key_Escape, words.spokenKeep, "22", "1", 22}),
    [](const ::testing::TestParamInfo<Exchange>& info) { return std::string(info.param.name); });

// The prize board as a screen reader meets it: a list named for what it holds, whose items are the
// entries still shown, each named by its text.
TEST_F(ScreenReader, ThePrizesInPlayAreAListOfTheShownEntries) {
    const auto items = [this] {
        QAccessibleInterface* list = Accessible(BoardEntry(form, 1)).parent();
        std::vector<std::string> names;
        for (int i = 0; list != nullptr && i < list->childCount(); ++i) {
            QAccessibleInterface* item = list->child(i);
            EXPECT_EQ(item->role(), QAccessible::ListItem);
            EXPECT_EQ(item->parent(), list);
            EXPECT_EQ(list->indexOfChild(item), i);
            names.push_back(item->text(QAccessible::Name).toStdString());
        }
        return names;
    };
    QAccessibleInterface* list = Accessible(BoardEntry(form, 1)).parent();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), golden::Q(words.prizeListName));
    EXPECT_EQ(list->parent()->object(), &form);
    const std::vector<std::string> all(words.prizes.begin(), words.prizes.end());
    EXPECT_EQ(items(), all);

    Open({1, 2, 8});  // the pick, then prizes 2 and 8 leave the board
    std::vector<std::string> left = all;
    left.erase(left.begin() + 7);
    left.erase(left.begin() + 1);
    EXPECT_EQ(items(), left);
    // The window's own children hold the list, not its entries a second time.
    QAccessibleInterface& window = Accessible(form);
    int lists = 0;
    for (int i = 0; i < window.childCount(); ++i) {
        EXPECT_NE(window.child(i)->role(), QAccessible::ListItem);
        if (window.child(i) == list) ++lists;
    }
    EXPECT_EQ(lists, 1);
}

// The prizes over the cases are gathered in a group with no name, a filler that a screen reader passes
// over, so that the window's own children, which it goes through whenever the window is active again,
// are few; each is a label read by its prize, shown or not as it is drawn.
TEST_F(ScreenReader, ThePrizesOverTheCasesAreAGroupOfTheirOwn) {
    QAccessibleInterface* group = Accessible(PrizeLabel(1)).parent();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->role(), QAccessible::Client);
    EXPECT_EQ(group->text(QAccessible::Name), QString());
    EXPECT_EQ(group->parent()->object(), &form);
    ASSERT_EQ(group->childCount(), CaseCount);
    for (int slot = 1; slot <= CaseCount; ++slot) {
        QAccessibleInterface& prize = Accessible(PrizeLabel(slot));
        EXPECT_EQ(prize.role(), QAccessible::StaticText) << slot;
        EXPECT_EQ(prize.parent(), group) << slot;
        EXPECT_EQ(group->child(group->indexOfChild(&prize)), &prize) << slot;
    }
    QAccessibleInterface& window = Accessible(form);
    int groups = 0;
    for (int i = 0; i < window.childCount(); ++i) {
        const QObject* child = window.child(i)->object();
        for (int slot = 1; slot <= CaseCount; ++slot)
            EXPECT_NE(child, &PrizeLabel(slot)) << "prize " << slot << " among the window's own children";
        if (window.child(i) == group) ++groups;
    }
    EXPECT_EQ(groups, 1);

    Open({1, 9});
    EXPECT_FALSE(Accessible(PrizeLabel(9)).state().invisible);
    EXPECT_EQ(Accessible(PrizeLabel(9)).text(QAccessible::Name), golden::Q(golden::Prize(9)));
    EXPECT_TRUE(Accessible(PrizeLabel(8)).state().invisible);
    EXPECT_EQ(group->childCount(), CaseCount) << "a hidden prize stays in the group, as not showing";
}

struct ListMove {
    const char* name;
    std::vector<int> opened;  // slots opened after the pick of slot 22; slot n holds prize n
    int from;
    Qt::Key key;
    int to;
};

class PrizeListMove : public FormFixture, public ::testing::WithParamInterface<ListMove> {};

// The arrows, Home and End step among the shown entries, in the board's order (the first column,
// then the second); a key that leads nowhere leaves the focus where it is.
TEST_P(PrizeListMove, StepsAmongTheShownEntries) {
    const ListMove& move = GetParam();
    Open({22});
    for (int slot : move.opened) Open({slot});
    BoardEntry(form, move.from).setFocus(Qt::TabFocusReason);
    Key(move.key);
    EXPECT_EQ(QApplication::focusWidget(), &BoardEntry(form, move.to));
}

INSTANTIATE_TEST_SUITE_P(List, PrizeListMove,
                         ::testing::Values(ListMove{"DownToTheNext", {}, 1, Qt::Key_Down, 2},
                                           ListMove{"RightToTheNext", {}, 1, Qt::Key_Right, 2},
                                           ListMove{"DownFromTheFirstColumnsEnd", {}, 11, Qt::Key_Down, 12},
                                           ListMove{"UpToThePrevious", {}, 12, Qt::Key_Up, 11},
                                           ListMove{"LeftToThePrevious", {}, 5, Qt::Key_Left, 4},
                                           ListMove{"UpAtTheFirstStays", {}, 1, Qt::Key_Up, 1},
                                           ListMove{"DownAtTheLastStays", {}, 22, Qt::Key_Down, 22},
                                           ListMove{"DownPassesAnOpenedPrize", {2, 3}, 1, Qt::Key_Down, 4},
                                           ListMove{"UpPassesAnOpenedPrize", {2, 3}, 4, Qt::Key_Up, 1},
                                           ListMove{"HomeToTheFirstShown", {1}, 9, Qt::Key_Home, 2},
                                           ListMove{"EndToTheLastShown", {21}, 3, Qt::Key_End, 22}),
                         [](const ::testing::TestParamInfo<ListMove>& info) {
                             return std::string(info.param.name);
                         });

// The keys that pick or open a focused case do nothing on a prize.
TEST_F(ScreenReader, ActingKeysDoNothingOnAPrize) {
    BoardEntry(form, 5).setFocus(Qt::TabFocusReason);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        Key(key);
        EXPECT_TRUE(form.State().ChoosingCase) << "after key " << key;
        EXPECT_EQ(QApplication::focusWidget(), &BoardEntry(form, 5)) << "after key " << key;
    }
}

// The focused entry shows the focus mark and keeps its text; a prize that leaves the board while
// focused hands the focus to the next one shown, where Tab comes back to.
TEST_F(ScreenReader, TheFocusedEntryIsMarkedAndAnOpenedOneHandsTheFocusOn) {
    ui::TLabel& entry = BoardEntry(form, 3);
    const auto look = [&entry] { return entry.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage plain = look();
    entry.setFocus(Qt::TabFocusReason);
    const QImage marked = look();
    EXPECT_NE(marked, plain);
    EXPECT_EQ(marked.copy(8, 3, 44, 8), plain.copy(8, 3, 44, 8)) << "the text stays as it is drawn";

    Open({22, 3});  // the pick, then prize 3 leaves the board
    EXPECT_EQ(QApplication::focusWidget(), &BoardEntry(form, 4));
    EXPECT_EQ(look(), plain) << "no trace of the mark on the hidden entry";

    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &Button(1));
    Key(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &BoardEntry(form, 4))
        << "the prize board entered where it was left";
}

}  // namespace
}  // namespace valimbo::test
