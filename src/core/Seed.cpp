#include "core/Seed.h"

#include <limits>

namespace valimbo {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

SeedReading ReadSeed(std::string_view text) {
    SeedReading reading;
    if (text.empty()) {
        reading.fault = "empty";
        return reading;
    }
    if (text.size() > 1 && text[0] == '-' && IsDigit(text[1])) {
        reading.fault = "negative";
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
        reading.fault = "not a number";
    } else if (digits < text.size()) {
        reading.fault = "characters after the number";
    } else if (tooLarge) {
        reading.fault = "out of range";
    } else {
        reading.seed = static_cast<std::uint32_t>(number);
    }
    return reading;
}

std::string SeedComplaint(std::string_view text, const SeedReading& reading) {
    return "invalid value '" + std::string(text) + "' for --seed: " + reading.fault +
           " (a seed is a number from 0 to 4294967295)";
}

}  // namespace valimbo
