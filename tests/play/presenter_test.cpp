// The presenter on a screen that records what it is asked: what a screen reader hears and in which
// batches, where the focus goes, the Tab stops, the shortcuts and the questions, each as a table of
// cases played on the plain deal (slot n holds prize n and shows face 23 - n).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "play/Presenter.h"
#include "support/Deals.h"
#include "support/Golden.h"
#include "support/Language.h"
#include "support/ScriptedRandom.h"

namespace valimbo::play {
namespace {

using test::DrawsFor;
using test::Plain;
using test::Reversed;
using test::Scattered;
using Batches = std::vector<std::vector<std::string>>;

std::string Filled(const char* text, const std::string& first, const std::string& second = "") {
    std::string filled = text;
    filled.replace(filled.find("%1"), 2, first);
    if (const std::size_t at = filled.find("%2"); at != std::string::npos) filled.replace(at, 2, second);
    return filled;
}

std::string Name(Control control) {
    switch (control.kind) {
    case Control::Kind::Picture:
        return control.index == table::PlayerPicture ? "pl" : "Image" + std::to_string(control.index + 1);
    case Control::Kind::PrizeLabel: return "Label" + std::to_string(control.index);
    case Control::Kind::Entry: return "q" + std::to_string(control.index);
    case Control::Kind::Prompt: return "Label23";
    case Control::Kind::Button: return "Button" + std::to_string(control.index + 1);
    case Control::Kind::None: break;
    }
    return "none";
}

// Records what the presenter asks; the toolkit's own focus follows every Focus, as a window's does.
class RecordingScreen final : public Screen {
public:
    // Each call, and whether it changed anything: a screen reader hears of every one.
    void SetShown(Control control, bool shown) override {
        const bool change = !shown_.contains(Name(control)) || shown_[Name(control)] != shown;
        told.push_back({Name(control), change});
        shown_[Name(control)] = shown;
    }
    void SetText(Control control, const std::string& text) override {
        const bool change = texts_[Name(control)] != text;
        toldText.push_back({Name(control), change});
        texts_[Name(control)] = text;
    }
    void PaintFace(int slot, const std::vector<int>& shown) override { painted[slot] = shown; }
    // Digits of one width, as most fonts' are.
    int FaceWidth(int number) const override { return 7 * static_cast<int>(std::to_string(number).size()); }
    void CopyToPlayer(int slot) override {
        copied = slot;
        if (onCopy) onCopy();
    }
    void Focus(Control control) override { focused = Name(control); }
    void Announce(const std::string& text, bool fresh) override {
        if (fresh || heard.empty()) heard.emplace_back();
        heard.back().push_back(text);
    }
    void OpenQuestion(Question question, const std::string& text, const std::string&) override {
        asked.push_back(text);
        open = question;
        if (onAsk) onAsk();
    }
    void OpenAbout() override { aboutOpened = true; }
    bool Close() override {
        closeAsked = true;
        return canClose;
    }

    bool Shown(const std::string& name) const {
        const auto it = shown_.find(name);
        return it != shown_.end() && it->second;
    }

    Batches heard;
    std::map<int, std::vector<int>> painted;  // by slot, the numbers shown as last painted
    std::vector<std::string> asked;
    std::function<void()> onAsk;   // what the box does as it opens
    std::function<void()> onCopy;  // what the screen reads as it copies the player's case
    Question open = Question::None;
    std::string focused;
    int copied = 0;
    bool aboutOpened = false;
    bool closeAsked = false;
    bool canClose = true;
    std::vector<std::pair<std::string, bool>> told;      // SetShown: the control, and whether it changed
    std::vector<std::pair<std::string, bool>> toldText;  // SetText: the same

private:
    std::map<std::string, bool> shown_;
    std::map<std::string, std::string> texts_;
};

class PresenterTest : public ::testing::Test {
protected:
    PresenterTest() {
        random.Append(DrawsFor(Plain));
        presenter.Start();
        screen.heard.clear();
    }

    // Presses the cases of slots in turn, answering No to every offer on the way.
    void Open(std::initializer_list<int> slots) {
        for (const int slot : slots) {
            presenter.Press(Picture(slot - 1));
            if (screen.open == Question::Offer) Answer(false);
        }
    }
    void Answer(bool yes) {
        screen.open = Question::None;
        presenter.Answer(yes);
    }
    Batches Heard() { return std::exchange(screen.heard, {}); }

    test::ScriptedRandom random;
    RecordingScreen screen;
    Presenter presenter{screen, random, test::Russian()};
    const golden::Words& w = golden::Russian;
};

std::string Face(int slot) {
    return std::to_string(CaseCount + 1 - slot);
}

// What a screen reader hears, batch by batch, for each step of play.
TEST_F(PresenterTest, AnnouncesEachStepOnceInItsOwnBatch) {
    const auto opening = [this](int slot) {
        return Filled(w.spokenOpening, Face(slot), golden::Prize(slot));
    };
    struct Case {
        const char* what;
        std::function<void()> before;  // brings the game to the step
        std::function<void()> step;
        Batches heard;
    };
    const auto toExchange = [this] {
        Open({22});
        for (int slot = 1; slot <= 20; ++slot) Open({slot});
    };
    const Case cases[] = {
        {"the pick", [] {}, [this] { Open({22}); }, {{Filled(w.spokenPick, Face(22))}}},
        {"an opening", [this] { Open({22}); }, [this] { Open({5}); }, {{opening(5)}}},
        {"the offer declined, then the opening",
         [this] {
             Open({22, 1, 2, 3});
         },
         [this] {
             presenter.Press(Picture(3));
             Answer(false);
         },
         {{opening(4)}}},
        {"the exchange taken",
         toExchange,
         [this] {
             presenter.Press(Picture(20));
             Answer(true);
         },
         // The player's case now shows case 21's face; the opened case holds the prize given away, told
         // by the number of the case that held it.
         // Both in one utterance, which a screen reader cannot cut in two.
         {{Filled(w.spokenExchange, Face(21)) + golden::SpokenSeparator +
           Filled(w.spokenOpening, Face(22), golden::Prize(22))}}},
        {"the exchange refused",
         toExchange,
         [this] {
             presenter.Press(Picture(20));
             Answer(false);
         },
         {{Filled(w.spokenKeep, Face(22)) + golden::SpokenSeparator + opening(21)}}},
        {"the winnings, then the new deal",
         [this] {
             Open({22});
             for (int slot = 1; slot <= 20; ++slot) Open({slot});
             presenter.Press(Picture(20));
             Answer(false);
         },
         [this] {
             presenter.Press(Picture(table::PlayerPicture));
             Answer(true);
         },
         {{w.pickPrompt}}},
        {"a new game by the shortcut mid-game",
         [this] {
             Open({22, 1});
         },
         [this] { EXPECT_TRUE(presenter.NewGameShortcut()); },
         {{w.pickPrompt}}},
        {"a new game by the shortcut with the focus on a case: its new number too",
         [this] {
             Open({22, 1});
             presenter.FocusedOn(Picture(4));
         },
         [this] { EXPECT_TRUE(presenter.NewGameShortcut()); },
         {{w.pickPrompt, Face(5)}}},
        {"the focused case opened, then a new game by the shortcut: the case the focus went to",
         [this] {
             Open({22});
             presenter.FocusedOn(Picture(4));
             Open({5});
         },
         [this] {
             ASSERT_EQ(screen.focused, "Image6");
             EXPECT_TRUE(presenter.NewGameShortcut());
             EXPECT_EQ(screen.focused, "Image6");
         },
         {{w.pickPrompt, Face(6)}}},
        {"a new game by the button",
         [this] {
             Open({22, 1});
         },
         [this] {
             presenter.FocusedOn(Button(0));
             presenter.Press(Button(0));
         },
         {{w.pickPrompt}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // For the deal that starts each case, and one that the case may deal.
        random.Append(DrawsFor(Plain));
        random.Append(DrawsFor(Plain));
        presenter.Press(Button(0));
        c.before();
        Heard();
        c.step();
        EXPECT_EQ(Heard(), c.heard);
    }
}

// The worked game: seed 1, the case numbered 4 picked, every offer declined, the case numbered 6 left
// to the last. The exchange is told by the numbers the player has seen: after Yes case 6 is theirs and
// the opened one held what case 4 held; after No case 6 opens with its own prize.
TEST(PresenterExchange, TellsTheCasesByTheNumbersThePlayerSaw) {
    const golden::Words& w = golden::Russian;
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        TwisterRandom random(1);
        RecordingScreen screen;
        Presenter presenter{screen, random, test::Russian()};
        presenter.Start();
        const auto slotShowing = [&](int face) {
            for (int slot = 1; slot <= CaseCount; ++slot) {
                if (presenter.Faces()[static_cast<std::size_t>(slot - 1)] == face) return slot;
            }
            return 0;
        };
        const int four = slotShowing(4);
        const int six = slotShowing(6);
        presenter.Press(Picture(four - 1));
        const std::string fourHolds = golden::Prize(presenter.State().CaseContents[four]);
        const std::string sixHolds = golden::Prize(presenter.State().CaseContents[six]);
        ASSERT_EQ(fourHolds, "10000");
        ASSERT_EQ(sixHolds, w.prizes[4]);  // the kettlebell
        for (int slot = 1; slot <= CaseCount; ++slot) {
            if (slot == four || slot == six) continue;
            presenter.Press(Picture(slot - 1));
            if (screen.open == Question::Offer) {
                screen.open = Question::None;
                presenter.Answer(false);
            }
        }
        presenter.Press(Picture(six - 1));
        ASSERT_EQ(screen.open, Question::Exchange);
        screen.open = Question::None;
        screen.heard.clear();
        presenter.Answer(yes);
        const Batches told = yes ? Batches{{Filled(w.spokenExchange, "6") + golden::SpokenSeparator +
                                            Filled(w.spokenOpening, "4", fourHolds)}}
                                 : Batches{{Filled(w.spokenKeep, "4") + golden::SpokenSeparator +
                                            Filled(w.spokenOpening, "6", sixHolds)}};
        EXPECT_EQ(screen.heard, told);
        presenter.Press(Picture(table::PlayerPicture));
        ASSERT_EQ(screen.open, Question::Winnings);
        EXPECT_EQ(screen.asked.back(), std::string(w.winningsPrefix) + (yes ? sixHolds : fourHolds));
    }
}

// The questions: each opens once, holds every other input until its answer, and the answer goes on.
TEST_F(PresenterTest, AQuestionHoldsTheBoardAndTheShortcutsUntilItsAnswer) {
    Open({22, 1, 2, 3});
    presenter.Press(Picture(3));
    ASSERT_EQ(screen.asked, std::vector<std::string>{std::string(w.offerPrefix) + "108347"});
    const std::string focused = screen.focused;
    presenter.Press(Picture(5));
    presenter.Press(Button(0));
    presenter.Navigate(Picture(3), Navigation::Right);
    EXPECT_FALSE(presenter.NewGameShortcut());
    EXPECT_FALSE(presenter.ExitShortcut());
    EXPECT_FALSE(screen.closeAsked);
    EXPECT_EQ(screen.focused, focused);
    EXPECT_EQ(screen.asked.size(), 1u);
    EXPECT_EQ(presenter.State().OpenedCount, 3);
    Answer(false);
    EXPECT_EQ(presenter.State().OpenedCount, 4);
    EXPECT_TRUE(screen.Shown("Image6"));
    presenter.Press(Picture(5));
    EXPECT_EQ(presenter.State().OpenedCount, 5);

    // The About window holds them too, until it closes; then "About..." has the focus.
    presenter.Press(Button(1));
    EXPECT_TRUE(screen.aboutOpened);
    EXPECT_FALSE(presenter.NewGameShortcut());
    presenter.Press(Picture(6));
    EXPECT_EQ(presenter.State().OpenedCount, 5);
    presenter.AboutClosed();
    EXPECT_EQ(screen.focused, "Button2");
    EXPECT_TRUE(presenter.ExitShortcut());
    EXPECT_TRUE(screen.closeAsked);
}

// Where the window cannot close (a page), Exit clears the board but for "New game", which alone is
// then a Tab stop and deals a new game with every button back.
TEST_F(PresenterTest, ExitWhereTheWindowCannotCloseLeavesOnlyNewGame) {
    screen.canClose = false;
    random.Append(DrawsFor(Plain));
    Open({22, 1});
    presenter.Press(Button(2));
    EXPECT_FALSE(screen.Shown("Image2"));
    EXPECT_FALSE(screen.Shown("q2"));
    EXPECT_FALSE(screen.Shown("Label1"));
    EXPECT_FALSE(screen.Shown("Button2"));
    EXPECT_EQ(screen.focused, "Button1");
    // The presenter says so too, which a front end reads rather than keeping its own copy.
    const auto buttonsShown = [this] {
        std::vector<bool> shown;
        for (int n = -1; n <= static_cast<int>(golden::Buttons.size()); ++n)
            shown.push_back(presenter.ButtonShown(n));
        return shown;
    };
    EXPECT_EQ(buttonsShown(), (std::vector<bool>{false, true, false, false, false}));
    presenter.Navigate(Button(0), Navigation::Tab);
    EXPECT_EQ(screen.focused, "Button1");
    // A press that reaches a hidden button (a tap queued behind Exit's) does nothing: the About window
    // once opened there, and its closing gave the focus to the hidden "About...".
    presenter.Press(Button(1));
    presenter.Press(Button(2));
    EXPECT_FALSE(screen.aboutOpened);
    EXPECT_FALSE(screen.Shown("Button2"));
    presenter.Press(Button(0));
    EXPECT_TRUE(screen.Shown("Button2"));
    EXPECT_TRUE(screen.Shown("Image1"));
    EXPECT_EQ(buttonsShown(), (std::vector<bool>{false, true, true, true, false}));
    presenter.Navigate(Button(0), Navigation::Tab);
    EXPECT_EQ(screen.focused, "Button2");
}

// A fresh deal tells the screen of what changed and nothing else: a control shown that was shown, a
// text set that it had, or a control hidden and shown again is an event a screen reader reads for
// nothing. After the winnings, in the middle of a game by the shortcut, after Exit where the window stays.
TEST_F(PresenterTest, AFreshDealTellsTheScreenOnlyOfChanges) {
    const auto toTheWinnings = [this] {
        Open({22});
        for (int slot = 1; slot <= 20; ++slot) Open({slot});
        presenter.Press(Picture(20));
        Answer(false);
        presenter.Press(Picture(table::PlayerPicture));
        ASSERT_EQ(screen.open, Question::Winnings);
    };
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void()> deal;
    };
    const std::vector<Case> cases{
        {"after the winnings", toTheWinnings, [this] { Answer(true); }},
        {"by the shortcut",
         [this] {
             Open({22, 1, 2});
         },
         [this] { EXPECT_TRUE(presenter.NewGameShortcut()); }},
        {"after Exit",
         [this] {
             screen.canClose = false;
             Open({22, 1});
             presenter.Press(Button(2));
         },
         [this] { presenter.Press(Button(0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        random.Append(DrawsFor(Plain));
        c.before();
        random.Append(DrawsFor(Plain));
        screen.told.clear();
        screen.toldText.clear();
        c.deal();
        EXPECT_TRUE(presenter.State().ChoosingCase);
        std::map<std::string, int> times;
        for (const auto& [name, change] : screen.told) {
            EXPECT_TRUE(change) << name << " shown or hidden as it was";
            EXPECT_EQ(++times[name], 1) << name << " hidden and shown again";
        }
        for (const auto& [name, change] : screen.toldText)
            EXPECT_TRUE(change) << name << " given its own text";
        EXPECT_FALSE(screen.told.empty());
    }
}

// Where the focus goes: Tab's stops, the board's keys, and the focus handed on when its control goes.
TEST_F(PresenterTest, TheFocusWalksTheStopsAndIsHandedOnWhenItsControlGoes) {
    struct Case {
        const char* what;
        std::function<void()> step;
        std::string focused;
    };
    const Case cases[] = {
        {"Tab from New game", [this] { presenter.Navigate(Button(0), Navigation::Tab); }, "Button2"},
        {"Tab past Exit: the board's first case", [this] { presenter.Navigate(Button(2), Navigation::Tab); },
         "Image1"},
        {"Tab from the board: the first prize", [this] { presenter.Navigate(Picture(0), Navigation::Tab); },
         "q1"},
        {"Tab from the prizes: round to New game", [this] { presenter.Navigate(Entry(1), Navigation::Tab); },
         "Button1"},
        {"Shift+Tab from New game: the prizes",
         [this] { presenter.Navigate(Button(0), Navigation::Backtab); }, "q1"},
        {"Down among the prizes", [this] { presenter.Navigate(Entry(1), Navigation::Down); }, "q2"},
        {"Shift+Tab back to the board: the case it left",
         [this] {
             presenter.FocusedOn(Picture(4));
             presenter.Navigate(Entry(2), Navigation::Backtab);
         },
         "Image5"},
        {"Right on the board", [this] { presenter.Navigate(Picture(4), Navigation::Right); }, "Image6"},
        {"End on the board", [this] { presenter.Navigate(Picture(5), Navigation::End); }, "Image22"},
        {"the focused case picked: its nearest neighbour",
         [this] {
             presenter.FocusedOn(Picture(21));
             presenter.Press(Picture(21));
         },
         "Image21"},
        {"the focused case opened: the next one along",
         [this] {
             presenter.FocusedOn(Picture(4));
             presenter.Press(Picture(4));
         },
         "Image6"},
        {"the focused prize leaves the board: the next one",
         [this] {
             presenter.FocusedOn(Entry(6));
             presenter.Press(Picture(5));
         },
         "q7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.step();
        EXPECT_EQ(screen.focused, c.focused);
    }
}

// The arrows, Home and End on the board, from a focused picture after clicks on a new deal (a pick,
// then openings, offers declined): where the focus goes, or that it stays. The cases lie along the top
// row and down the right column, the player's case inside the corner; hidden pictures are passed over.
TEST_F(PresenterTest, TheBoardsKeysGoAmongTheShownPictures) {
    constexpr int Stays = -1;
    struct Move {
        const char* what;
        std::vector<int> clicks;
        int from;  // 1..22, or 0 for the player's case
        Navigation key;
        int to;  // 1..22, 0 for the player's case, or Stays
    };
    const Move moves[] = {
        {"Right along the row", {}, 1, Navigation::Right, 2},
        {"Left along the row", {}, 2, Navigation::Left, 1},
        {"Left along the row, further on", {}, 6, Navigation::Left, 5},
        {"Left at the row's start stays", {}, 1, Navigation::Left, Stays},
        {"Left passes over hidden cases to none", {1}, 2, Navigation::Left, Stays},
        {"Up from the row stays", {}, 5, Navigation::Up, Stays},
        {"Down from the row before the pick stays", {}, 5, Navigation::Down, Stays},
        {"Right at the corner goes down the column", {}, 11, Navigation::Right, 12},
        {"Up at the corner goes back along the row", {}, 12, Navigation::Up, 11},
        {"Down the column", {}, 12, Navigation::Down, 13},
        {"Down at the column's end stays", {}, 22, Navigation::Down, Stays},
        {"Right from the column stays", {}, 15, Navigation::Right, Stays},
        {"Right passes a picked case", {3}, 2, Navigation::Right, 4},
        {"Right passes over hidden cases", {2, 3}, 1, Navigation::Right, 4},
        {"Left passes a picked case", {3}, 4, Navigation::Left, 2},
        {"Right turns the corner past opened cases", {11, 12}, 10, Navigation::Right, 13},
        {"Up turns the corner past opened cases", {11, 12}, 13, Navigation::Up, 10},
        {"Up passes over hidden ones round the corner", {10, 11}, 12, Navigation::Up, 9},
        {"Down from the row to the player's case", {1}, 5, Navigation::Down, 0},
        {"Left from the column to the player's case", {1}, 16, Navigation::Left, 0},
        // The player's case's middle is x 270, y 287 (lying): case 6 at x 248..293, case 17 at y 284..329.
        {"Up from the player's case to the case above it", {1}, 0, Navigation::Up, 6},
        {"Up from the player's case to the nearest shown", {1, 6}, 0, Navigation::Up, 5},
        {"Right from the player's case to the case beside it", {1}, 0, Navigation::Right, 17},
        {"Right from the upright player's case", {17}, 0, Navigation::Right, 16},
        {"Down from the player's case stays", {1}, 0, Navigation::Down, Stays},
        {"Left from the player's case stays", {1}, 0, Navigation::Left, Stays},
        {"Home to the first case", {}, 9, Navigation::Home, 1},
        {"Home to the first shown case", {1}, 9, Navigation::Home, 2},
        {"Home past hidden cases", {1, 2}, 16, Navigation::Home, 3},
        {"End to the last case", {}, 9, Navigation::End, 22},
        {"End to the player's case", {1}, 9, Navigation::End, 0},
    };
    const auto picture = [](int place) { return Picture(place == 0 ? table::PlayerPicture : place - 1); };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.what);
        random.Append(DrawsFor(Plain));
        presenter.Press(Button(0));
        for (const int slot : move.clicks) Open({slot});
        // The toolkit put the focus there.
        presenter.FocusedOn(picture(move.from));
        screen.focused = Name(picture(move.from));
        presenter.Navigate(picture(move.from), move.key);
        EXPECT_EQ(screen.focused, Name(picture(move.to == Stays ? move.from : move.to)));
    }
}

// The arrows, Home and End in the prize list, one list in board order passing over the entries of
// prizes gone: after a pick of case 5, cases 1, 2, 12 and 22 opened take entries 1, 2, 12 and 22.
TEST_F(PresenterTest, ThePrizeListsKeysPassOverTheEntriesGone) {
    constexpr int Stays = 0;
    Open({5, 1, 2, 12, 22});
    struct Move {
        int from;
        Navigation key;
        int to;
    };
    const Move moves[] = {
        {3, Navigation::Up, Stays},  {3, Navigation::Left, Stays}, {11, Navigation::Down, 13},
        {11, Navigation::Right, 13}, {13, Navigation::Up, 11},     {21, Navigation::Down, Stays},
        {7, Navigation::Home, 3},    {7, Navigation::End, 21},     {5, Navigation::Down, 6},
        {5, Navigation::Up, 4},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(::testing::Message() << "from q" << move.from << ", key " << static_cast<int>(move.key));
        presenter.FocusedOn(Entry(move.from));
        screen.focused = Name(Entry(move.from));
        presenter.Navigate(Entry(move.from), move.key);
        EXPECT_EQ(screen.focused, Name(Entry(move.to == Stays ? move.from : move.to)));
    }
}

// With nothing shown on the board or in the prize list (Exit where the window cannot close), no key
// moves the focus from "New game".
TEST_F(PresenterTest, NothingShownLeadsNowhereForEveryKey) {
    screen.canClose = false;
    Open({1});
    presenter.Press(Button(2));
    ASSERT_EQ(screen.focused, "Button1");
    for (const Navigation key : {Navigation::Left, Navigation::Right, Navigation::Up, Navigation::Down,
                                 Navigation::Home, Navigation::End}) {
        for (const int picture : {0, 10, 11, 21, table::PlayerPicture})
            presenter.Navigate(Picture(picture), key);
        presenter.Navigate(Entry(5), key);
    }
    presenter.Navigate(Button(0), Navigation::Backtab);
    EXPECT_EQ(screen.focused, "Button1");
}

// The player's case, focused at the final click, goes with the deal that follows; the focus waits for
// the new board and then goes to the case nearest to the player's case, as the table finds it.
TEST_F(PresenterTest, TheFocusOnTheOwnCaseAtTheEndGoesToTheNewDeal) {
    random.Append(DrawsFor(Plain));
    Open({22});
    for (int slot = 1; slot <= 20; ++slot) Open({slot});
    presenter.Press(Picture(20));
    Answer(false);
    presenter.FocusedOn(Picture(table::PlayerPicture));
    presenter.Press(Picture(table::PlayerPicture));
    ASSERT_EQ(screen.open, Question::Winnings);
    Answer(true);
    EXPECT_TRUE(presenter.State().ChoosingCase);
    const table::BoardNow dealt{.shown = [](int picture) { return picture != table::PlayerPicture; }};
    EXPECT_EQ(screen.focused, "Image" + std::to_string(table::NearestShown(dealt, table::PlayerPicture) + 1));
}

// Each deal paints every face over what it showed: with digits of one width, a number covers the
// earlier ones of no more digits, and of a longer one slivers stay beside the square. Three deals paint 23 -
// n, then n, then 5n mod 23 on slot n; the player's case then shows what its case showed.
TEST_F(PresenterTest, AFaceShowsTheNumbersPaintedOnItThatAreNotCovered) {
    random.Append(DrawsFor(Reversed));
    presenter.Press(Button(0));
    random.Append(DrawsFor(Scattered));
    presenter.Press(Button(0));
    const std::map<int, std::vector<int>> shown{
        {1, {22, 5}},   // 22, 1, 5
        {2, {10}},      // 21, 2, 10
        {9, {22}},      // 14, 9, 22
        {12, {14}},     // 11, 12, 14
        {15, {15, 6}},  // 8, 15, 6
        {20, {20, 8}},  // 3, 20, 8
        {22, {18}},     // 1, 22, 18
    };
    for (const auto& [slot, faces] : shown) {
        EXPECT_EQ(screen.painted[slot], faces) << "slot " << slot;
        EXPECT_EQ(presenter.FacesShown(slot - 1), faces) << "slot " << slot;
    }
    presenter.Press(Picture(0));
    EXPECT_EQ(screen.copied, 1);
    EXPECT_EQ(presenter.FacesShown(table::PlayerPicture), shown.at(1));
}

// The player's case lies or stands as the case picked did, which a screen reads from the presenter as
// it copies the picture.
TEST_F(PresenterTest, ThePlayersCaseStandsWhereThePickedOneStood) {
    std::optional<bool> atCopy;
    screen.onCopy = [&] { atCopy = presenter.PlayerStanding(); };
    for (int slot = 1; slot <= CaseCount; ++slot) {
        const golden::Box box = golden::Cases[static_cast<std::size_t>(slot - 1)];
        random.Append(DrawsFor(Plain));
        presenter.Press(Button(0));
        atCopy.reset();
        presenter.Press(Picture(slot - 1));
        EXPECT_EQ(atCopy, box.height > box.width) << "slot " << slot;
        EXPECT_EQ(presenter.PlayerStanding(), box.height > box.width) << "slot " << slot;
    }
}

// Space after Space on wherever the focus lands, as a blind player opens case after case: the focus
// is handed to a closed case while one is left, never to the player's own, where a press does nothing
// until the end. Every first case picked, each game up to its last question.
TEST_F(PresenterTest, AnOpeningHandsTheFocusToAClosedCaseWhileOneIsLeft) {
    for (int first = 0; first < CaseCount; ++first) {
        SCOPED_TRACE("the first press on Image" + std::to_string(first + 1));
        random.Append(DrawsFor(Plain));
        presenter.Press(Button(0));
        presenter.FocusedOn(Picture(first));
        Control focused = Picture(first);
        for (int press = 0; press <= ExchangeAt + 1; ++press) {
            presenter.Press(focused);
            if (screen.open == Question::Offer) Answer(false);
            if (screen.open == Question::Exchange) break;
            ASSERT_NE(screen.focused, "pl") << presenter.State().OpenedCount << " cases opened";
            ASSERT_EQ(screen.focused.rfind("Image", 0), 0u) << screen.focused;
            focused = Picture(std::stoi(screen.focused.substr(5)) - 1);
        }
        ASSERT_EQ(screen.open, Question::Exchange);
        Answer(false);
    }
}

// A page's box takes the focus as it opens, out of the board's controls, while the case the board
// remembers has gone (opened by the mouse while the focus was on the prize list): the focus stays in
// the box until the answer.
TEST_F(PresenterTest, AQuestionsBoxKeepsTheFocusUntilItIsAnswered) {
    Open({22, 1, 2});
    presenter.FocusedOn(Picture(5));
    presenter.FocusedOn(Entry(1));
    Open({6});
    screen.onAsk = [this] {
        screen.focused = "the box";
        presenter.FocusedOn(NoControl);
    };
    presenter.Press(Picture(4));
    ASSERT_EQ(screen.open, Question::Offer);
    EXPECT_EQ(screen.focused, "the box");
}

// What a toolkit or a page hands on may be none of the window's controls: every entry takes such a
// control as none, moving no focus, telling the screen nothing and reading nothing beside its own.
TEST_F(PresenterTest, AControlThatIsNoneOfTheWindowsIsTakenAsNone) {
    Open({22, 1});
    Heard();
    const Control strays[] = {
        Picture(-2),
        Picture(-1),
        Picture(table::PlayerPicture + 1),
        PrizeLabel(0),
        PrizeLabel(CaseCount + 1),
        Entry(-1),
        Entry(0),
        Entry(CaseCount + 1),
        Button(-1),
        Button(3),
        Button(40),
        {Control::Kind::Prompt, 4},
        {Control::Kind::None, 7},
    };
    const Navigation keys[] = {Navigation::Left, Navigation::Right, Navigation::Up,  Navigation::Down,
                               Navigation::Home, Navigation::End,   Navigation::Tab, Navigation::Backtab};
    for (const Control& stray : strays) {
        SCOPED_TRACE(::testing::Message()
                     << "kind " << static_cast<int>(stray.kind) << ", index " << stray.index);
        const std::string saved = presenter.Saved();
        presenter.FocusedOn(Picture(4));
        screen.focused = "Image5";
        screen.told.clear();
        for (const Navigation key : keys) presenter.Navigate(stray, key);
        presenter.Press(stray);
        EXPECT_EQ(screen.focused, "Image5");
        EXPECT_EQ(Heard(), Batches{});
        EXPECT_TRUE(screen.told.empty());
        EXPECT_EQ(presenter.Saved(), saved);
        if (stray.kind == Control::Kind::Picture) {
            EXPECT_TRUE(presenter.FacesShown(stray.index).empty());
        }

        // Focused on it, the board remembers the case it had, and a deal says its prompt alone.
        presenter.FocusedOn(stray);
        presenter.Navigate(Button(2), Navigation::Tab);
        EXPECT_EQ(screen.focused, "Image5");
        presenter.FocusedOn(stray);
        random.Append(DrawsFor(Plain));
        presenter.Press(Button(0));
        EXPECT_EQ(Heard(), (Batches{{w.pickPrompt}}));
        Open({22, 1});
        Heard();
    }
}

// The game's own calls name a slot or a prize 1..22; any other is a programming fault, which stops the
// program. Death tests need a process to die in; WebAssembly under node has none to spare.
#if GTEST_HAS_DEATH_TEST
using PresenterDeathTest = PresenterTest;
TEST_F(PresenterDeathTest, TheGamesCallsOnSlotsOutsideTheBoardStopTheProgram) {
    const std::pair<const char*, std::function<void(int)>> calls[] = {
        {"HideCase", [this](int n) { presenter.HideCase(n); }},
        {"ShowCase", [this](int n) { presenter.ShowCase(n); }},
        {"SetCaseTag", [this](int n) { presenter.SetCaseTag(n, 1); }},
        {"PaintFaceNumber", [this](int n) { presenter.PaintFaceNumber(n, 1); }},
        {"HidePrizeLabel", [this](int n) { presenter.HidePrizeLabel(n); }},
        {"ShowPrizeLabel", [this](int n) { presenter.ShowPrizeLabel(n, "1"); }},
        {"ShowBoardEntry", [this](int n) { presenter.ShowBoardEntry(n, "1"); }},
        {"HideBoardEntry", [this](int n) { presenter.HideBoardEntry(n); }},
    };
    for (const auto& [name, call] : calls) {
        for (const int n : {0, CaseCount + 1}) {
            SCOPED_TRACE(::testing::Message() << name << " " << n);
            EXPECT_DEATH(call(n), "internal check failed");
        }
    }
}
#endif

// A resumed game is drawn without a word, its question asked again.
TEST_F(PresenterTest, AResumedGameIsDrawnQuietlyWithItsQuestion) {
    Open({22, 1, 2, 3});
    presenter.Press(Picture(3));
    const std::string saved = presenter.Saved();
    Answer(false);
    Heard();
    screen.asked.clear();
    EXPECT_NE(presenter.Resume("valimbo-game 1"), "");
    EXPECT_TRUE(screen.asked.empty());
    EXPECT_EQ(presenter.Resume(saved), "");
    EXPECT_EQ(Heard(), Batches{});
    EXPECT_EQ(screen.asked, std::vector<std::string>{std::string(w.offerPrefix) + "108347"});
    EXPECT_TRUE(screen.Shown("Image4"));
    Answer(false);
    EXPECT_EQ(Heard(), (Batches{{Filled(w.spokenOpening, Face(4), golden::Prize(4))}}));
}

}  // namespace
}  // namespace valimbo::play
