// The deals the tests play, each named once: slot n's prize index and face number as a rule of n.
#pragma once

#include "core/Prizes.h"
#include "support/ScriptedRandom.h"

namespace valimbo::test {

template <typename PrizeOf, typename FaceOf>
constexpr Deal DealOf(PrizeOf prizeOf, FaceOf faceOf) {
    Deal deal{};
    for (int n = 1; n <= CaseCount; ++n) {
        deal.prizes[n - 1] = prizeOf(n);
        deal.faces[n - 1] = faceOf(n);
    }
    return deal;
}

// Slot n holds prize n and shows face 23 - n.
inline constexpr Deal Plain = DealOf([](int n) { return n; }, [](int n) { return CaseCount + 1 - n; });
// Slot n holds prize 23 - n and shows face n.
inline constexpr Deal Reversed = DealOf([](int n) { return CaseCount + 1 - n; }, [](int n) { return n; });
// Slot n holds prize n and shows face 5n mod 23, so that no case shows its own slot's number.
inline constexpr Deal Scattered = DealOf([](int n) { return n; }, [](int n) { return 5 * n % 23; });
// Slot n holds prize n + 1, slot 22 prize 1; the faces are those of Scattered.
inline constexpr Deal Shifted =
    DealOf([](int n) { return n % CaseCount + 1; }, [](int n) { return 5 * n % 23; });

}  // namespace valimbo::test
