// The saved game's reader on any text: what it accepts is a game that play reaches. It is written back
// as the same game, resumed on the presenter, and played to its end by a player seeded from the text,
// every step saved and read back, the screen checked against the game after each.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Random.h"
#include "core/SavedGame.h"
#include "fuzz/CheckedScreen.h"
#include "play/Presenter.h"
#include "table/BoardKeys.h"
#include "table/Texts.h"

namespace {

using namespace valimbo;

// Time enough for any game: 22 picks and openings, 6 offers, the exchange, the winnings, and the
// presses on the player's own case that open nothing.
constexpr int MostSteps = 400;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const GameReading reading = ReadGame(text);
    if (!reading.state) {
        FUZZ_REQUIRE(!reading.fault.empty());
        return 0;
    }
    const std::string written = WriteGame(*reading.state);
    const GameReading again = ReadGame(written);
    FUZZ_REQUIRE(again.state && WriteGame(*again.state) == written);

    static const table::Texts texts(table::Language::Russian);
    const std::uint32_t seed = fuzz::Hash(data, size);
    fuzz::CheckedScreen screen(texts, false);
    DealRandom deal(seed);
    play::Presenter presenter(screen, deal, texts);
    presenter.Start();
    const int heard = screen.Announced();
    FUZZ_REQUIRE(presenter.Resume(text).empty());
    FUZZ_REQUIRE(screen.Announced() == heard);
    FUZZ_REQUIRE(presenter.Saved() == written);
    screen.Check(presenter);

    TwisterRandom player(seed);
    for (int step = 0;; ++step) {
        FUZZ_REQUIRE(step < MostSteps);
        if (const Question open = screen.Open(); open != Question::None) {
            screen.CloseQuestion();
            presenter.Answer(player.Below(2) == 0);
            // Its winnings taken, the game is over and a new one is dealt.
            if (open == Question::Winnings) {
                FUZZ_REQUIRE(presenter.State().ChoosingCase && presenter.State().OpenedCount == 0);
                screen.Check(presenter);
                return 0;
            }
        } else {
            // Now and then the player's own case, which opens nothing until the end.
            std::vector<int> pictures = screen.ShownPictures();
            FUZZ_REQUIRE(!pictures.empty());
            if (pictures.size() > 1 && pictures.back() == table::PlayerPicture && player.Below(8) != 0)
                pictures.pop_back();
            presenter.Press(play::Picture(
                pictures[static_cast<std::size_t>(player.Below(static_cast<int>(pictures.size())))]));
        }
        screen.Check(presenter);
    }
}
