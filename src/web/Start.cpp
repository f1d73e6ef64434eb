/*
 * Splits the language list, judges the address's seed, and writes and reads the line that keeps a
 * game. KeptGame and ReadKeptGame must agree on the layout, and both take its beginning from
 * KeptMark. Seeds from either source go through ReadSeed, but a fault gives a complaint for the
 * address and nullopt for a kept line.
 */
#include "Start.h"

#include <algorithm>

#include "AppInfo.h"
#include "core/Seed.h"

namespace valimbo::web {

std::vector<std::string> LanguageTags(std::string_view joined) {
    std::vector<std::string> tags;
    for (std::size_t from = 0; from < joined.size();) {
        // Without a further comma the tag runs to the end, and from then passes the size and ends
        // the loop.
        const std::size_t comma = std::min(joined.find(',', from), joined.size());
        tags.emplace_back(joined.substr(from, comma - from));
        from = comma + 1;
    }
    return tags;
}

AddressSeed SeedFromAddress(int count, std::string_view first, const table::Texts& words) {
    if (count == 0) return {};
    if (count > 1) return {std::nullopt, words[table::Text::SeedGivenTwice]};
    const SeedReading reading = ReadSeed(first);
    if (reading.fault == SeedFault::None) return {reading.seed, {}};
    return {std::nullopt, SeedComplaint(first, reading, words)};
}

namespace {

std::string KeptMark() {
    // The closing space ends the version, so a mark for 1.1 does not match a line kept by 1.10.
    return std::string("valimbo-page ") + AppVersion + " ";
}

}  // namespace

std::string KeptGame(std::uint32_t seed, std::string_view saved) {
    return KeptMark() + std::to_string(seed) + " " + std::string(saved);
}

std::optional<KeptReading> ReadKeptGame(std::string_view kept) {
    const std::string mark = KeptMark();
    if (!kept.starts_with(mark)) return std::nullopt;
    kept.remove_prefix(mark.size());
    const std::size_t space = kept.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const SeedReading reading = ReadSeed(kept.substr(0, space));
    if (reading.fault != SeedFault::None) return std::nullopt;
    // Only the first space divides, so the saved game may contain spaces itself.
    return KeptReading{reading.seed, std::string(kept.substr(space + 1))};
}

bool TakesUp(const KeptReading& kept, const AddressSeed& asked) {
    return asked.complaint.empty() && (!asked.seed || *asked.seed == kept.seed);
}

}  // namespace valimbo::web
