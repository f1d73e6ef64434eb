#include "core/Seed.h"

#include <limits>

#include "table/Checked.h"

namespace valimbo {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

SeedReading ReadSeed(std::string_view text) {
    SeedReading reading;
    if (text.empty()) {
        reading.fault = SeedFault::Empty;
        return reading;
    }
    if (text.size() > 1 && text[0] == '-' && IsDigit(text[1])) {
        reading.fault = SeedFault::Negative;
        return reading;
    }
    std::size_t digits = 0;
    std::uint64_t number = 0;
    constexpr std::uint64_t Largest = std::numeric_limits<std::uint32_t>::max();
    bool tooLarge = false;
    while (digits < text.size() && IsDigit(text[digits])) {
        number = number * 10 + static_cast<std::uint64_t>(text[digits] - '0');
        if (number > Largest) {
            tooLarge = true;
            number = Largest + 1;  // stays above the range however many digits follow
        }
        ++digits;
    }
    if (digits == 0) {
        reading.fault = SeedFault::NotANumber;
    } else if (digits < text.size()) {
        reading.fault = SeedFault::AfterTheNumber;
    } else if (tooLarge) {
        reading.fault = SeedFault::OutOfRange;
    } else {
        reading.seed = static_cast<std::uint32_t>(number);
    }
    return reading;
}

std::string SeedComplaint(std::string_view text, const SeedReading& reading, const table::Texts& texts) {
    using table::Text;
    Text why = Text::SeedNotANumber;
    switch (reading.fault) {
    case SeedFault::Empty: why = Text::SeedEmpty; break;
    case SeedFault::Negative: why = Text::SeedNegative; break;
    case SeedFault::NotANumber: why = Text::SeedNotANumber; break;
    case SeedFault::AfterTheNumber: why = Text::SeedAfterTheNumber; break;
    case SeedFault::OutOfRange: why = Text::SeedOutOfRange; break;
    case SeedFault::None: FailCheck("a complaint about a seed that was read", __FILE__, __LINE__);
    }
    return texts.Fill(Text::SeedComplaint, {text, texts[why]});
}

}  // namespace valimbo
