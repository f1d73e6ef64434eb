#include "Layout.h"

namespace valimbo::layout {

QPoint CasePlace(int slot) {
    return slot <= TopRowSlots ? QPoint(8 + 48 * (slot - 1), 8) : QPoint(536, 44 + 48 * (slot - 12));
}

QRect PrizeLabelBox(int slot) {
    // The top row's pitch is 48 with one step of 49, and the tops alternate so neighbours stay legible.
    static constexpr std::array<int, TopRowSlots> TopRowLeft{5,   53,  102, 150, 198, 246,
                                                             294, 342, 390, 438, 486};
    if (slot <= TopRowSlots) return {TopRowLeft[slot - 1], slot % 2 == 1 ? 12 : 20, 50, 14};
    return {525, 60 + 48 * (slot - 12), 52, 14};
}

QRect BoardEntryBox(int k) {
    return k <= TopRowSlots ? QRect(9, 76 + 16 * (k - 1), 60, 14) : QRect(85, 76 + 16 * (k - 12), 60, 14);
}

}  // namespace valimbo::layout
