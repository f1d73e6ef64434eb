// The keyboard's way over the board: the cases lie along the top row and down the right column, the
// player's case inside the corner; hidden pictures are passed over.
#include <gtest/gtest.h>

#include <set>

#include "table/BoardKeys.h"

namespace {

using namespace valimbo::table;

// Pictures 0..21 are slots 1..22; the player's case is 22.
BoardNow Board(std::set<int> hidden, bool playerShown = true, bool standing = false) {
    if (!playerShown) hidden.insert(PlayerPicture);
    return {[hidden](int picture) { return !hidden.contains(picture); }, standing};
}

TEST(StepOnBoard, ArrowsAlongTheRowRoundTheCornerAndToThePlayersCase) {
    struct Case {
        const char* why;
        std::set<int> hidden;
        bool playerShown;
        int from;
        BoardKey key;
        int expected;
    };
    const Case cases[] = {
        {"Right along the row", {}, true, 0, BoardKey::Right, 1},
        {"Right passes over hidden cases", {1, 2}, true, 0, BoardKey::Right, 3},
        {"Right at the row's end turns down the column", {}, true, 10, BoardKey::Right, 11},
        {"Left along the row", {}, true, 5, BoardKey::Left, 4},
        {"Left at the row's start leads nowhere", {}, true, 0, BoardKey::Left, NoPicture},
        {"Left passes over hidden cases to none", {0}, true, 1, BoardKey::Left, NoPicture},
        {"Down in the column", {}, true, 11, BoardKey::Down, 12},
        {"Down at the column's end leads nowhere", {}, true, 21, BoardKey::Down, NoPicture},
        {"Up at the column's top turns into the row", {}, true, 11, BoardKey::Up, 10},
        {"Up passes over hidden ones round the corner", {10, 9}, true, 11, BoardKey::Up, 8},
        {"Down from the row goes to the player's case", {}, true, 3, BoardKey::Down, PlayerPicture},
        {"Down from the row with the player's case hidden", {}, false, 3, BoardKey::Down, NoPicture},
        {"Left from the column goes to the player's case", {}, true, 15, BoardKey::Left, PlayerPicture},
        {"Right in the column leads nowhere", {}, true, 15, BoardKey::Right, NoPicture},
        {"Up in the row leads nowhere", {}, true, 3, BoardKey::Up, NoPicture},
        // The player's case's middle is x 270, y 287 (lying): case 6 at x 248..293, case 17 at y 284..329.
        {"Up from the player's case to the row's case above it", {}, true, PlayerPicture, BoardKey::Up, 5},
        {"Right from the player's case to the column's case beside it",
         {},
         true,
         PlayerPicture,
         BoardKey::Right,
         16},
        {"Up from the player's case when the one above is open", {5}, true, PlayerPicture, BoardKey::Up, 4},
        {"Down from the player's case leads nowhere", {}, true, PlayerPicture, BoardKey::Down, NoPicture},
        {"Left from the player's case leads nowhere", {}, true, PlayerPicture, BoardKey::Left, NoPicture},
        {"Home is the first shown case", {0, 1}, true, 15, BoardKey::Home, 2},
        {"End is the player's case when shown", {}, true, 3, BoardKey::End, PlayerPicture},
        {"End is the last shown case without it", {21}, false, 3, BoardKey::End, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepOnBoard(Board(c.hidden, c.playerShown), c.from, c.key), c.expected) << c.why;
}

TEST(StepOnBoard, NothingShownLeadsNowhereForEveryKey) {
    std::set<int> all;
    for (int i = 0; i <= PlayerPicture; ++i) all.insert(i);
    for (const BoardKey key :
         {BoardKey::Left, BoardKey::Right, BoardKey::Up, BoardKey::Down, BoardKey::Home, BoardKey::End}) {
        for (const int from : {0, 10, 11, 21, PlayerPicture})
            EXPECT_EQ(StepOnBoard(Board(all), from, key), NoPicture) << from << " " << static_cast<int>(key);
    }
}

TEST(NearestShown, NearestByDistanceTiesGoOnAlongTheBoard) {
    // Equally near neighbours: the one after, so that opening along the row carries the focus on.
    EXPECT_EQ(NearestShown(Board({}), 4), 5);
    EXPECT_EQ(NearestShown(Board({5}), 4), 3);
    // The last of the row: the row's tenth (middle 462, 23) is nearer than the column's first (551, 66).
    EXPECT_EQ(NearestShown(Board({}), 10), 9);
    EXPECT_EQ(NearestShown(Board({9}), 10), 11);
    // The player's case once hidden: the nearest case to its middle.
    EXPECT_EQ(NearestShown(Board({}), PlayerPicture), 5);
    std::set<int> all;
    for (int i = 0; i <= PlayerPicture; ++i) all.insert(i);
    all.erase(7);
    EXPECT_EQ(NearestShown(Board(all), 20), 7);
    all.insert(7);
    EXPECT_EQ(NearestShown(Board(all), 20), NoPicture);
}

TEST(BoardEntry, RememberedPictureIfShownElseTheFirstShown) {
    EXPECT_EQ(BoardEntry(Board({}), 7), 7);
    EXPECT_EQ(BoardEntry(Board({7, 0}), 7), 1);
    EXPECT_EQ(BoardEntry(Board({}), NoPicture), 0);
}

TEST(StepInPrizeList, OneListInBoardOrderPassingOverHiddenEntries) {
    const std::set<int> hidden{1, 2, 12, 22};
    const auto shown = [&hidden](int k) { return !hidden.contains(k); };
    struct Case {
        int from;
        BoardKey key;
        int expected;
    };
    const Case cases[] = {
        {3, BoardKey::Up, 0},   {3, BoardKey::Left, 0},  {11, BoardKey::Down, 13}, {11, BoardKey::Right, 13},
        {13, BoardKey::Up, 11}, {21, BoardKey::Down, 0}, {7, BoardKey::Home, 3},   {7, BoardKey::End, 21},
        {5, BoardKey::Down, 6}, {5, BoardKey::Up, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepInPrizeList(shown, c.from, c.key), c.expected)
            << c.from << " " << static_cast<int>(c.key);
    EXPECT_EQ(StepInPrizeList([](int) { return false; }, 5, BoardKey::Home), 0);
}

}  // namespace
