// Reading a seed as a player writes it, and the reason when a text is none.
#include <gtest/gtest.h>

#include "core/Seed.h"

namespace {

TEST(ReadSeed, DecimalDigitsFromZeroToTheLargestUnsigned32BitNumber) {
    struct Case {
        const char* text;
        std::uint32_t seed;
        const char* fault;
    };
    const Case cases[] = {
        {"0", 0, ""},
        {"4242", 4242, ""},
        {"007", 7, ""},
        {"4294967295", 4294967295u, ""},
        {"4294967296", 0, "out of range"},
        {"99999999999999999999999", 0, "out of range"},
        {"", 0, "empty"},
        {"-1", 0, "negative"},
        {"-", 0, "not a number"},
        {"+5", 0, "not a number"},
        {" 5", 0, "not a number"},
        {"abc", 0, "not a number"},
        {"5 ", 0, "characters after the number"},
        {"12x", 0, "characters after the number"},
        {"0x10", 0, "characters after the number"},
        {"99999999999x", 0, "characters after the number"},
    };
    for (const Case& c : cases) {
        const valimbo::SeedReading reading = valimbo::ReadSeed(c.text);
        EXPECT_EQ(reading.fault, c.fault) << '"' << c.text << '"';
        EXPECT_EQ(reading.seed, c.seed) << '"' << c.text << '"';
    }
}

}  // namespace
