// Prints the prize index of every slot, slot 1 first, in the first game that a seed deals: what the
// page must deal for ?seed=N. Usage: first_deal SEED
#include <cstdio>
#include <string>

#include "core/Game.h"
#include "core/Random.h"
#include "core/Seed.h"
#include "support/Language.h"

namespace {

// The deal alone is wanted, not the screen.
class Unseen final : public valimbo::BoardView {
public:
    void HideCase(int) override {}
    void ShowCase(int) override {}
    void SetCaseTag(int, int) override {}
    void PaintFaceNumber(int, int) override {}
    void HidePrizeLabel(int) override {}
    void ShowPrizeLabel(int, const std::string&) override {}
    void ShowBoardEntry(int, const std::string&) override {}
    void HideBoardEntry(int) override {}
    void TakePlayerPicture(int) override {}
    void ShowPlayerCase() override {}
    void HidePlayerCase() override {}
    void ShowPickPrompt() override {}
    void HidePickPrompt() override {}
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    void Inform(const std::string&, const std::string&) override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: first_deal SEED\n");
        return 2;
    }
    const valimbo::SeedReading reading = valimbo::ReadSeed(argv[1]);
    if (!reading.fault.empty()) {
        std::fprintf(stderr, "first_deal: %s\n", valimbo::SeedComplaint(argv[1], reading).c_str());
        return 2;
    }
    Unseen view;
    valimbo::TwisterRandom random(reading.seed);
    valimbo::Game game(view, random, valimbo::test::Russian());
    game.NewGame();
    for (int slot = 1; slot <= valimbo::CaseCount; ++slot) {
        std::printf("%d%c", game.State().CaseContents[slot], slot < valimbo::CaseCount ? ' ' : '\n');
    }
    return 0;
}
