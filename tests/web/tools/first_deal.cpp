// Prints the prize index of every slot, slot 1 first, in the first game that a seed deals: what the
// page must deal for ?seed=N. Usage: first_deal SEED
#include <cstdio>

#include "core/Game.h"
#include "core/Random.h"
#include "core/Seed.h"
#include "headless/NullView.h"
#include "support/Language.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: first_deal SEED\n");
        return 2;
    }
    const valimbo::SeedReading reading = valimbo::ReadSeed(argv[1]);
    if (reading.fault != valimbo::SeedFault::None) {
        const valimbo::table::Texts english(valimbo::table::Language::English);
        std::fprintf(stderr, "first_deal: %s\n", valimbo::SeedComplaint(argv[1], reading, english).c_str());
        return 2;
    }
    valimbo::headless::NullView view;
    valimbo::TwisterRandom random(reading.seed);
    valimbo::Game game(view, random, valimbo::test::Russian());
    game.NewGame();
    for (int slot = 1; slot <= valimbo::CaseCount; ++slot) {
        std::printf("%d%c", game.State().CaseContents[slot], slot < valimbo::CaseCount ? ' ' : '\n');
    }
    return 0;
}
