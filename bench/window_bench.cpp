// Benchmarks of the real main window, offscreen: a deal, with its 22 painted bitmaps and 66 shown or
// hidden controls, and one opening click, each timed from the mouse click to the repainted window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Summary.h"
#include "Unit1.h"
#include "core/Random.h"
#include "platform/Button.h"
#include "platform/Lookup.h"
#include "platform/Picture.h"
#include "table/Texts.h"

namespace valimbo::bench {
namespace {

constexpr std::uint32_t Seed = 12345;

// Counts the widgets painted, to show that a timed click ends with the repainted window.
class PaintCounter final : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    std::int64_t painted = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++painted;
        return QObject::eventFilter(watched, event);
    }
};

class ShownForm {
public:
    ShownForm() : form_(random_, texts_) {
        form_.show();
        if (!QTest::qWaitForWindowExposed(&form_)) qFatal("the window was never shown");
    }

    // A press and release on the middle of the control, through the window as a player's click comes,
    // after which the window is repainted.
    void Click(const QWidget& control) {
        QTest::mouseClick(form_.windowHandle(), Qt::LeftButton, {}, control.geometry().center());
    }
    ui::TButton& NewGameButton() const { return ui::FindControl<ui::TButton>(form_, "Button1"); }
    ui::TImage& Case(int slot) const {
        return ui::FindControl<ui::TImage>(form_, ui::NumberedName("Image", slot));
    }
    // The window takes the keyboard, as the desktop gives it on a click into it.
    void Activate() {
        form_.activateWindow();
        if (!QTest::qWaitForWindowActive(&form_)) qFatal("the window never became active");
    }
    // A press and release through the window, after which the window is repainted.
    void Key(Qt::Key key) { QTest::keyClick(form_.windowHandle(), key); }

private:
    TwisterRandom random_{Seed};
    const table::Texts texts_{table::Language::Russian};
    TForm1 form_;
};

// Times each call on its own, after its unmeasured preparation, and reports the median call as well
// as the mean, with the widgets painted per call. Each benchmark runs a fixed number of calls: left to
// itself, the library would run calls until their measured time alone reached its minimum, and the
// preparations, many times longer than the calls, would stretch that to minutes.
constexpr int Calls = 300;
template <typename Prepare, typename Call>
void TimeEachCall(benchmark::State& state, Prepare prepare, Call call) {
    PaintCounter counter;
    std::int64_t painted = 0;
    std::vector<double> seconds;
    for (auto _ : state) {
        prepare();
        const std::int64_t before = counter.painted;
        const auto start = std::chrono::steady_clock::now();
        call();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        seconds.push_back(took.count());
        painted += counter.painted - before;
    }
    state.counters["median us"] = Median(seconds) * 1e6;
    state.counters["widgets painted"] =
        benchmark::Counter(static_cast<double>(painted), benchmark::Counter::kAvgIterations);
}

// A click of "New game" in the middle of a game: a deal over a board with a case picked and one open.
void BM_NewGameClick(benchmark::State& state) {
    ShownForm window;
    TimeEachCall(
        state,
        [&] {
            window.Click(window.Case(1));
            window.Click(window.Case(2));
        },
        [&] { window.Click(window.NewGameButton()); });
}
BENCHMARK(BM_NewGameClick)->UseManualTime()->Iterations(Calls)->Unit(benchmark::kMicrosecond);

// The deal's handler alone, as the window's creation runs it, without the repaint that follows.
void BM_NewGameCall(benchmark::State& state) {
    ShownForm window;
    ui::TButton& newGame = window.NewGameButton();
    TimeEachCall(
        state, [] {}, [&] { newGame.click(); });
    QApplication::processEvents();
}
BENCHMARK(BM_NewGameCall)->UseManualTime()->Iterations(Calls)->Unit(benchmark::kMicrosecond);

// The first opening of a game: case 1 picked, case 2 opened.
void BM_OpeningClick(benchmark::State& state) {
    ShownForm window;
    TimeEachCall(
        state,
        [&] {
            window.Click(window.NewGameButton());
            window.Click(window.Case(1));
        },
        [&] { window.Click(window.Case(2)); });
}
BENCHMARK(BM_OpeningClick)->UseManualTime()->Iterations(Calls)->Unit(benchmark::kMicrosecond);

// A key that moves the focus on the board: Right from case 1 to case 2, both repainted.
void BM_FocusMoveKey(benchmark::State& state) {
    ShownForm window;
    window.Activate();
    TimeEachCall(
        state, [&] { window.Key(Qt::Key_Home); }, [&] { window.Key(Qt::Key_Right); });
}
BENCHMARK(BM_FocusMoveKey)->UseManualTime()->Iterations(Calls)->Unit(benchmark::kMicrosecond);

// The first opening of a game by the keyboard: case 1 picked, Space on the case the board is entered
// at, and the focus goes on.
void BM_OpeningKey(benchmark::State& state) {
    ShownForm window;
    window.Activate();
    TimeEachCall(
        state,
        [&] {
            window.Click(window.NewGameButton());
            window.Click(window.Case(1));
            window.Key(Qt::Key_Backtab);
        },
        [&] { window.Key(Qt::Key_Space); });
}
BENCHMARK(BM_OpeningKey)->UseManualTime()->Iterations(Calls)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace valimbo::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    valimbo::bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    using valimbo::bench::Duration;
    using valimbo::bench::PrintRow;
    const auto median = [&](const char* name) -> std::optional<double> {
        const auto* figures = reporter.Find(name);
        if (figures == nullptr) return std::nullopt;
        return figures->counters.at("median us") * 1e3;
    };
    constexpr double Goal = 1e6;  // nanoseconds
    // On a scaled screen (QT_SCALE_FACTOR) the rows say at which scale they were measured.
    const qreal scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    const std::string at = scale == 1 ? "" : ", scale " + QString::number(scale).toStdString();
    if (const auto deal = median("BM_NewGameClick")) {
        PrintRow("window: New game click to repainted window, median" + at, Duration(*deal),
                 "1 ms (the goal)", *deal / Goal, 1.0);
    }
    if (const auto call = median("BM_NewGameCall")) {
        PrintRow("window: of it NewGame's handler alone, median" + at, Duration(*call), "-", {}, {});
    }
    if (const auto open = median("BM_OpeningClick")) {
        PrintRow("window: opening click to repainted window, median" + at, Duration(*open), "-", {}, {});
    }
    if (const auto move = median("BM_FocusMoveKey")) {
        PrintRow("window: key moving the focus to repainted window, median" + at, Duration(*move),
                 "1 ms (the goal)", *move / Goal, 1.0);
    }
    if (const auto open = median("BM_OpeningKey")) {
        PrintRow("window: key opening a case to repainted window, median" + at, Duration(*open),
                 "1 ms (the goal)", *open / Goal, 1.0);
    }
    return 0;
}
