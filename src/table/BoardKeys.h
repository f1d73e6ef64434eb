// The keyboard's way over the board, the same in every front end: which picture an arrow, Home or
// End leads to from a picture, passing over hidden ones, and where the focus goes when the focused
// picture is hidden. Pictures are numbered 0..21 for slots 1..22 and 22 for the player's case.
#pragma once

#include <functional>

namespace valimbo::table {

inline constexpr int PlayerPicture = 22;
inline constexpr int NoPicture = -1;

enum class BoardKey { Left, Right, Up, Down, Home, End };

struct BoardNow {
    std::function<bool(int picture)> shown;
    bool playerStanding = false;  // the player's case is a copy of a standing one
};

// Where key leads from picture `from`; NoPicture where it leads to no shown picture.
int StepOnBoard(const BoardNow& board, int from, BoardKey key);
// The shown picture nearest to `from`; of equally near ones, the first that follows `from` along the
// board's order, so that opening along the row carries the focus on. NoPicture when none is shown.
int NearestShown(const BoardNow& board, int from);
// Where Tab enters the board: the remembered picture if it is shown, else the first shown one.
int BoardEntry(const BoardNow& board, int remembered);

// The prize board as one list of entries 1..22 in the board's order: Up and Left go to the shown entry
// before, Down and Right to the one after, Home and End to the first and last shown. 0 where the key
// leads to no shown entry.
int StepInPrizeList(const std::function<bool(int k)>& shown, int from, BoardKey key);

}  // namespace valimbo::table
