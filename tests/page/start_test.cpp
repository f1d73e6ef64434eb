// The page's start: the seed in the address is read as the desktop's --seed and refused in the
// page's own words; the browser's languages and the message boxes' words; the keys by name; what the
// page keeps of its games in the browser's storage, and how tabs share it.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "AppInfo.h"
#include "Dom.h"
#include "Start.h"
#include "support/Golden.h"
#include "table/Texts.h"

namespace valimbo::web {
namespace {

// A seed is read as the desktop's --seed reads it, and refused in the page's own words.
TEST(AddressSeed, IsReadAsTheCommandLineReadsItAndRefusedInThePagesWords) {
    const table::Texts english(table::Language::English);
    const auto refused = [](const char* seed) {
        return table::Texts(table::Language::English).Fill(table::Text::PageSeedRefused, {seed});
    };
    struct Case {
        int count;
        const char* first;
        std::optional<std::uint32_t> seed;
        std::string complaint;
    };
    const Case cases[] = {
        {0, "", std::nullopt, ""},  // no seed asked: the browser's own random one
        {1, "42", 42u, ""},
        {1, "0", 0u, ""},
        {1, "4294967295", 4294967295u, ""},
        {1, "4294967296", std::nullopt, refused("4294967296")},
        {1, "12x", std::nullopt, refused("12x")},
        {1, "", std::nullopt, refused("")},
        {1, "-3", std::nullopt, refused("-3")},
        {1, "<b>7</b>", std::nullopt, refused("<b>7</b>")},
        {2, "5", std::nullopt, golden::English.pageSeedTwice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " '" + c.first + "'");
        const AddressSeed read = SeedFromAddress(c.count, c.first, english);
        EXPECT_EQ(read.seed, c.seed);
        EXPECT_EQ(read.complaint, c.complaint);
        // A player's words: no command line's.
        EXPECT_EQ(read.complaint.find("--seed"), std::string::npos);
    }
    EXPECT_EQ(refused("12x"),
              "This address names no game: '12x' is not a game number. A game number is a whole "
              "number from 0 to 4294967295.");
    // In the page's language.
    const table::Texts russian(table::Language::Russian);
    const AddressSeed inRussian = SeedFromAddress(1, "42x", russian);
    EXPECT_FALSE(inRussian.seed);
    EXPECT_EQ(inRussian.complaint, russian.Fill(table::Text::PageSeedRefused, {"42x"}));
    EXPECT_EQ(SeedFromAddress(3, "1", russian).complaint, golden::Russian.pageSeedTwice);
}

TEST(LanguageTags, AreTheBrowsersListInOrder) {
    EXPECT_EQ(LanguageTags("en-GB,ru"), (std::vector<std::string>{"en-GB", "ru"}));
    EXPECT_EQ(LanguageTags("ru"), (std::vector<std::string>{"ru"}));
    EXPECT_EQ(LanguageTags(""), (std::vector<std::string>{}));
}

// The boxes' buttons speak the game's language, which the browser's list chooses: Russian under a
// language the game does not have, as the desktop's boxes do.
TEST(BoxWords, AreInTheGamesLanguage) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"ru", "Да", "Нет"},     {"ru-RU", "Да", "Нет"},        {"fr-FR", "Да", "Нет"},
        {"", "Да", "Нет"},       {"en", "Yes", "No"},           {"fr,en-GB,ru", "Yes", "No"},
        {"de-DE", "Ja", "Nein"}, {"fr,de-AT,en", "Ja", "Nein"},
    };
    for (const auto& [languages, yes, no] : cases) {
        SCOPED_TRACE(languages);
        const table::Texts texts(table::LanguageFromPreferences(LanguageTags(languages)));
        EXPECT_EQ(table::WithoutKeyMark(texts[table::Text::YesButton]), yes);
        EXPECT_EQ(table::WithoutKeyMark(texts[table::Text::NoButton]), no);
        EXPECT_EQ(table::WithoutKeyMark(texts[table::Text::OkButton]), "OK");
    }
}

// The keys the windows take by the names a browser gives them; every other name is none of them.
TEST(KeyNamed, IsTheKeyOfEachNameTheWindowsTake) {
    const std::pair<const char*, Key> keys[] = {
        {"Tab", Key::Tab},       {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right},
        {"ArrowUp", Key::Up},    {"ArrowDown", Key::Down}, {"Home", Key::Home},
        {"End", Key::End},       {" ", Key::Space},        {"Enter", Key::Enter},
        {"Escape", Key::Escape}, {"F2", Key::F2},          {"Space", Key::None},
        {"tab", Key::None},      {"", Key::None},          {"F", Key::None},
        {"a", Key::None},
    };
    for (const auto& [name, key] : keys) EXPECT_EQ(KeyNamed(name), key) << '"' << name << '"';
}

const std::string Mark = std::string("valimbo-page 2 ") + AppVersion + " ";

// A deal's record is read back as written, and anything else is none of this version's.
TEST(KeptDeal, IsReadOnlyAsThisVersionWroteIt) {
    const KeptDeal deal{4294967295u, 123456789012u, "valimbo-game 1 contents=1"};
    EXPECT_EQ(WriteKept(deal), Mark + "123456789012 4294967295 valimbo-game 1 contents=1");
    EXPECT_EQ(ReadKept(WriteKept(deal)), deal);
    EXPECT_TRUE(ReadKept(Mark + "1 0 exit")->Exited());

    for (const std::string& other : {
             std::string(),
             std::string("valimbo-page ") + AppVersion + " 42 valimbo-game 1",  // the form before revisions
             std::string("valimbo-page 2 0.0.0-other 1 42 valimbo-game 1"),     // another build's
             std::string("valimbo-page 3 ") + AppVersion + " 1 42 valimbo-game 1",  // a future form's
             Mark,
             Mark + "1",
             Mark + "1 42",
             Mark + "1 42 ",  // cut
             Mark + "0 42 exit",
             Mark + "01 42 exit",
             Mark + "x 42 exit",
             Mark + "1x 42 exit",
             Mark + "1234567890123456789 42 exit",  // no revision
             Mark + "1 4294967296 exit",
             Mark + "1 -1 exit",
             Mark + "1  42 exit",  // no deal's seed
             WriteKept(deal).substr(1),
             std::string("\xff\xfe"),
         }) {
        SCOPED_TRACE("'" + other + "'");
        EXPECT_FALSE(ReadKept(other));
    }
    EXPECT_EQ(DealKey("/a/", 42), "valimbo-game /a/ 42");
    EXPECT_EQ(PlayingKey("/a/"), "valimbo-game /a/");
}

// The browser's storage of one origin, which every tab of it shares; off, it keeps nothing and reads
// nothing, as a browser's that throws.
struct SharedStorage final : Storage {
    std::map<std::string, std::string> keys;
    bool off = false;
    std::string Read(const std::string& key) override {
        const auto found = keys.find(key);
        return off || found == keys.end() ? std::string() : found->second;
    }
    bool Write(const std::string& key, const std::string& text) override {
        if (off) return false;
        keys[key] = text;
        return true;
    }
    void Drop(const std::string& key) override {
        if (!off) keys.erase(key);
    }
};

constexpr std::uint32_t Random = 555;
const AddressSeed Bare{};
AddressSeed Seed(std::uint32_t seed) {
    return {seed, {}};
}
std::string Record(std::uint32_t seed, std::uint64_t revision, const std::string& state) {
    return WriteKept({seed, revision, state});
}

// What a page starts with, from what is kept: the deal the address names, taken up where it is kept,
// and at the bare address the game in progress alone.
TEST(Keeper, StartsWithTheDealTheAddressNamesOrTheGameInProgress) {
    const std::map<std::string, std::string> playing7 = {{"valimbo-game /", "7"},
                                                         {"valimbo-game / 7", Record(7, 3, "game-7")}};
    std::map<std::string, std::string> exited7 = playing7;
    exited7["valimbo-game / 7"] = Record(7, 4, "exit");
    std::map<std::string, std::string> damaged7 = playing7;
    damaged7["valimbo-game / 7"] = "valimbo-page 2 " + std::string(AppVersion) + " 3 7";
    std::map<std::string, std::string> foreign7 = playing7;
    foreign7["valimbo-game / 7"] = Record(8, 3, "game-8");
    std::map<std::string, std::string> elsewhere = {{"valimbo-game /b/", "7"},
                                                    {"valimbo-game /b/ 7", Record(7, 3, "game-7")}};
    struct Case {
        const char* what;
        std::map<std::string, std::string> kept;
        AddressSeed asked;
        std::uint32_t seed;
        std::optional<KeptDeal> taken;
    };
    const Case cases[] = {
        {"nothing kept", {}, Bare, Random, std::nullopt},
        {"nothing kept, a seed asked", {}, Seed(9), 9, std::nullopt},
        {"the bare address", playing7, Bare, 7, KeptDeal{7, 3, "game-7"}},
        {"the game's own address", playing7, Seed(7), 7, KeptDeal{7, 3, "game-7"}},
        {"a friend's link", playing7, Seed(9), 9, std::nullopt},
        {"ended by Exit, the bare address", exited7, Bare, Random, std::nullopt},
        {"ended by Exit, a reload", exited7, Seed(7), 7, KeptDeal{7, 4, "exit"}},
        {"a damaged record, the bare address", damaged7, Bare, Random, std::nullopt},
        {"a damaged record, its address", damaged7, Seed(7), 7, std::nullopt},
        {"another deal's record under its key", foreign7, Seed(7), 7, std::nullopt},
        {"another copy of the page's game", elsewhere, Bare, Random, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SharedStorage storage;
        storage.keys = c.kept;
        Keeper tab(storage, "/");
        const Keeper::Start start = tab.Begin(c.asked, Random);
        EXPECT_EQ(start.seed, c.seed);
        EXPECT_EQ(start.taken, c.taken);
    }
}

// A friend's link and a second tab on another deal each keep their own game, and the bare address
// still takes up the game in progress; once that one is ended, the other tab's game is in progress.
TEST(Keeper, TabsOnTwoDealsKeepTheirOwn) {
    SharedStorage storage;
    Keeper first(storage, "/");
    ASSERT_EQ(first.Begin(Bare, 7).seed, 7u);
    EXPECT_EQ(first.Keep(7, "7-a"), Keeper::Kept::Yes);
    EXPECT_EQ(first.Keep(7, "7-b"), Keeper::Kept::Yes);

    Keeper friends(storage, "/");
    EXPECT_FALSE(friends.Begin(Seed(9), Random).taken);
    EXPECT_EQ(friends.Keep(9, "9-a"), Keeper::Kept::Yes);
    EXPECT_EQ(first.Keep(7, "7-c"), Keeper::Kept::Yes);
    EXPECT_EQ(friends.Keep(9, "9-b"), Keeper::Kept::Yes);
    EXPECT_FALSE(first.Behind());
    EXPECT_FALSE(friends.Behind());

    EXPECT_EQ(Keeper(storage, "/").Begin(Bare, Random).taken, (KeptDeal{7, 3, "7-c"}));
    EXPECT_EQ(Keeper(storage, "/").Begin(Seed(9), Random).taken, (KeptDeal{9, 2, "9-b"}));
    // Another copy of the page on the same host keeps apart.
    EXPECT_FALSE(Keeper(storage, "/b/").Begin(Bare, Random).taken);

    EXPECT_EQ(first.Keep(7, "exit"), Keeper::Kept::Yes);
    EXPECT_FALSE(Keeper(storage, "/").Begin(Bare, Random).taken) << "an ended game is not taken up";
    EXPECT_EQ(friends.Keep(9, "9-c"), Keeper::Kept::Yes);
    EXPECT_EQ(Keeper(storage, "/").Begin(Bare, Random).taken, (KeptDeal{9, 3, "9-c"}));
    EXPECT_EQ(Keeper(storage, "/").Begin(Seed(7), Random).taken, (KeptDeal{7, 4, "exit"}));
}

// Two tabs on one deal: the one behind writes nothing over the newer state, whatever it does, until it
// has taken that state up (the page as loaded again: a new Keeper).
TEST(Keeper, ATabBehindNeverWritesOverTheNewerState) {
    SharedStorage storage;
    Keeper first(storage, "/");
    first.Begin(Seed(100), Random);
    ASSERT_EQ(first.Keep(100, "a1"), Keeper::Kept::Yes);
    Keeper second(storage, "/");
    ASSERT_EQ(second.Begin(Seed(100), Random).taken, (KeptDeal{100, 1, "a1"}));
    EXPECT_FALSE(second.Behind());

    ASSERT_EQ(first.Keep(100, "a2"), Keeper::Kept::Yes);
    const std::map<std::string, std::string> newer = storage.keys;
    EXPECT_TRUE(second.Behind());
    EXPECT_EQ(second.Keep(100, "b2"), Keeper::Kept::Behind);
    EXPECT_EQ(second.Keep(101, "next deal"), Keeper::Kept::Behind) << "its deal left is not dropped either";
    EXPECT_EQ(storage.keys, newer);

    // Taken up, it plays on; now the first is behind.
    Keeper again(storage, "/");
    ASSERT_EQ(again.Begin(Seed(100), Random).taken, (KeptDeal{100, 2, "a2"}));
    EXPECT_EQ(again.Keep(100, "b3"), Keeper::Kept::Yes);
    EXPECT_TRUE(first.Behind());

    // Two tabs that kept different states of the same revision went apart: each is behind the other's.
    Keeper third(storage, "/");
    third.Begin(Seed(100), Random);
    EXPECT_EQ(third.Keep(100, "c4"), Keeper::Kept::Yes);
    storage.keys[DealKey("/", 100)] = Record(100, 4, "d4");
    EXPECT_TRUE(third.Behind());
}

// The deal a tab leaves for the next is over: its record goes, but only where it is still the tab's
// own, and the record of a deal that another tab plays is neither written over nor dropped.
TEST(Keeper, LeavesOnlyItsOwnRecordAndNoOtherDeal) {
    SharedStorage storage;
    storage.keys[DealKey("/", 9)] = Record(9, 5, "game-9");
    storage.keys[DealKey("/", 7)] = "valimbo-page 2 " + std::string(AppVersion) + " 5 7 ";  // damaged
    storage.keys["valimbo-game"] = "valimbo-page 1.0 7 valimbo-game 1";  // an older build's
    Keeper tab(storage, "/");
    EXPECT_FALSE(tab.Begin(Seed(7), Random).taken);
    EXPECT_EQ(tab.Keep(7, "7-fresh"), Keeper::Kept::Yes);
    EXPECT_EQ(ReadKept(storage.keys[DealKey("/", 7)]), (KeptDeal{7, 1, "7-fresh"}));
    EXPECT_EQ(tab.Keep(8, "8-fresh"), Keeper::Kept::Yes);
    EXPECT_FALSE(storage.keys.contains(DealKey("/", 7))) << "the deal left";
    EXPECT_EQ(storage.keys[PlayingKey("/")], "8");
    EXPECT_EQ(storage.keys[DealKey("/", 9)], Record(9, 5, "game-9"));
    EXPECT_EQ(storage.keys["valimbo-game"], "valimbo-page 1.0 7 valimbo-game 1");

    // Moving on to a deal another tab has kept: that tab's state is the newer one.
    EXPECT_EQ(tab.Keep(9, "9-fresh"), Keeper::Kept::Behind);
    EXPECT_EQ(storage.keys[DealKey("/", 9)], Record(9, 5, "game-9"));
    EXPECT_FALSE(storage.keys.contains(DealKey("/", 8))) << "the deal left is over all the same";
}

// Storage that is off or full: every step is refused, and nothing is taken up.
TEST(Keeper, RefusedByStorageThatIsOff) {
    SharedStorage storage;
    storage.keys = {{"valimbo-game /", "7"}, {"valimbo-game / 7", Record(7, 3, "game-7")}};
    storage.off = true;
    Keeper tab(storage, "/");
    EXPECT_EQ(tab.Begin(Bare, Random).seed, Random);
    EXPECT_EQ(tab.Keep(Random, "a"), Keeper::Kept::Refused);
    EXPECT_EQ(tab.Keep(Random, "b"), Keeper::Kept::Refused);
    EXPECT_FALSE(tab.Behind());
    storage.off = false;
    EXPECT_EQ(tab.Keep(Random, "c"), Keeper::Kept::Yes);
    EXPECT_EQ(storage.keys["valimbo-game / 7"], Record(7, 3, "game-7"));
}

}  // namespace
}  // namespace valimbo::web
