// What the page reads as it starts, taken as plain text: the browser's languages and the seed that
// the address asks for, read as the desktop's command line reads --seed and refused in its words.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "table/Texts.h"

namespace valimbo::web {

// "en-GB,ru" -> {"en-GB", "ru"}: the browser's languages as the page hands them over.
std::vector<std::string> LanguageTags(std::string_view joined);

struct AddressSeed {
    std::optional<std::uint32_t> seed;  // none when the address asks for no seed or a wrong one
    std::string complaint;              // why the seed asked for is none; empty otherwise
};
// count: how many seeds the address gives; first: the first of them; words: the page's language.
AddressSeed SeedFromAddress(int count, std::string_view first, const table::Texts& words);

// What the page keeps in the browser's storage, for a reload, a closed tab or a discarded page to take
// up. Each deal is kept under a key of its own, "valimbo-game FOLDER SEED" (FOLDER the page's path up
// to its last '/', so that two copies of the page on one host keep apart), so that a tab on another
// deal, a friend's link say, never writes over the game in progress; "valimbo-game FOLDER" holds the
// seed of that game, which the bare address takes up.
// The page's start-up script reads these words too (the build writes them in: page_contract.py).
inline constexpr std::string_view KeyMark = "valimbo-game ";
std::string DealKey(std::string_view folder, std::uint32_t seed);
std::string PlayingKey(std::string_view folder);

// A deal's record: "valimbo-page 2 VERSION REVISION SEED STATE", the record's form, this program's
// version, the revision (1 for the deal's first state kept, one more at each change, so that a tab
// tells a newer record from its own), the deal's seed, and its state: the saved game
// (core/SavedGame.h), or "exit" once the player ended it by Exit.
inline constexpr std::string_view RecordWord = "valimbo-page";
inline constexpr std::string_view RecordForm = "2";
inline constexpr std::string_view ExitedState = "exit";
struct KeptDeal {
    std::uint32_t seed = 0;
    std::uint64_t revision = 0;
    std::string state;
    bool Exited() const { return state == ExitedState; }
    bool operator==(const KeptDeal&) const = default;
};
std::string WriteKept(const KeptDeal& deal);
// What this program's version kept; none for anything else (another version's, damaged, nothing).
std::optional<KeptDeal> ReadKept(std::string_view text);

// The browser's storage as the page reaches it: a key's text ("" for none or no storage to read), a
// text kept under a key (false where the storage is off or full), a key dropped.
class Storage {
public:
    virtual ~Storage() = default;
    virtual std::string Read(const std::string& key) = 0;
    virtual bool Write(const std::string& key, const std::string& text) = 0;
    virtual void Drop(const std::string& key) = 0;
};

// One tab's keeping of its game. It writes a state only over its own last one: where another tab
// has kept a newer state of the same deal, the tab is behind and takes that state up first (the page
// loads itself again, which takes up what is kept as a reload does), so that nothing it writes is ever
// older than what is kept.
class Keeper {
public:
    Keeper(Storage& storage, std::string folder) : storage_(storage), folder_(std::move(folder)) {}

    struct Start {
        std::uint32_t seed = 0;         // the deal to deal
        std::optional<KeptDeal> taken;  // and the state of it to take up, where one is kept
    };
    // What the page starts with: the deal the address names, taken up where it is kept (its own
    // address after a reload, or after Exit); at the bare address the game in progress, or else a new
    // deal of the random seed.
    Start Begin(const AddressSeed& asked, std::uint32_t random);

    enum class Kept { Yes, Refused, Behind };
    // After every step: the deal now on the board and its state. Refused where the storage is off or
    // full; Behind where another tab kept a newer state of the deal, which is then left as it is.
    Kept Keep(std::uint32_t seed, const std::string& state);
    // Whether another tab kept a newer state of this tab's deal than this tab's own.
    bool Behind();

private:
    std::optional<KeptDeal> Deal(std::uint32_t seed);
    bool InProgress(std::optional<std::uint32_t> seed);
    std::optional<std::uint32_t> Playing();
    void Leave();

    Storage& storage_;
    std::string folder_;
    std::uint32_t seed_ = 0;
    std::uint64_t revision_ = 0;  // of the state this tab last kept or took up, 0 for none
    std::string state_;
    bool playing_ = false;  // this tab's deal is the game in progress that the bare address takes up
};

}  // namespace valimbo::web
