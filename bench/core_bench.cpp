// Benchmarks of the game core: dealing, the bank's offer and a whole game of clicks. Dealing is set
// against its floor, the random draws that any deal with the redraw rule has to make.
#include <benchmark/benchmark.h>

#include <string>

#include "Summary.h"
#include "core/BankOffer.h"
#include "core/Game.h"
#include "headless/NullView.h"

namespace valimbo {
namespace {

const table::Texts texts(table::Language::Russian);

constexpr std::uint32_t Seed = 12345;

void BM_NewGame(benchmark::State& state) {
    headless::NullView view;
    TwisterRandom random(Seed);
    Game game(view, random, texts);
    for (auto _ : state) {
        game.NewGame();
        benchmark::DoNotOptimize(game.State());
    }
}
BENCHMARK(BM_NewGame);

// The draws of a deal alone: the same generator behind the same interface, the same redraw rule.
void BM_NewGameDrawFloor(benchmark::State& state) {
    TwisterRandom twister(Seed);
    Random& random = twister;
    std::int64_t draws = 0;
    const auto drawUnused = [&](OneBased<bool>& used) {
        int drawn = 0;
        do {
            drawn = random.Below(CaseCount) + 1;
            ++draws;
        } while (used[drawn]);
        used[drawn] = true;
        return drawn;
    };
    for (auto _ : state) {
        OneBased<bool> usedPrizes{};
        OneBased<bool> usedFaces{};
        for (int slot = 1; slot <= CaseCount; ++slot) {
            benchmark::DoNotOptimize(drawUnused(usedPrizes));
            benchmark::DoNotOptimize(drawUnused(usedFaces));
        }
    }
    state.counters["draws/deal"] = static_cast<double>(draws) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_NewGameDrawFloor);

void BM_BankOffer(benchmark::State& state) {
    GameState s{};
    for (int slot = 1; slot <= CaseCount; ++slot) s.CaseContents[slot] = slot;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(BankOffer(s, texts));
    }
}
BENCHMARK(BM_BankOffer);

// One game per iteration: pick case 1, open 2..22 declining every question, then the final click,
// which ends the game and deals the next one.
void BM_WholeGameOfClicks(benchmark::State& state) {
    headless::NullView view;
    TwisterRandom random(Seed);
    Game game(view, random, texts);
    view.game = &game;
    game.NewGame();
    for (auto _ : state) {
        for (int tag = 1; tag <= CaseCount; ++tag) game.CaseClicked(tag);
        game.CaseClicked(PlayerCaseTag);
    }
    state.counters["clicks"] = benchmark::Counter(static_cast<double>(state.iterations()) * (CaseCount + 1),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeGameOfClicks);

}  // namespace
}  // namespace valimbo

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    valimbo::bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    using valimbo::bench::Duration;
    using valimbo::bench::PrintRow;
    const auto* deal = reporter.Find("BM_NewGame");
    const auto* floor = reporter.Find("BM_NewGameDrawFloor");
    if (deal != nullptr && floor != nullptr) {
        PrintRow("core: NewGame, per deal", Duration(deal->nanoseconds),
                 Duration(floor->nanoseconds) + " (its random draws alone)",
                 deal->nanoseconds / floor->nanoseconds, 2.0);
    }
    if (const auto* game = reporter.Find("BM_WholeGameOfClicks")) {
        PrintRow("core: CaseClicked, a whole game of 23 clicks and the next deal",
                 Duration(game->nanoseconds), "-", {}, {});
    }
    if (const auto* offer = reporter.Find("BM_BankOffer")) {
        PrintRow("core: BankOffer, per call", Duration(offer->nanoseconds), "-", {}, {});
    }
    return 0;
}
