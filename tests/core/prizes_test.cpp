// The prize table, the texts written on the board and on opened cases, and the guard on 1..22 indexing.
#include <gtest/gtest.h>

#include <string>

#include "core/BankOffer.h"
#include "core/Game.h"
#include "support/Golden.h"
#include "support/Language.h"

namespace valimbo {
namespace {

// A pin: this is a copy of the prize table, so that a change to either copy is caught; the texts are
// the golden ones, in every language.
TEST(Prizes, TableInBoardOrderWithItsTexts) {
    const std::int32_t values[CaseCount] = {-1,     -2,     1,      5,      -3,      10,     100,   500,
                                            1000,   2500,   5000,   10000,  15000,   25000,  50000, 100000,
                                            200000, 300000, 500000, 750000, 1000000, 3000000};
    const table::Texts english(table::Language::English);
    const table::Texts german(table::Language::German);
    for (int k = 1; k <= CaseCount; ++k) {
        SCOPED_TRACE("prize " + std::to_string(k));
        EXPECT_EQ(PrizeTable[k], values[k - 1]);
        EXPECT_EQ(PrizeWords(k, valimbo::test::Russian()), golden::Prize(k));
        EXPECT_EQ(PrizeWords(k, english), golden::Prize(k, golden::English));
        EXPECT_EQ(PrizeWords(k, german), golden::Prize(k, golden::German));
    }
}

TEST(Prizes, NamedPrizesAreUtf8Cyrillic) {
    EXPECT_EQ(PrizeText(-2, valimbo::test::Russian()), "\xD0\xA9\xD0\xB5\xD1\x82\xD0\xBA\xD0\xB0");  // Щетка
    EXPECT_EQ(PrizeText(-3, valimbo::test::Russian()), "\xD0\x93\xD0\xB8\xD1\x80\xD1\x8F");  // Гиря
}

// Death tests need a process to die in; WebAssembly under node has none to spare.
#if GTEST_HAS_DEATH_TEST
TEST(PrizesDeathTest, IndexOutsideOneToTwentyTwoStopsTheProgram) {
    GameState s{};
    for (int index : {0, 23, -1}) {
        SCOPED_TRACE(index);
        EXPECT_DEATH(static_cast<void>(PrizeTable[index]), "internal check failed");
        EXPECT_DEATH(static_cast<void>(s.CaseContents[index]), "internal check failed");
    }
    s.CaseContents[1] = 23;  // not a prize index
    EXPECT_DEATH(static_cast<void>(BankOffer(s, valimbo::test::Russian())), "internal check failed");
}
#endif

}  // namespace
}  // namespace valimbo
