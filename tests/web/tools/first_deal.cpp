// Prints the prize index of every slot, slot 1 first, in the first game that a seed deals: what the
// page must deal for ?seed=N. With DEALS, the games dealt one after another from that seed, each line
// the deal's seed and then its prizes. A seed that is none is refused in the game's Russian words.
// Usage: first_deal SEED [DEALS]
#include <cstdio>
#include <cstdlib>

#include "core/Game.h"
#include "core/Random.h"
#include "core/Seed.h"
#include "headless/NullView.h"
#include "support/Language.h"

int main(int argc, char** argv) {
    const int deals = argc == 3 ? std::atoi(argv[2]) : 1;
    if (argc < 2 || argc > 3 || deals < 1) {
        std::fprintf(stderr, "usage: first_deal SEED [DEALS]\n");
        return 2;
    }
    const valimbo::SeedReading reading = valimbo::ReadSeed(argv[1]);
    if (reading.fault != valimbo::SeedFault::None) {
        // In the game's own Russian words, as the page in the tests' browsers says it.
        std::fprintf(stderr, "first_deal: %s\n",
                     valimbo::SeedComplaint(argv[1], reading, valimbo::test::Russian()).c_str());
        return 2;
    }
    valimbo::headless::NullView view;
    valimbo::DealRandom random(reading.seed);
    valimbo::Game game(view, random, valimbo::test::Russian());
    for (int deal = 1; deal <= deals; ++deal) {
        game.NewGame();
        if (argc == 3) std::printf("%u ", random.DealSeed());
        for (int slot = 1; slot <= valimbo::CaseCount; ++slot) {
            std::printf("%d%c", game.State().CaseContents[slot], slot < valimbo::CaseCount ? ' ' : '\n');
        }
    }
    return 0;
}
