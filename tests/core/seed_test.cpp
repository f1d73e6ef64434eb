// Reading a seed as a player writes it, and the reason when a text is none.
#include <gtest/gtest.h>

#include "core/Seed.h"

namespace {

TEST(ReadSeed, DecimalDigitsFromZeroToTheLargestUnsigned32BitNumber) {
    struct Case {
        const char* text;
        std::uint32_t seed;
        valimbo::SeedFault fault;
    };
    using enum valimbo::SeedFault;
    const Case cases[] = {
        {"0", 0, None},
        {"4242", 4242, None},
        {"007", 7, None},
        {"4294967295", 4294967295u, None},
        {"4294967296", 0, OutOfRange},
        {"99999999999999999999999", 0, OutOfRange},
        {"", 0, Empty},
        {"-1", 0, Negative},
        {"-", 0, NotANumber},
        {"+5", 0, NotANumber},
        {" 5", 0, NotANumber},
        {"abc", 0, NotANumber},
        {"5 ", 0, AfterTheNumber},
        {"12x", 0, AfterTheNumber},
        {"0x10", 0, AfterTheNumber},
        {"99999999999x", 0, AfterTheNumber},
    };
    for (const Case& c : cases) {
        const valimbo::SeedReading reading = valimbo::ReadSeed(c.text);
        EXPECT_EQ(reading.fault, c.fault) << '"' << c.text << '"';
        EXPECT_EQ(reading.seed, c.seed) << '"' << c.text << '"';
    }
}

}  // namespace
