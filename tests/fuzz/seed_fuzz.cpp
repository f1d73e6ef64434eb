// The seed reader on any text, against a reading of the rule written plainly here: digits alone, no
// sign, at most 4294967295 (compared as text, with the zeros before the first other digit dropped).
// A text that is no seed is complained of with the text itself, in both languages.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Seed.h"
#include "fuzz/CheckedScreen.h"
#include "table/Texts.h"

namespace {

using namespace valimbo;

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

SeedReading Reference(std::string_view text) {
    if (text.empty()) return {.seed = 0, .fault = SeedFault::Empty};
    if (text.size() >= 2 && text[0] == '-' && Digit(text[1]))
        return {.seed = 0, .fault = SeedFault::Negative};
    std::size_t digits = 0;
    while (digits < text.size() && Digit(text[digits])) ++digits;
    if (digits == 0) return {.seed = 0, .fault = SeedFault::NotANumber};
    if (digits < text.size()) return {.seed = 0, .fault = SeedFault::AfterTheNumber};
    std::string_view number = text;
    while (number.size() > 1 && number[0] == '0') number.remove_prefix(1);
    constexpr std::string_view Largest = "4294967295";
    if (number.size() > Largest.size() || (number.size() == Largest.size() && number > Largest))
        return {.seed = 0, .fault = SeedFault::OutOfRange};
    std::uint32_t seed = 0;
    for (const char c : number) seed = seed * 10 + static_cast<std::uint32_t>(c - '0');
    return {.seed = seed, .fault = SeedFault::None};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SeedReading read = ReadSeed(text);
    const SeedReading expected = Reference(text);
    FUZZ_REQUIRE(read.fault == expected.fault);
    FUZZ_REQUIRE(read.seed == expected.seed);
    if (read.fault == SeedFault::None) {
        // What is read is what is written, bar the zeros before it.
        FUZZ_REQUIRE(ReadSeed(std::to_string(read.seed)).seed == read.seed);
        return 0;
    }
    static const table::Texts languages[] = {table::Texts(table::Language::Russian),
                                             table::Texts(table::Language::English)};
    for (const table::Texts& texts : languages)
        FUZZ_REQUIRE(SeedComplaint(text, read, texts).find(text) != std::string::npos);
    return 0;
}
