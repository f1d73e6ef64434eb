#include "table/Geometry.h"

#include <algorithm>

#include "table/Checked.h"

namespace valimbo::table {

namespace {

void CheckNumber(int n) {
    VALIMBO_CHECK(n >= 1 && n <= SlotCount);
}

// One axis: the far edge pulled in first, then the near edge, which wins where both cannot be in.
int FitAlong(int start, int extent, int areaStart, int areaExtent) {
    return std::max(areaStart, std::min(start, areaStart + areaExtent - extent));
}

}  // namespace

Box CaseBox(int slot) {
    CheckNumber(slot);
    if (LiesFlat(slot)) return {8 + 48 * (slot - 1), 8, LyingCase.width, LyingCase.height};
    return {536, 44 + 48 * (slot - 12), StandingCase.width, StandingCase.height};
}

Box PrizeLabelBox(int slot) {
    CheckNumber(slot);
    // The top row's pitch is 48 with one step of 49, and the tops alternate so neighbours stay legible.
    static constexpr std::array<int, TopRowSlots> TopRowLeft{5,   53,  102, 150, 198, 246,
                                                             294, 342, 390, 438, 486};
    if (LiesFlat(slot))
        return {TopRowLeft[static_cast<std::size_t>(slot - 1)], slot % 2 == 1 ? 12 : 20, 50, 14};
    return {525, 60 + 48 * (slot - 12), 52, 14};
}

Box BoardEntryBox(int k) {
    CheckNumber(k);
    return k <= TopRowSlots ? Box{9, 76 + 16 * (k - 1), 60, 14} : Box{85, 76 + 16 * (k - 12), 60, 14};
}

Box PlayerCaseBox(bool standing) {
    const Size shape = standing ? StandingCase : LyingCase;
    return {248, 272, shape.width, shape.height};
}

Box FitOnScreen(const Box& window, const Box& available) {
    return {FitAlong(window.left, window.width, available.left, available.width),
            FitAlong(window.top, window.height, available.top, available.height), window.width,
            window.height};
}

Point AboutPlace(const Box& ownerFrame) {
    return {std::max(0, ownerFrame.left + (ownerFrame.width - AboutWindowSize.width) / 2),
            std::max(0, ownerFrame.top + (ownerFrame.height - AboutWindowSize.height) / 2)};
}

}  // namespace valimbo::table
