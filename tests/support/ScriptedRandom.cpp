#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace valimbo::test {

namespace {

bool IsPermutation(const std::array<int, CaseCount>& numbers) {
    std::array<int, CaseCount> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < CaseCount; ++i) {
        if (sorted[i] != i + 1) return false;
    }
    return true;
}

}  // namespace

ScriptedRandom::ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {}

void ScriptedRandom::Append(const std::vector<int>& values) {
    values_.insert(values_.end(), values.begin(), values.end());
}

ReplayedRandom::ReplayedRandom(std::vector<int> script) : script_(std::move(script)) {}

int ReplayedRandom::Below(int bound) {
    const int drawn = script_[static_cast<std::size_t>(calls_) % script_.size()];
    ++calls_;
    EXPECT_LT(drawn, bound);
    return drawn;
}

int ScriptedRandom::Below(int bound) {
    const std::string asked = "ScriptedRandom: Below(" + std::to_string(bound) + ")";
    if (next_ == values_.size()) {
        throw std::logic_error(asked + " asked after all " + std::to_string(values_.size()) +
                               " scripted values were used");
    }
    const int value = values_[next_];
    if (value < 0 || value >= bound) {
        throw std::logic_error(asked + ": scripted value " + std::to_string(value) + " at position " +
                               std::to_string(next_) + " is out of range");
    }
    ++next_;
    return value;
}

std::vector<int> DrawsFor(const Deal& deal) {
    if (!IsPermutation(deal.prizes) || !IsPermutation(deal.faces)) {
        throw std::logic_error("DrawsFor: prizes and faces must each be a permutation of 1..22");
    }
    std::vector<int> draws;
    for (int i = 0; i < CaseCount; ++i) {
        draws.push_back(deal.prizes[i] - 1);
        draws.push_back(deal.faces[i] - 1);
    }
    return draws;
}

}  // namespace valimbo::test
