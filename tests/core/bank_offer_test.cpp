// The bank's offer, which is also the winnings text, for chosen sets of unopened cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/BankOffer.h"
#include "core/Game.h"
#include "support/Language.h"

namespace valimbo {
namespace {

// A state whose unopened cases hold these prize values, in the last slots; the other slots are opened.
GameState StateWithValues(const std::vector<std::int32_t>& values) {
    // Value-initialised, so every slot starts at 0, which marks an opened case.
    GameState s{};
    // The slot before the first one to fill. With 4 values it is 18, and they go into slots 19 to
    // 22.
    int slot = CaseCount - static_cast<int>(values.size());
    for (const std::int32_t value : values) {
        // Each value must be in the prize table: one that is not would give index 23, outside
        // 1..22.
        const auto* found = std::find(PrizeTable.items.begin(), PrizeTable.items.end(), value);
        // Cases hold a prize's index counted from 1, not its value: 5 is the fourth item, so it is
        // stored as 4.
        s.CaseContents[++slot] = static_cast<std::int32_t>(found - PrizeTable.items.begin()) + 1;
    }
    return s;
}

// The values of the prizes first..last.
std::vector<std::int32_t> Prizes(int first, int last) {
    std::vector<std::int32_t> values;
    for (int k = first; k <= last; ++k) values.push_back(PrizeTable[k]);
    return values;
}

TEST(BankOffer, Table) {
    struct Row {
        const char* what;
        std::vector<std::int32_t> values;
        std::string offer;
    };
    // More than 10 cases divide by 55, fewer by their own count: prizes 1 to 11 sum to 9110, and
    // 9110 / 55 gives 165, while 1 to 10 give 4110 / 10 = 411. The cap of 300000 applies while two
    // or more cases are left. An average equal to the value of a named prize is written as that
    // prize, so -2 reads "Щетка" and -1 reads "0.01".
    const Row rows[] = {
        {"all 22: 5959110 / 55", Prizes(1, 22), "108347"},
        {"19 left, the first call: divisor 55, not 19 (which would pass the cap)", Prizes(4, 22), "108347"},
        {"11 left: divisor 55", Prizes(1, 11), "165"},
        {"10 left: divisor 10", Prizes(1, 10), "411"},
        {"4 left: own count", {-1, 1, 5, 10}, "3"},
        {"average above the cap", {1000000, 3000000}, "300000"},
        {"average 300001, just above the cap", {1, 5, 200000, 1000000}, "300000"},
        {"average exactly 300000", {100000, 500000}, "300000"},
        {"sum 9 / 2 truncates to 4", {10, -1}, "4"},
        {"sum -5 / 2 truncates toward zero to -2", {-3, -2}, "Щетка"},
        {"sum -4 / 2 is -2", {-1, -3}, "Щетка"},
        {"sum -5 / 4 truncates toward zero to -1", {-1, -2, -3, 1}, "0.01"},
        {"sum -1 / 2 truncates toward zero to 0", {-2, 1}, "0"},
        {"sum 0", {-1, 1}, "0"},
        {"single smallest prize", {-1}, "0.01"},
        {"single brush", {-2}, "Щетка"},
        {"single kettlebell", {-3}, "Гиря"},
        {"single 500", {500}, "500"},
        {"single case has no cap", {3000000}, "3000000"},
        {"no case left answers 0", {}, "0"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(BankOffer(StateWithValues(row.values), valimbo::test::Russian()), row.offer) << row.what;
    }
}

}  // namespace
}  // namespace valimbo
