// An array indexed 1..22, as slots and prize indices are; any other index stops the program.
#pragma once

#include <array>

#include "table/Checked.h"

namespace valimbo {

inline constexpr int CaseCount = 22;

template <typename T>
class OneBased {
public:
    constexpr T& operator[](int index) {
        VALIMBO_CHECK(index >= 1 && index <= CaseCount);
        return items[index - 1];
    }
    constexpr const T& operator[](int index) const {
        VALIMBO_CHECK(index >= 1 && index <= CaseCount);
        return items[index - 1];
    }

    std::array<T, CaseCount> items;
};

}  // namespace valimbo
