#include "table/BoardKeys.h"

#include <cstdlib>

#include "table/Geometry.h"

namespace valimbo::table {

namespace {

Point CentreOf(const BoardNow& board, int picture) {
    return (picture == PlayerPicture ? PlayerCaseBox(board.playerStanding) : CaseBox(picture + 1)).Centre();
}

int Scan(const BoardNow& board, int begin, int end, int step) {
    for (int i = begin; i != end; i += step) {
        if (board.shown(i)) return i;
    }
    return NoPicture;
}

// Of the shown pictures in [begin, end), the one whose centre is nearest the player's case's, across
// (x) or down (y).
int NearestToPlayer(const BoardNow& board, int begin, int end, bool across) {
    const Point centre = CentreOf(board, PlayerPicture);
    int best = NoPicture;
    int bestDistance = 0;
    for (int i = begin; i < end; ++i) {
        if (!board.shown(i)) continue;
        const Point at = CentreOf(board, i);
        const int distance = std::abs(across ? at.x - centre.x : at.y - centre.y);
        if (best == NoPicture || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

// The 22 cases lie on one line, along the top row and round the corner down the right column. In the
// row Right goes on along that line and Left back; in the column Down goes on and Up back, so Right at
// the row's end and Up at the column's top turn the corner. The player's case lies inside the corner:
// Down from the row and Left from the column go to it, and from it Up goes to the row's case nearest
// above it and Right to the column's case nearest beside it. Home and End go to the first and the last
// shown picture, the player's case being last.
int StepOnBoard(const BoardNow& board, int from, BoardKey key) {
    const int player = board.shown(PlayerPicture) ? PlayerPicture : NoPicture;
    const bool inRow = from < TopRowSlots;
    const bool inColumn = !inRow && from < PlayerPicture;
    switch (key) {
    case BoardKey::Home: return Scan(board, 0, PlayerPicture + 1, 1);
    case BoardKey::End: return Scan(board, PlayerPicture, -1, -1);
    case BoardKey::Right:
        if (inRow) return Scan(board, from + 1, PlayerPicture, 1);
        return inColumn ? NoPicture : NearestToPlayer(board, TopRowSlots, PlayerPicture, false);
    case BoardKey::Left:
        if (inRow) return Scan(board, from - 1, -1, -1);
        return inColumn ? player : NoPicture;
    case BoardKey::Down:
        if (inColumn) return Scan(board, from + 1, PlayerPicture, 1);
        return inRow ? player : NoPicture;
    case BoardKey::Up:
        if (inColumn) return Scan(board, from - 1, -1, -1);
        return inRow ? NoPicture : NearestToPlayer(board, 0, TopRowSlots, true);
    }
    return NoPicture;
}

int NearestShown(const BoardNow& board, int from) {
    constexpr int count = PlayerPicture + 1;
    const Point centre = CentreOf(board, from);
    int best = NoPicture;
    long bestDistance = 0;
    for (int step = 1; step < count; ++step) {
        const int i = (from + step) % count;
        if (!board.shown(i)) continue;
        const Point at = CentreOf(board, i);
        const long dx = at.x - centre.x;
        const long dy = at.y - centre.y;
        const long distance = dx * dx + dy * dy;
        if (best == NoPicture || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

int BoardEntry(const BoardNow& board, int remembered) {
    if (remembered != NoPicture && board.shown(remembered)) return remembered;
    return Scan(board, 0, PlayerPicture + 1, 1);
}

int StepInPrizeList(const std::function<bool(int k)>& shown, int from, BoardKey key) {
    const auto scan = [&shown](int begin, int end, int step) {
        for (int k = begin; k != end; k += step) {
            if (shown(k)) return k;
        }
        return 0;
    };
    switch (key) {
    case BoardKey::Home: return scan(1, SlotCount + 1, 1);
    case BoardKey::End: return scan(SlotCount, 0, -1);
    case BoardKey::Up:
    case BoardKey::Left: return scan(from - 1, 0, -1);
    case BoardKey::Down:
    case BoardKey::Right: return scan(from + 1, SlotCount + 1, 1);
    }
    return 0;
}

}  // namespace valimbo::table
