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
    if (count > 1) return {std::nullopt, words[table::Text::PageSeedTwice]};
    const SeedReading reading = ReadSeed(first);
    if (reading.fault == SeedFault::None) return {reading.seed, {}};
    return {std::nullopt, words.Fill(table::Text::PageSeedRefused, {first})};
}

namespace {

std::string RecordMark() {
    return std::string(RecordWord) + " " + std::string(RecordForm) + " " + AppVersion + " ";
}

// The next word of text (up to a space, which is taken too), or none where no space follows it.
std::optional<std::string_view> Word(std::string_view& text) {
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view word = text.substr(0, space);
    text.remove_prefix(space + 1);
    return word;
}

std::optional<std::uint32_t> SeedWord(std::string_view word) {
    const SeedReading reading = ReadSeed(word);
    if (reading.fault != SeedFault::None) return std::nullopt;
    return reading.seed;
}

}  // namespace

std::string DealKey(std::string_view folder, std::uint32_t seed) {
    return PlayingKey(folder) + " " + std::to_string(seed);
}

std::string PlayingKey(std::string_view folder) {
    return std::string(KeyMark) + std::string(folder);
}

std::string WriteKept(const KeptDeal& deal) {
    return RecordMark() + std::to_string(deal.revision) + " " + std::to_string(deal.seed) + " " + deal.state;
}

std::optional<KeptDeal> ReadKept(std::string_view text) {
    const std::string mark = RecordMark();
    if (!text.starts_with(mark)) return std::nullopt;
    text.remove_prefix(mark.size());
    const std::optional<std::string_view> revisionWord = Word(text);
    if (!revisionWord || revisionWord->empty() || revisionWord->size() > 18 || revisionWord->front() == '0' ||
        !std::all_of(revisionWord->begin(), revisionWord->end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t revision = 0;
    for (const char digit : *revisionWord) revision = revision * 10 + static_cast<std::uint64_t>(digit - '0');
    const std::optional<std::string_view> seedWord = Word(text);
    const std::optional<std::uint32_t> seed = seedWord ? SeedWord(*seedWord) : std::nullopt;
    if (!seed || text.empty()) return std::nullopt;
    return KeptDeal{*seed, revision, std::string(text)};
}

std::optional<KeptDeal> Keeper::Deal(std::uint32_t seed) {
    std::optional<KeptDeal> deal = ReadKept(storage_.Read(DealKey(folder_, seed)));
    // A record under another deal's key is none of this deal's.
    if (deal && deal->seed != seed) return std::nullopt;
    return deal;
}

std::optional<std::uint32_t> Keeper::Playing() {
    return SeedWord(storage_.Read(PlayingKey(folder_)));
}

// A game the player has not ended is kept for that deal.
bool Keeper::InProgress(std::optional<std::uint32_t> seed) {
    if (!seed) return false;
    const std::optional<KeptDeal> deal = Deal(*seed);
    return deal && !deal->Exited();
}

Keeper::Start Keeper::Begin(const AddressSeed& asked, std::uint32_t random) {
    const std::optional<std::uint32_t> playing = Playing();
    const bool inProgress = InProgress(playing);
    seed_ = asked.seed ? *asked.seed : inProgress ? *playing : random;
    // A tab on another deal than the one in progress (a friend's link) leaves that one to be taken up.
    playing_ = !inProgress || *playing == seed_;
    const std::optional<KeptDeal> taken = Deal(seed_);
    revision_ = taken ? taken->revision : 0;
    state_ = taken ? taken->state : std::string();
    return {seed_, taken};
}

// The deal this tab leaves (for a new one) is over: its record goes, where it is still this tab's.
void Keeper::Leave() {
    if (revision_ == 0) return;
    const std::optional<KeptDeal> kept = Deal(seed_);
    if (kept && kept->revision == revision_ && kept->state == state_) storage_.Drop(DealKey(folder_, seed_));
}

bool Keeper::Behind() {
    const std::optional<KeptDeal> kept = Deal(seed_);
    // Another tab's state of the same revision as this tab's own is newer too: they went apart.
    return kept && (kept->revision > revision_ || (kept->revision == revision_ && kept->state != state_));
}

Keeper::Kept Keeper::Keep(std::uint32_t seed, const std::string& state) {
    if (Behind()) return Kept::Behind;
    if (seed != seed_) {
        Leave();
        seed_ = seed;
        revision_ = 0;
        state_.clear();
        if (Behind()) return Kept::Behind;
    }
    if (revision_ > 0 && state == state_) return Kept::Yes;
    ++revision_;
    state_ = state;
    if (!storage_.Write(DealKey(folder_, seed_), WriteKept({seed_, revision_, state_}))) return Kept::Refused;
    // Once the game in progress is over, the game of this tab is the one in progress.
    const std::optional<std::uint32_t> playing = Playing();
    if (!playing_ && !InProgress(playing)) playing_ = true;
    if (playing_ && playing != seed_ && !storage_.Write(PlayingKey(folder_), std::to_string(seed_)))
        return Kept::Refused;
    return Kept::Yes;
}

}  // namespace valimbo::web
