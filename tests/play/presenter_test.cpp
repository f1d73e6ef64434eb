// The presenter on a screen that records what it is asked: what a screen reader hears and in which
// batches, where the focus goes, the Tab stops, the shortcuts and the questions, each as a table of
// cases played on the plain deal (slot n holds prize n and shows face 23 - n).
#include <gtest/gtest.h>

#include <functional>
#include <map>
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
    void SetShown(Control control, bool shown) override { shown_[Name(control)] = shown; }
    void SetText(Control, const std::string&) override {}
    void PaintFace(int, int) override {}
    void CopyToPlayer(int slot) override { copied = slot; }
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
    std::vector<std::string> asked;
    std::function<void()> onAsk;  // what the box does as it opens
    Question open = Question::None;
    std::string focused;
    int copied = 0;
    bool aboutOpened = false;
    bool closeAsked = false;
    bool canClose = true;

private:
    std::map<std::string, bool> shown_;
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
         // The player's case now shows case 21's face; the opened case shows the prize given away.
         {{Filled(w.spokenExchange, Face(21)), Filled(w.spokenOpening, Face(21), golden::Prize(22))}}},
        {"the exchange refused",
         toExchange,
         [this] {
             presenter.Press(Picture(20));
             Answer(false);
         },
         {{Filled(w.spokenKeep, Face(22)), opening(21)}}},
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
        {"a new game by the button",
         [this] {
             Open({22, 1});
         },
         [this] { presenter.Press(Button(0)); },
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
    presenter.Navigate(Button(0), Navigation::Tab);
    EXPECT_EQ(screen.focused, "Button1");
    presenter.Press(Button(0));
    EXPECT_TRUE(screen.Shown("Button2"));
    EXPECT_TRUE(screen.Shown("Image1"));
    presenter.Navigate(Button(0), Navigation::Tab);
    EXPECT_EQ(screen.focused, "Button2");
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
