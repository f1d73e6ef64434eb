// The table's helpers for the keyboard's way over the board: the picture nearest to one hidden, where
// Tab enters the board, and the step to a board play never shows. The steps of the keys themselves are
// checked where they are played, in the presenter's table (tests/play).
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

// The keys' steps as play meets them are the presenter's table (tests/play); this is the one that play
// never reaches: a board with the player's case hidden and a case opened.
TEST(StepOnBoard, EndWithoutThePlayersCaseIsTheLastShownCase) {
    EXPECT_EQ(StepOnBoard(Board({21}, false), 3, BoardKey::End), 20);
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

}  // namespace
