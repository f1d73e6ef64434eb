// The main window as a player meets it: its layout, the deal it starts with, and games played
// through clicks, the keyboard and its message boxes.
#include <QApplication>
#include <QFontInfo>
#include <QMessageBox>
#include <cstdint>
#include <string>

#include "core/Game.h"
#include "core/Random.h"
#include "headless/NullView.h"
#include "support/FormFixture.h"
#include "support/GoldenQt.h"
#include "support/Language.h"

namespace valimbo::test {
namespace {

using golden::Q;
const golden::Words& Words = golden::Russian;
const QString Bank = Q(Words.offerCaption);
const QString Exchange = Q(Words.exchangeCaption);
// The whole text of the bank's box, since boxes are compared field by field. The amount is passed
// as text, so its formatting is checked as well as its value.
QString Offer(const char* amount) {
    return Q(Words.offerPrefix) + Q(amount);
}
QString Winnings(const char* amount) {
    return Q(Words.winningsPrefix) + Q(amount);
}

// The plain deal's first offer: every prize but 0.01, the brush and 1, over 55.
constexpr const char* FirstOffer = "108347";

using Form1 = FormFixture;

TEST_F(Form1, IsAFixedWindowWithItsCaptionAtItsPlace) {
    EXPECT_EQ(form.windowTitle(), Q(golden::Caption()));
    EXPECT_EQ(form.size(), golden::Extent(golden::MainWindow));
    // Equal minimum and maximum sizes are what keep the player from resizing the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.pos(), golden::TopLeft(golden::MainWindow));
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Grab(form).pixelColor(300, 450), Q(golden::Cream));
}

// Every control by name, kind and place, in creation order, which is also drawing order.
TEST_F(Form1, HoldsItsControlsInOrderAndPlace) {
    struct Control {
        QString name;
        const char* kind;
        QRect box;
    };
    std::vector<Control> expected;
    for (int n = 1; n <= 22; ++n)
        expected.push_back({ui::NumberedName("Image", n), "TImage", golden::CaseRect(n)});
    expected.push_back({"pl", "TImage", golden::Rect(golden::PlayerCaseLying)});
    for (int n = 1; n <= 22; ++n)
        expected.push_back({ui::NumberedName("Label", n), "TLabel", golden::PrizeLabelRect(n)});
    for (int n = 1; n <= 22; ++n)
        expected.push_back({ui::NumberedName("q", n), "TLabel", golden::BoardEntryRect(n)});
    expected.push_back({"Label23", "TLabel", Prompt().geometry()});  // sizes itself: checked below
    for (int n = 1; n <= 3; ++n)
        expected.push_back({ui::NumberedName("Button", n), "TButton", golden::ButtonRect(n)});

    // children() lists children in the order they were created, so comparing by index checks the
    // order as well as the places. Children that are not widgets are skipped by the cast below.
    const QObjectList children = form.children();
    std::vector<QWidget*> controls;
    for (QObject* child : children) {
        if (auto* widget = qobject_cast<QWidget*>(child)) controls.push_back(widget);
    }
    // 22 cases, the player's case, 22 prize labels, 22 entries, the prompt and 3 buttons make 71.
    // This must be an ASSERT, because the loop below indexes controls by the positions in
    // expected.
    ASSERT_EQ(controls.size(), 71u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name.toStdString());
        EXPECT_EQ(controls[i]->objectName(), expected[i].name);
        EXPECT_EQ(QString(controls[i]->metaObject()->className()),
                  QString("valimbo::ui::") + expected[i].kind);
        EXPECT_EQ(controls[i]->geometry(), expected[i].box);
    }

    // The prompt's size follows from its caption and font, so it is computed from the font's
    // metrics instead of being a fixed box. In the table above its geometry is compared with
    // itself, which leaves only name, kind and order checked there.
    const QFontMetrics prompt(Prompt().font());
    EXPECT_EQ(Prompt().geometry(),
              QRect(golden::TopLeft(golden::Prompt),
                    QSize(prompt.horizontalAdvance(Prompt().Caption()), prompt.height())));
    // QFontInfo reports the font really in use, not the one asked for, so a substituted family
    // fails here.
    EXPECT_EQ(QFontInfo(PrizeLabel(1).font()).family(), "Liberation Mono");
    EXPECT_EQ(QFontInfo(Entry(1).font()).family(), "Liberation Mono");
    EXPECT_TRUE(Entry(1).font().bold());
    EXPECT_EQ(Entry(1).font().pixelSize(), golden::BoardEntryFont.pixelSize);
    EXPECT_EQ(Prompt().font().pixelSize(), golden::PromptFont.pixelSize);
    EXPECT_EQ(Button(1).font().pixelSize(), golden::WindowFont.pixelSize);
}

TEST_F(Form1, IsDealtBeforeItIsFirstShown) {
    ReplayedRandom fresh{DrawsFor(Plain)};
    TForm1 unshown(fresh, valimbo::test::Russian());
    // Constructing the form deals once and takes 44 draws. Other tests count deals by this number:
    // 88 is two deals, 3 * 44 is three.
    EXPECT_EQ(fresh.Calls(), 44) << "one deal, without redraws";
    for (int n = 1; n <= 22; ++n) {
        SCOPED_TRACE(n);
        auto& image = CasePicture(unshown, n);
        EXPECT_TRUE(image.isVisibleTo(&unshown));
        EXPECT_EQ(image.Tag(), n);
        auto& entry = BoardEntry(unshown, n);
        EXPECT_TRUE(entry.isVisibleTo(&unshown));
        EXPECT_EQ(entry.Caption(), Q(golden::Prize(n)));
        EXPECT_FALSE(test::PrizeLabel(unshown, n).isVisibleTo(&unshown));
    }
    EXPECT_EQ(PlayerCase(unshown).Tag(), PlayerCaseTag);
    EXPECT_EQ(PickPrompt(unshown).Caption(), Q(Words.pickPrompt));

    EXPECT_EQ(Seen(), Dealt());
}

TEST_F(Form1, PickMovesTheCaseToTheMiddleAtItsOwnShape) {
    struct Pick {
        int slot;
        golden::Box box;
    };
    for (const Pick pick : {Pick{12, golden::PlayerCaseStanding}, Pick{1, golden::PlayerCaseLying},
                            Pick{22, golden::PlayerCaseStanding}, Pick{11, golden::PlayerCaseLying}}) {
        SCOPED_TRACE(pick.slot);
        // "New game" puts the previous pick back. Without it the second click on a case would open
        // that case instead of picking it.
        Click(Button(1));
        Click(Image(pick.slot));
        EXPECT_EQ(Pl().geometry(), golden::Rect(pick.box));
        // The picked case's image is hidden but keeps its picture, so it can still be compared
        // with the player's case.
        EXPECT_EQ(Pl().Picture(), Image(pick.slot).Picture());
        Board expected = Dealt();
        std::erase(expected.cases, pick.slot);
        expected.playerCase = true;
        expected.prompt = false;
        EXPECT_EQ(Seen(), expected);
    }
    EXPECT_TRUE(boxes.Take().empty());
}

TEST_F(Form1, OpeningShowsThePrizeInTheCasesPlace) {
    // 22 is the pick, then 1, 2 and 5 are opened. That leaves 22 - 1 - 3 = 18 cases, but 19
    // entries: the entry of prize 22 stays, because the player's own case is not opened yet.
    Open({22, 1, 2, 5});
    Board expected = Dealt();
    expected.cases = {3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    expected.prizeLabels = {{1, Q(golden::Prize(1))}, {2, Q(golden::Prize(2))}, {5, Q(golden::Prize(5))}};
    expected.entries = {3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    expected.playerCase = true;
    expected.prompt = false;
    EXPECT_EQ(Seen(), expected);
    EXPECT_TRUE(boxes.Take().empty());
}

// A double-click is press, release, double-click, release: one pick, then one opening.
TEST_F(Form1, DoubleClickIsOneClick) {
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, Image(3).geometry().center());
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, Image(4).geometry().center());
    // Case 3 was picked and case 4 opened, which leaves 20 of the 22 cases and one prize label.
    Board board = Seen();
    EXPECT_EQ(board.cases.size(), 20u);
    EXPECT_EQ(board.prizeLabels, (std::map<int, QString>{{4, "5"}}));
    EXPECT_TRUE(board.playerCase);
    EXPECT_EQ(Pl().Picture(), Image(3).Picture());

    // Had any of them counted twice, the bank would have called before the third opening.
    Open({5, 6});
    EXPECT_TRUE(boxes.Take().empty());
    boxes.Expect(Reply::No);
    // Cases 4, 5 and 6 are open, so this click brings the bank's call before case 7 opens, and the
    // offer still counts the prize in case 7.
    Open({7});
    EXPECT_EQ(boxes.Take(), std::vector{Question(form, Bank, Offer("108347"))});  // without 5, Гиря and 10
}

// One way to answer the bank's question. The accepted flag says whether the reply takes the offer,
// and so which of the two outcomes the test expects.
struct BankCase {
    const char* name;
    Reply reply;
    bool accepted;
};
// Without it GoogleTest prints the parameter byte by byte, its padding too, which is uninitialised.
void PrintTo(const BankCase& bank, std::ostream* out) {
    *out << bank.name;
}

class BankCall : public FormFixture, public ::testing::WithParamInterface<BankCase> {};

TEST_P(BankCall, ComesBeforeTheFourthOpening) {
    Open({22, 1, 2, 3});
    EXPECT_TRUE(boxes.Take().empty());

    // Replies are queued before the click that brings the box, since a box that finds no reply
    // waiting is answered with Escape. Accepting brings a second box, the winnings message, which
    // needs its own Ok.
    boxes.Expect(GetParam().reply);
    if (GetParam().accepted) boxes.Expect(Reply::Ok);
    Open({4});

    if (GetParam().accepted) {
        EXPECT_EQ(boxes.Take(), (std::vector{Question(form, Bank, Offer(FirstOffer)),
                                             Message(form, Q(Words.winningsCaption), Winnings(FirstOffer))}));
        // Taking the offer ends the game without opening case 4, and a new deal follows at once: 2
        // * 44 = 88 draws.
        EXPECT_EQ(Seen(), Dealt());
        EXPECT_EQ(random.Calls(), 88);
    } else {
        EXPECT_EQ(boxes.Take(), std::vector{Question(form, Bank, Offer(FirstOffer))});
        // After a refusal the click that brought the question still takes effect, and case 4
        // opens.
        EXPECT_FALSE(Image(4).isVisible());
        EXPECT_EQ(PrizeLabel(4).Caption(), "5");
        Open({6, 7});  // five and six open: no call
        EXPECT_TRUE(boxes.Take().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, BankCall,
                         ::testing::Values(BankCase{"Yes", Reply::Yes, true},
                                           BankCase{"Enter", Reply::Enter, true},
                                           BankCase{"No", Reply::No, false},
                                           BankCase{"Escape", Reply::Escape, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A click on the player's own case brings the bank's question when a call is due, but a refusal
// there opens nothing. The count of open cases stays at three, so the call is still due at the
// next click.
TEST_F(Form1, DecliningOnTheOwnCaseAsksAgainAtTheNextClick) {
    Open({22, 1, 2, 3});
    boxes.Expect(Reply::No);
    boxes.Expect(Reply::No);
    Click(Pl());
    Click(Pl());
    EXPECT_EQ(boxes.Take(), (std::vector{Question(form, Bank, Offer(FirstOffer)),
                                         Question(form, Bank, Offer(FirstOffer))}));
    // 22 cases less the pick and the three opened ones.
    EXPECT_EQ(Seen().cases.size(), 18u);
}

// While a question is up, the window takes no click: neither a case nor "New game".
TEST_F(Form1, AnOpenQuestionBlocksTheWindow) {
    Open({22, 1, 2, 3});
    // These clicks run while the box is up, before it is answered No.
    boxes.Expect(Reply::No, [&] {
        Click(Button(1));
        Click(Image(9));
    });
    Open({4});
    EXPECT_EQ(boxes.Take().size(), 1u);
    Board board = Seen();
    // Cases 1 to 4 are open: the refusal let the blocked click on case 4 go on, while case 9
    // stayed shut.
    EXPECT_EQ(board.prizeLabels.size(), 4u);
    EXPECT_TRUE(Image(9).isVisible());
    EXPECT_EQ(random.Calls(), 44);

    // The same click works once the box is gone, so it was the box that held it back before, not a
    // missed button.
    Click(Button(1));
    EXPECT_EQ(Seen(), Dealt());
}

// A game saved while the bank's question is up comes back in another window with the question asked
// again, and both play on alike; a text that is no game changes nothing.
TEST_F(Form1, ResumesASavedGameWithItsQuestion) {
    Open({22, 1, 2, 3});
    std::string saved;
    // Saved inside the callback, so the text holds the game with its question unanswered and case
    // 4 still shut.
    boxes.Expect(Reply::No, [&] { saved = form.Saved(); });
    Open({4});
    ReplayedRandom otherRandom{DrawsFor(Plain)};
    TForm1 other{otherRandom, valimbo::test::Russian()};
    const Board dealt = SeenOn(other);
    // Resume returns an empty text on success and a complaint otherwise. The board is compared
    // with the one before the call to show that a refused text leaves it alone.
    EXPECT_NE(other.Resume("valimbo-game 1 contents=1"), "");
    EXPECT_EQ(SeenOn(other), dealt);
    // Take also empties the record, so the next check sees only the other window's box.
    EXPECT_EQ(boxes.Take().size(), 1u);

    // The question comes up again during Resume itself, so its reply has to be queued first.
    boxes.Expect(Reply::No);
    EXPECT_EQ(other.Resume(saved), "");
    EXPECT_EQ(boxes.Take(), std::vector{Question(other, Bank, Offer(FirstOffer))});
    // By now the first window has refused the offer and opened case 4. The other one did the same
    // when its resumed question was answered No, so boards and saved texts must match.
    EXPECT_EQ(SeenOn(other), Seen());
    EXPECT_EQ(other.Saved(), form.Saved());
    EXPECT_EQ(PlayerCase(other).text(), Pl().text());
}

TEST_F(Form1, NewGameMidGameRestoresTheBoard) {
    Open({12, 1, 2, 3});
    boxes.Expect(Reply::No);
    Open({4, 5});
    Click(Button(1));
    EXPECT_EQ(Seen(), Dealt());
    // The deal at construction and the one by "New game", 44 draws each.
    EXPECT_EQ(random.Calls(), 88);
    EXPECT_EQ(boxes.Take().size(), 1u);
}

// From one seed the window deals across "New game" what the page deals: each deal the first deal of
// its own seed, the next seed following from the one before.
TEST_F(Form1, DealsAcrossNewGameEachDealFromItsOwnSeed) {
    valimbo::DealRandom deals(42);
    // The constructor makes the first deal, so the loop presses "New game" only from the second
    // deal on. This window is never shown, hence click() on the button and not a mouse event.
    TForm1 seeded(deals, valimbo::test::Russian());
    std::uint32_t seed = 42;
    for (int deal = 1; deal <= 3; ++deal, seed = valimbo::NextSeed(seed)) {
        SCOPED_TRACE("deal " + std::to_string(deal));
        if (deal > 1) test::Button(seeded, 1).click();
        EXPECT_EQ(deals.DealSeed(), seed);
        valimbo::headless::NullView view;
        // The reference is a fresh game without a window on a generator started from this deal's
        // seed, so its first deal must equal the window's current one. Reusing one generator
        // through the loop would compare later deals of the first seed instead.
        valimbo::TwisterRandom first(seed);
        valimbo::Game alone(view, first, valimbo::test::Russian());
        alone.NewGame();
        EXPECT_EQ(seeded.State().CaseContents.items, alone.State().CaseContents.items);
        EXPECT_EQ(seeded.State().Faces.items, alone.State().Faces.items);
    }
}

// A game played to its end: the slot picked, the answer to the exchange question, and the two
// prizes that must then show.
struct WholeGame {
    const char* name;
    int pick;
    Reply exchange;
    const char* lastOpened;  // what the last other case shows when opened
    const char* winnings;
};

// From here on plain Game in this namespace is this fixture; the game's own class needs its full
// name, valimbo::Game.
class Game : public FormFixture, public ::testing::WithParamInterface<WholeGame> {};

// Opens every other case in slot order, declining the bank, then answers the exchange.
TEST_P(Game, PlaysToTheEndAndDealsAnew) {
    const WholeGame& game = GetParam();
    Click(Image(game.pick));
    std::vector<int> others;
    for (int n = 1; n <= 22; ++n) {
        if (n != game.pick) others.push_back(n);
    }
    // The last other case is 22, or 21 when 22 is the pick.
    const int last = others.back();
    for (int opened = 0; opened < 20; ++opened) {
        // The bank calls when 3, 6, 9, 12, 15 and 18 cases are open, which makes the six boxes
        // counted below. No and Escape take turns, since both must decline.
        if (opened > 0 && opened % 3 == 0) boxes.Expect(opened % 2 == 0 ? Reply::No : Reply::Escape);
        Click(Image(others[static_cast<std::size_t>(opened)]));
    }
    EXPECT_EQ(boxes.Take().size(), 6u);
    // Taken before the exchange question, to be compared with the player's case once the exchange
    // has been answered.
    const QImage lastPicture = Image(last).Picture();

    boxes.Expect(game.exchange);
    Click(Image(last));
    EXPECT_EQ(boxes.Take(), std::vector{Question(form, Exchange, Q(Words.exchangeQuestion))});
    EXPECT_EQ(PrizeLabel(last).Caption(), QString::fromUtf8(game.lastOpened));
    const bool exchanged = game.exchange == Reply::Yes || game.exchange == Reply::Enter;
    EXPECT_EQ(Pl().Picture(), exchanged ? lastPicture : Image(game.pick).Picture());
    // The corner is compared with the lying case's for every pick, even for 12 and 22, which stand
    // when they are picked.
    EXPECT_EQ(Pl().pos(), golden::TopLeft(golden::PlayerCaseLying));
    Board board = Seen();
    EXPECT_TRUE(board.cases.empty());
    // Every case but the player's own is open, so 21 labels are shown and the one entry left is
    // the prize still in play.
    EXPECT_EQ(board.prizeLabels.size(), 21u);
    EXPECT_EQ(board.entries.size(), 1u);

    boxes.Expect(Reply::Ok);
    // Opening the own case ends the game: the winnings message comes, and after its Ok the board
    // is dealt anew.
    Click(Pl());
    EXPECT_EQ(boxes.Take(), std::vector{Message(form, Q(Words.winningsCaption), Winnings(game.winnings))});
    EXPECT_EQ(Seen(), Dealt());
}

// In this deal case 22 holds 3000000 and case 21 holds 1000000. Picking 22 leaves 21 as the last
// case: after No it opens at 1000000 and the player wins 3000000, after Yes the two prizes change
// places. The last two rows do the same with 22 as the last case.
INSTANTIATE_TEST_SUITE_P(
    Exchanges, Game,
    ::testing::Values(WholeGame{"KeepsTheTop", 22, Reply::No, "1000000", "3000000"},
                      WholeGame{"GivesAwayTheTop", 22, Reply::Yes, "3000000", "1000000"},
                      WholeGame{"KeepsTheKettlebell", 5, Reply::Escape, "3000000", golden::Prize(5)},
                      WholeGame{"TakesTheTopByEnter", 12, Reply::Enter, "10000", "3000000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form1, TabWalksTheButtonsAndEnterPressesThem) {
    // Keyboard focus needs an active window, so the test stops here if activation fails.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), &Button(1));
    for (int next : {2, 3}) {
        QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &Button(next));
    }
    // After the buttons the board is one stop, the prize board another, and then Tab comes back to
    // "New game".
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &Image(1));
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &BoardEntry(form, 1));
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &Button(1));

    // Clicks on cases leave the focus on "New game", so Return and Enter below press that button
    // and deal again.
    Open({1, 2});
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(Seen(), Dealt());
    Open({1, 2});
    QTest::keyClick(form.windowHandle(), Qt::Key_Enter);
    EXPECT_EQ(Seen(), Dealt());
    // One deal at construction, one by Return and one by Enter.
    EXPECT_EQ(random.Calls(), 3 * 44);

    // Two Tabs lead from "New game" to "Exit", and Return there closes the window.
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Form1, ExitClosesTheWindowWithoutAsking) {
    // A game is under way with case 2 open, so a question about leaving it would have had its
    // chance to appear.
    Open({1, 2});
    Click(Button(3));
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(boxes.Take().empty());
}

}  // namespace
}  // namespace valimbo::test
