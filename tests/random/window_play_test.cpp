// A seeded random player of the real main window, offscreen: clicks anywhere in the window, real
// double-clicks, drags, right clicks, keys (cases played from the keyboard too), random answers to every
// box, "New game", the About window and its links, "Exit" and the window's close box. After every event
// the board that the window shows must agree with the game's state, the keyboard's focus must be on a
// shown control (and stay on the board under a key other than Tab), and no Qt warning may appear (see
// main.cpp).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Unit1.h"
#include "Unit2.h"
#include "core/BankOffer.h"
#include "core/GameState.h"
#include "core/Prizes.h"
#include "core/Random.h"
#include "platform/Label.h"
#include "platform/Lookup.h"
#include "platform/Picture.h"
#include "platform/ZavriURLLabel.h"
#include "support/BoardRules.h"
#include "support/GoldenQt.h"
#include "support/Language.h"
#include "support/MainWindowControls.h"
#include "support/ModalScript.h"
#include "support/UrlRecorder.h"

namespace {

const valimbo::golden::Words& Words = valimbo::golden::Russian;
const QString OfferCaption = valimbo::golden::Q(Words.offerCaption);
const QString OfferPrefix = valimbo::golden::Q(Words.offerPrefix);
const QString ExchangeCaption = valimbo::golden::Q(Words.exchangeCaption);
const QString ExchangeQuestion = valimbo::golden::Q(Words.exchangeQuestion);
const QString WinningsCaption = valimbo::golden::Q(Words.winningsCaption);
const QString WinningsPrefix = valimbo::golden::Q(Words.winningsPrefix);

using valimbo::CaseCount;
using valimbo::GameState;
using valimbo::OneBased;
using valimbo::PrizeTable;
using valimbo::PrizeText;
using valimbo::ui::FindControl;
using valimbo::ui::TForm2;
using valimbo::ui::TImage;
using valimbo::ui::TLabel;

constexpr std::uint32_t DefaultSeed = 20240611;
constexpr int DefaultEvents = 12000;

// VALIMBO_SEED replays another run; VALIMBO_EVENTS makes it shorter or longer.
unsigned long FromEnvironment(const char* name, unsigned long otherwise) {
    const char* given = std::getenv(name);
    return given != nullptr ? std::strtoul(given, nullptr, 10) : otherwise;
}
const std::uint32_t RunSeed = static_cast<std::uint32_t>(FromEnvironment("VALIMBO_SEED", DefaultSeed));
const int MaxEvents = static_cast<int>(FromEnvironment("VALIMBO_EVENTS", DefaultEvents));

// A press or release of the left button at a time of our choosing, as the window system reports it.
void Mouse(QWindow* window, const QPoint& at, QEvent::Type type, int timestamp) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), held, Qt::LeftButton, type, {}, timestamp);
    QCoreApplication::processEvents();
}

// The deal's generator, counting its draws: only dealing draws, so a new count is a new deal.
class CountingRandom final : public valimbo::Random {
public:
    explicit CountingRandom(std::uint32_t seed) : random_(seed) {}
    int Below(int bound) override {
        ++draws_;
        return random_.Below(bound);
    }
    long Draws() const { return draws_; }

private:
    valimbo::TwisterRandom random_;
    long draws_ = 0;
};

struct Figures {
    int sessions = 0;
    int deals = 0;
    int events = 0;
    int boardChecks = 0;
    int keysOnBoard = 0;
    int bankCalls = 0;
    int offersTaken = 0;
    int exchangeQuestions = 0;
    int exchangesMade = 0;
    int winnings = 0;
    int finalClicks = 0;
    int aboutWindows = 0;
    int linkClicks = 0;
    int blockedWhileModal = 0;
    int exits = 0;
    int closedByCloseBox = 0;
    int closedDuringABox = 0;
};

enum class Mode { Patient, Chaotic };

// What one answered box was, and how it was answered.
struct Answer {
    QString caption;
    QString text;
    bool yes;
};

class Player : public QObject {
public:
    explicit Player(std::uint32_t seed) : seed_(seed), dice_(seed) {}

    void Run();
    const Figures& Counted() const { return figures_; }
    bool Failed() const { return !problem_.empty() || ::testing::Test::HasFailure(); }
    std::string Report() const;

private:
    int Dice(int bound) { return dice_.Below(bound); }
    void Log(const std::string& what) { events_.push_back(what); }
    void Fail(const std::string& what) {
        if (problem_.empty()) problem_ = what;
    }

    void StartSession();
    void PlaySession();
    void EndSession();
    void Step();
    void CheckEvent(const GameState& before, const std::vector<Answer>& answers, bool ended);
    void CheckBoard(const GameState& s, const GameState* before = nullptr, bool dealt = false);
    valimbo::test::ScreenModel Screen() const;
    void RecordDeal(const GameState& s);
    void Junk(QWidget& modal);
    void DoubleClick(QWindow* window, const QPoint& at);
    void FinishDoubleClick();
    void CloseBehind(const QString& caption, const QString& text);
    void AnswerBox(QMessageBox& box);
    void PlayAbout(TForm2& about);

    QWindow* Window() const { return form_->windowHandle(); }
    TImage& Image(int slot) const { return valimbo::test::CasePicture(*form_, slot); }
    TImage& Pl() const { return valimbo::test::PlayerCase(*form_); }
    QPoint AnyPoint() { return {Dice(form_->width()), Dice(form_->height())}; }
    QPoint PointIn(const QRect& box) { return box.topLeft() + QPoint(Dice(box.width()), Dice(box.height())); }
    QPoint ControlPoint();
    QPoint CasePoint();
    void Click(QWindow* window, const QPoint& at, const char* what, Qt::MouseButton button = Qt::LeftButton);

    bool Enough() const { return figures_.events >= MaxEvents; }
    // Boxes and About windows that have come up and are not yet played.
    int ModalsWaiting() const { return boxes_.Waiting() + abouts_.Waiting(); }

    const std::uint32_t seed_;
    valimbo::TwisterRandom dice_;
    Figures figures_;
    std::vector<std::string> events_;
    std::string problem_;

    std::unique_ptr<CountingRandom> deal_;
    std::unique_ptr<TForm1> form_;
    valimbo::test::UrlRecorder opener_;
    // Each box and About window is played from inside its own loop, once it runs.
    valimbo::test::OnEachModal<QMessageBox> boxes_{
        [this](QMessageBox& box) { form_ ? AnswerBox(box) : Fail("a stray box"); }};
    valimbo::test::OnEachModal<TForm2> abouts_{
        [this](TForm2& about) { form_ ? PlayAbout(about) : Fail("a stray About window"); }};
    Mode mode_ = Mode::Chaotic;
    long drawsSeen_ = 0;
    GameState last_{};
    valimbo::test::BoardHistory history_;
    OneBased<QImage> pictureOfPrize_{};  // the picture each prize's case was dealt with
    std::vector<Answer> answers_;        // of the event in progress
    struct SecondHalf {
        QPointer<QWindow> window;
        QPoint at;
        int time;
    };
    std::optional<SecondHalf> secondHalf_;  // of a double-click whose first click is being handled
};

std::string Player::Report() const {
    std::string text = "seed " + std::to_string(seed_) + " (replay: VALIMBO_SEED=" + std::to_string(seed_) +
                       "), at event " + std::to_string(figures_.events) + ": " + problem_ +
                       "\nwhat was done:";
    const std::size_t from = events_.size() > 400 ? events_.size() - 400 : 0;
    if (from > 0) text += " ... (" + std::to_string(from) + " lines before)";
    for (std::size_t i = from; i < events_.size(); ++i)
        text += "\n  " + std::to_string(i + 1) + ' ' + events_[i];
    return text;
}

// Each session is a run of the program: a new window, played inside the application's own loop, which
// ends when the window closes (or the player has played enough).
void Player::Run() {
    // As in the program: the loop ends when the last window closes.
    QApplication::setQuitOnLastWindowClosed(true);
    while (!Failed() && !Enough()) {
        StartSession();
        QTimer::singleShot(0, this, [this] { PlaySession(); });
        if (const int status = QApplication::exec(); status != 0) {
            Fail("the application's loop ended with status " + std::to_string(status));
        }
        if (form_) {
            form_->close();
            EndSession();
        }
    }
}

void Player::PlaySession() {
    while (form_ && !Failed() && !Enough()) Step();
    if (form_) QCoreApplication::quit();
}

void Player::StartSession() {
    ++figures_.sessions;
    Log("session " + std::to_string(figures_.sessions));
    deal_ = std::make_unique<CountingRandom>(seed_ * 7919u + static_cast<std::uint32_t>(figures_.sessions));
    form_ = std::make_unique<TForm1>(*deal_, valimbo::test::Russian());
    form_->show();
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_.get())) Fail("the window never became active");
    drawsSeen_ = -1;
    CheckEvent(form_->State(), {}, false);
}

// The window was closed: it is hidden, nothing else is left up, and destroying it leaves no window.
void Player::EndSession() {
    if (form_->isVisible()) Fail("the window is still shown after it was closed");
    if (QApplication::activeModalWidget() != nullptr) Fail("a modal window outlived the main window");
    form_.reset();
    deal_.reset();
    if (!QApplication::topLevelWidgets().isEmpty()) Fail("a window outlived the main window's destruction");
}

// A point inside one of the window's 71 controls, shown or not: the click goes to whatever is there.
QPoint Player::ControlPoint() {
    std::vector<const QWidget*> controls;
    for (const QWidget* child : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) controls.push_back(child);  // not a box or the About window
    }
    return PointIn(controls[Dice(static_cast<int>(controls.size()))]->geometry());
}

// A point on a case picture that is shown, or anywhere when none is.
QPoint Player::CasePoint() {
    std::vector<const TImage*> shown;
    for (int slot = 1; slot <= CaseCount; ++slot) {
        if (Image(slot).isVisible()) shown.push_back(&Image(slot));
    }
    if (Pl().isVisible()) shown.push_back(&Pl());
    if (shown.empty()) return AnyPoint();
    return PointIn(shown[Dice(static_cast<int>(shown.size()))]->geometry());
}

void Player::Click(QWindow* window, const QPoint& at, const char* what, Qt::MouseButton button) {
    Log(std::string(what) + ' ' + std::to_string(at.x()) + ',' + std::to_string(at.y()));
    QTest::mouseClick(window, button, {}, at);
}

// A real double-click: a click, then a second press and release 80 ms later. When the first click
// brings up a modal window, the second half reaches the window behind while the modal one is up.
void Player::DoubleClick(QWindow* window, const QPoint& at) {
    Log("double-click " + std::to_string(at.x()) + ',' + std::to_string(at.y()));
    const int time = QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    secondHalf_ = SecondHalf{window, at, time + 80};
    Mouse(window, at, QEvent::MouseButtonPress, time);
    Mouse(window, at, QEvent::MouseButtonRelease, time);
    FinishDoubleClick();
}

void Player::FinishDoubleClick() {
    if (!secondHalf_) return;
    const SecondHalf half = *std::exchange(secondHalf_, std::nullopt);
    if (half.window) {
        Mouse(half.window, half.at, QEvent::MouseButtonPress, half.time);
        Mouse(half.window, half.at, QEvent::MouseButtonRelease, half.time);
    }
    QTest::lastMouseTimestamp = half.time + QTest::mouseDoubleClickInterval;
}

void Player::Step() {
    ++figures_.events;
    answers_.clear();
    const GameState before = form_->State();
    const int aboutBefore = figures_.aboutWindows;
    QWindow* window = Window();
    const int roll = Dice(200);
    bool closing = false;
    // A key other than Tab pressed with the focus on the board keeps the focus there.
    const bool onBoard = qobject_cast<const TImage*>(form_->focusWidget()) != nullptr;
    bool boardKey = false;
    if (mode_ == Mode::Patient) {
        // Plays a game on: mostly cases, by the mouse or, once the focus is on the board, as often
        // from the keyboard; now and then a stray click or a harmless key.
        if (roll < 170 && onBoard && Dice(2) == 0) {
            static const std::pair<Qt::Key, const char*> keys[] = {
                {Qt::Key_Space, "Space"}, {Qt::Key_Return, "Return"}, {Qt::Key_Right, "Right"},
                {Qt::Key_Down, "Down"},   {Qt::Key_Left, "Left"},     {Qt::Key_Up, "Up"},
            };
            const auto& [key, name] = keys[Dice(static_cast<int>(std::size(keys)))];
            Log(std::string("key ") + name);
            boardKey = true;
            QTest::keyClick(window, key);
        } else if (roll < 170) {
            if (Dice(6) == 0) {
                DoubleClick(window, CasePoint());
            } else {
                Click(window, CasePoint(), "click case");
            }
        } else if (roll < 190) {
            Click(window, AnyPoint(), "click");
        } else {
            // Shift+Tab from "New game" enters the board.
            static const std::pair<Qt::Key, const char*> keys[] = {
                {Qt::Key_Tab, "Tab"}, {Qt::Key_Backtab, "Backtab"}, {Qt::Key_Escape, "Escape"}};
            const auto& [key, name] = keys[Dice(static_cast<int>(std::size(keys)))];
            Log(std::string("key ") + name);
            boardKey = onBoard && key == Qt::Key_Escape;
            QTest::keyClick(window, key);
        }
    } else if (roll < 45) {
        Click(window, CasePoint(), "click case");
    } else if (roll < 95) {
        Click(window, ControlPoint(), "click control");
    } else if (roll < 120) {
        Click(window, AnyPoint(), "click");
    } else if (roll < 138) {
        DoubleClick(window, Dice(2) == 0 ? CasePoint() : ControlPoint());
    } else if (roll < 146) {
        const QPoint from = CasePoint();
        const QPoint to = Dice(2) == 0 ? CasePoint() : AnyPoint();
        Log("drag " + std::to_string(from.x()) + ',' + std::to_string(from.y()) + " to " +
            std::to_string(to.x()) + ',' + std::to_string(to.y()));
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    } else if (roll < 151) {
        Click(window, CasePoint(), "right click", Qt::RightButton);
    } else if (roll < 181) {
        static const std::pair<Qt::Key, const char*> keys[] = {
            {Qt::Key_Tab, "Tab"},     {Qt::Key_Backtab, "Backtab"}, {Qt::Key_Return, "Return"},
            {Qt::Key_Enter, "Enter"}, {Qt::Key_Space, "Space"},     {Qt::Key_Escape, "Escape"},
            {Qt::Key_Left, "Left"},   {Qt::Key_Right, "Right"},     {Qt::Key_Up, "Up"},
            {Qt::Key_Down, "Down"},   {Qt::Key_Home, "Home"},       {Qt::Key_End, "End"},
        };
        const auto& [key, name] = keys[Dice(static_cast<int>(std::size(keys)))];
        Log(std::string("key ") + name);
        boardKey = onBoard && key != Qt::Key_Tab && key != Qt::Key_Backtab;
        QTest::keyClick(window, key);
    } else if (roll < 189) {
        Click(window, PointIn(valimbo::test::Button(*form_, 1).geometry()), "New game");
    } else if (roll < 196) {
        Click(window, PointIn(valimbo::test::Button(*form_, 2).geometry()), "About...");
    } else if (roll < 198) {
        Click(window, PointIn(valimbo::test::Button(*form_, 3).geometry()), "Exit");
    } else {
        // What the window manager sends for the close box.
        Log("close box");
        closing = true;
        QCloseEvent close;
        QCoreApplication::sendEvent(window, &close);
    }

    if (ModalsWaiting() != 0) Fail("a box is still counted as open after the event");
    // One event is one click at most: one question of each kind, one About window.
    std::map<QString, int> asked;
    for (const Answer& a : answers_) {
        if (++asked[a.caption] > 1) Fail("one event brought \"" + a.caption.toStdString() + "\" twice");
    }
    if (figures_.aboutWindows > aboutBefore + 1) Fail("one event opened the About window twice");
    const bool ended = !form_->isVisible();
    CheckEvent(before, answers_, ended);
    figures_.keysOnBoard += boardKey;
    if (!ended && boardKey && qobject_cast<const TImage*>(form_->focusWidget()) == nullptr) {
        const QWidget* focused = form_->focusWidget();
        Fail("a key on the board took the focus off it, to " +
             (focused == nullptr ? std::string("nothing") : focused->objectName().toStdString()));
    }
    if (ended) {
        figures_.exits += !closing;
        figures_.closedByCloseBox += closing;
        EndSession();
    }
}

// Once an event is handled: the boxes it brought were answered as the game says, and the board agrees
// with the state.
void Player::CheckEvent(const GameState& before, const std::vector<Answer>& answers, bool ended) {
    const GameState& s = form_->State();
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const Answer& a = answers[i];
        const bool last = i + 1 == answers.size();
        if (a.caption == OfferCaption) {
            // An accepted offer is what the winnings say; a declined one ends nothing.
            const QString offer = a.text.mid(OfferPrefix.size());
            const bool winningsNext = !last && answers[i + 1].caption == WinningsCaption;
            if (a.yes != winningsNext)
                Fail("the bank's offer was answered " + std::string(a.yes ? "Yes" : "No") +
                     (winningsNext ? ", and the game ended" : ", and the game went on"));
            figures_.offersTaken += winningsNext;
            if (winningsNext && answers[i + 1].text != WinningsPrefix + offer) {
                Fail("the winnings are not the accepted offer");
            }
        }
        if (a.caption == ExchangeCaption) {
            const bool swapped = s.CaseContents[before.PlayerSlot] != before.CaseContents[before.PlayerSlot];
            if (a.yes != swapped)
                Fail("the exchange was answered " + std::string(a.yes ? "Yes" : "No") +
                     (swapped ? ", and the cases were exchanged" : ", and nothing changed"));
            figures_.exchangesMade += swapped;
        }
    }
    if (ended) return;
    if (QApplication::activeModalWidget() != nullptr) Fail("a modal window is still up after the event");
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != form_.get() && top->isVisible()) Fail("a window other than the main one is still shown");
    }
    // Wherever the keyboard's focus went, it is on a control the player sees.
    const QWidget* focused = form_->focusWidget();
    if (focused == nullptr) {
        Fail("no control of the window has the keyboard's focus");
    } else if (!focused->isVisibleTo(form_.get())) {
        Fail("the keyboard's focus is on the hidden " + focused->objectName().toStdString());
    }
    const bool dealt = deal_->Draws() != drawsSeen_;
    if (dealt) RecordDeal(s);
    const GameState checked = std::exchange(last_, s);  // as the last check saw it
    CheckBoard(s, &checked, dealt);
}

void Player::RecordDeal(const GameState& s) {
    ++figures_.deals;
    drawsSeen_ = deal_->Draws();
    for (int n = 1; n <= CaseCount; ++n) pictureOfPrize_[s.CaseContents[n]] = Image(n).Picture();
    // Some games are played on to their end, others are interrupted at every turn.
    mode_ = Dice(5) < 2 ? Mode::Patient : Mode::Chaotic;
    Log(mode_ == Mode::Patient ? "(deal: patient play)" : "(deal: chaotic play)");
}

// The board's rules, over what the window's controls show: after an event that took the game from before
// to s, or, with no before, as the board stands. Beyond what the rules can read, the player's picture is
// that of the case whose prize the player holds.
void Player::CheckBoard(const GameState& s, const GameState* before, bool dealt) {
    ++figures_.boardChecks;
    const valimbo::test::ScreenModel screen = Screen();
    if (std::string problem = valimbo::test::BoardViolation(s, screen); !problem.empty())
        return Fail(problem);
    const std::string problem =
        before != nullptr ? history_.Follow(*before, s, screen, dealt) : history_.Check(s, screen);
    if (!problem.empty()) return Fail(problem);
    if (!s.ChoosingCase && Pl().Picture() != pictureOfPrize_[s.CaseContents[s.PlayerSlot]]) {
        Fail("the player's case does not show the picture of the case whose prize the player holds");
    }
}

// What the controls show; a case's face is the number assistive technology reads as its name.
valimbo::test::ScreenModel Player::Screen() const {
    valimbo::test::ScreenModel screen;
    const auto caption = [](const TLabel& label) {
        return label.isVisible() ? std::optional(label.Caption().toStdString()) : std::nullopt;
    };
    for (int n = 1; n <= CaseCount; ++n) {
        screen.cases[n] = {Image(n).isVisible(), Image(n).Tag(), Image(n).text().toInt()};
        screen.prizeLabels[n] = caption(valimbo::test::PrizeLabel(*form_, n));
        screen.boardEntries[n] = caption(valimbo::test::BoardEntry(*form_, n));
    }
    screen.playerCaseVisible = Pl().isVisible();
    screen.playerFace = Pl().text().toInt();
    screen.pickPromptVisible = valimbo::test::PickPrompt(*form_).isVisible();
    return screen;
}

// Events for the main window while a modal window is up: none of them may reach the game.
void Player::Junk(QWidget& modal) {
    const GameState before = form_->State();
    const long draws = deal_->Draws();
    const int count = 1 + Dice(3);
    for (int i = 0; i < count; ++i) {
        switch (Dice(4)) {
        case 0: Click(Window(), CasePoint(), "  behind: click case"); break;
        case 1: Click(Window(), ControlPoint(), "  behind: click control"); break;
        case 2:
            Log("  behind: double-click");
            QTest::mouseDClick(Window(), Qt::LeftButton, {}, CasePoint());
            break;
        default:
            Log("  behind: key Return");
            QTest::keyClick(Window(), Qt::Key_Return);
            break;
        }
    }
    ++figures_.blockedWhileModal;
    const GameState& now = form_->State();
    if (now.CaseContents.items != before.CaseContents.items || now.OpenedCount != before.OpenedCount ||
        now.ChoosingCase != before.ChoosingCase || deal_->Draws() != draws) {
        Fail("the game changed behind a modal window");
    }
    if (QApplication::activeModalWidget() != &modal)
        Fail("the modal window lost its place to the window behind");
}

void Player::AnswerBox(QMessageBox& box) {
    FinishDoubleClick();
    const GameState& s = form_->State();
    const QString caption = box.windowTitle();
    Log("  box \"" + caption.toStdString() + "\": " + box.text().toStdString());
    if (ModalsWaiting() != 1) Fail("a second box came while one was up");
    if (box.parentWidget() != form_.get() || !box.isModal())
        Fail("the box is not the main window's modal box");
    const QString offer = QString::fromStdString(valimbo::BankOffer(s, valimbo::test::Russian()));
    if (caption == OfferCaption) {
        ++figures_.bankCalls;
        if (box.text() != OfferPrefix + offer) Fail("the bank's offer");
    } else if (caption == ExchangeCaption) {
        ++figures_.exchangeQuestions;
        if (box.text() != ExchangeQuestion) Fail("the exchange question");
    } else if (caption == WinningsCaption) {
        ++figures_.winnings;
        figures_.finalClicks += s.OpenedCount == CaseCount - 1;
        if (box.text() != WinningsPrefix + offer) Fail("the winnings");
    } else {
        Fail("a box nobody asked for");
    }
    if (!form_->isVisible()) {
        // The window closed while an earlier box was up, and the program is ending.
        Fail("a box came after the main window had closed");
        return;
    }
    // Behind the box the board stays as it was when the box came.
    CheckBoard(s);
    if (Dice(4) == 0) Junk(box);
    if (mode_ == Mode::Chaotic && Dice(40) == 0) return CloseBehind(caption, box.text());

    const QList<QAbstractButton*> buttons = box.buttons();
    QAbstractButton* chosen = nullptr;  // the button the answer presses
    QWindow* window = box.windowHandle();
    // What a player expects of the keys: Escape and the close box say No, or OK where OK is all there
    // is; Return and Enter say Yes, or OK.
    QAbstractButton* escape =
        box.button(QMessageBox::No) != nullptr ? box.button(QMessageBox::No) : box.button(QMessageBox::Ok);
    QAbstractButton* accept =
        box.button(QMessageBox::Yes) != nullptr ? box.button(QMessageBox::Yes) : box.button(QMessageBox::Ok);
    switch (Dice(mode_ == Mode::Patient ? 3 : 6)) {
    case 0:
    case 1: {
        // Patient play mostly declines, so that games run long.
        QAbstractButton* no = box.button(QMessageBox::No);
        chosen = mode_ == Mode::Patient && no != nullptr && Dice(8) != 0
                     ? no
                     : buttons[Dice(static_cast<int>(buttons.size()))];
        Click(window, chosen->mapTo(&box, chosen->rect().center()),
              ("  answer: click " + chosen->text().toStdString()).c_str());
        break;
    }
    case 2:
        chosen = escape;
        Log("  answer: key Escape");
        QTest::keyClick(window, Qt::Key_Escape);
        break;
    case 3:
        chosen = accept;
        Log("  answer: key Return");
        QTest::keyClick(window, Dice(2) == 0 ? Qt::Key_Return : Qt::Key_Enter);
        break;
    case 4:
        chosen = qobject_cast<QAbstractButton*>(box.focusWidget());
        Log("  answer: key Space");
        QTest::keyClick(window, Qt::Key_Space);
        break;
    default: {
        chosen = escape;
        Log("  answer: close box");
        QCloseEvent close;
        QCoreApplication::sendEvent(window, &close);
        break;
    }
    }
    if (chosen == nullptr || !buttons.contains(chosen)) Fail("the answer pressed no button of the box");
    const bool yes = chosen != nullptr && chosen == box.button(QMessageBox::Yes);
    answers_.push_back({caption, box.text(), yes});
    if (box.isVisible()) {
        Fail("the answer left the box open");
        box.done(QMessageBox::No);
    }
}

// The main window is closed while a modal window is up: that ends the program, so the modal window's
// loop ends by itself, as if answered No.
void Player::CloseBehind(const QString& caption, const QString& text) {
    Log("  behind: a close event for the main window");
    ++figures_.closedDuringABox;
    QCloseEvent close;
    QCoreApplication::sendEvent(Window(), &close);
    if (form_->isVisible()) Fail("the main window did not close");
    if (!caption.isEmpty()) answers_.push_back({caption, text, false});
}

void Player::PlayAbout(TForm2& about) {
    FinishDoubleClick();
    ++figures_.aboutWindows;
    Log("  About window");
    if (ModalsWaiting() != 1) Fail("the About window came while a box was up");
    if (about.parentWidget() != form_.get()) Fail("the About window is not the main window's");
    if (form_->findChildren<TForm2*>().size() != 1) Fail("more than one About window");

    QPointer<TForm2> guard(&about);
    QWindow* window = about.windowHandle();
    const QWidget& panel = FindControl<QWidget>(about, "Panel1");
    const QRect x = FindControl<QWidget>(panel, "Label2").geometry();
    const int events = Dice(6);
    for (int i = 0; i < events && guard && about.isVisible(); ++i) {
        QPoint at;
        bool keyCloses = false;  // Escape, or Enter or Space on the focused "[X]", closes it as a click does
        switch (Dice(5)) {
        case 0: {
            const char* link = Dice(2) == 0 ? "ZavriURLLabel1" : "ZavriURLLabel2";
            const std::size_t opened = opener_.opened.size();
            Click(window, PointIn(FindControl<QWidget>(panel, link).geometry()), "  about: click link");
            ++figures_.linkClicks;
            if (opener_.opened.size() != opened + 1) Fail("a link click opened nothing");
            break;
        }
        case 1:
            at = PointIn(about.rect());
            Click(window, at, "  about: click");
            break;
        case 2: {
            static const std::pair<Qt::Key, const char*> keys[] = {
                {Qt::Key_Escape, "Escape"}, {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"},
                {Qt::Key_Space, "Space"},   {Qt::Key_Tab, "Tab"},
            };
            const auto& [key, name] = keys[Dice(5)];
            Log(std::string("  about: key ") + name);
            const QWidget* focused = about.focusWidget();
            const bool onLink = qobject_cast<const valimbo::ui::TZavriURLLabel*>(focused) != nullptr;
            const bool acts = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
            keyCloses = key == Qt::Key_Escape || (acts && focused == &FindControl<QWidget>(panel, "Label2"));
            const std::size_t opened = opener_.opened.size();
            QTest::keyClick(window, key);
            if (opener_.opened.size() != opened + (acts && onLink ? 1 : 0))
                Fail("Enter or Space on a focused link opens it, and no other key opens anything");
            if (keyCloses && guard && about.isVisible())
                Fail("a key that closes it left the About window open");
            break;
        }
        case 3:
            at = PointIn(about.rect());
            Log("  about: double-click " + std::to_string(at.x()) + ',' + std::to_string(at.y()));
            QTest::mouseDClick(window, Qt::LeftButton, {}, at);
            break;
        default:
            if (Dice(8) == 0) return CloseBehind({}, {});
            Junk(about);
            break;
        }
        // Only "[X]" and its keys close it.
        if (guard && !about.isVisible() && !x.contains(at) && !keyCloses)
            Fail("the About window closed without \"[X]\" or Escape");
    }
    if (guard && about.isVisible()) {
        Click(window, PointIn(x), "  about: [X]");
        if (guard && about.isVisible()) {
            Fail("\"[X]\" left the About window open");
            about.done(QDialog::Rejected);
        }
    }
}

TEST(RandomWindowPlay, BoardAgreesWithTheGameAfterEveryEvent) {
    Player player(RunSeed);
    player.Run();
    const Figures& f = player.Counted();
    std::printf(
        "random window play: seed %u, %d events in %d sessions, %d deals, %d board checks, %d keys on the "
        "board; %d bank calls "
        "(%d offers taken), %d exchange questions (%d exchanges), %d winnings (%d final clicks); %d About "
        "windows, %d link clicks; %d times events behind a modal window; %d exits, %d close boxes "
        "(%d while a box was up); %s\n",
        RunSeed, f.events, f.sessions, f.deals, f.boardChecks, f.keysOnBoard, f.bankCalls, f.offersTaken,
        f.exchangeQuestions, f.exchangesMade, f.winnings, f.finalClicks, f.aboutWindows, f.linkClicks,
        f.blockedWhileModal, f.exits, f.closedByCloseBox, f.closedDuringABox,
        player.Failed() ? "FAILED" : "no failure");
    ASSERT_FALSE(player.Failed()) << player.Report();
    // The run must have reached what it claims to play.
    EXPECT_GT(f.finalClicks, 0);
    EXPECT_GT(f.exchangeQuestions, 0);
    EXPECT_GT(f.aboutWindows, 0);
    EXPECT_GT(f.linkClicks, 0);
    EXPECT_GT(f.keysOnBoard, 0);
    EXPECT_GT(f.closedDuringABox, 0);
    EXPECT_GT(f.sessions, 1);
}

}  // namespace
