#include "Start.h"

#include <algorithm>

#include "core/Seed.h"

namespace valimbo::web {

std::vector<std::string> LanguageTags(std::string_view joined) {
    std::vector<std::string> tags;
    for (std::size_t from = 0; from < joined.size();) {
        const std::size_t comma = std::min(joined.find(',', from), joined.size());
        tags.emplace_back(joined.substr(from, comma - from));
        from = comma + 1;
    }
    return tags;
}

AddressSeed SeedFromAddress(int count, std::string_view first) {
    if (count == 0) return {};
    // The page says it in the command line's English words.
    const table::Texts words(table::Language::English);
    if (count > 1) return {std::nullopt, words[table::Text::SeedGivenTwice]};
    const SeedReading reading = ReadSeed(first);
    if (reading.fault == SeedFault::None) return {reading.seed, {}};
    return {std::nullopt, SeedComplaint(first, reading, words)};
}

}  // namespace valimbo::web
