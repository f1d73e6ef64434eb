// Randoms for tests that give fixed sequences of values, and the sequence that deals a chosen game.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "core/Prizes.h"
#include "core/Random.h"

namespace valimbo::test {

// Throws std::logic_error, which fails the test, when the sequence is used up or a value is not
// below the bound asked for.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::vector<int> values = {});

    void Append(const std::vector<int>& values);
    int Below(int bound) override;
    std::size_t Remaining() const { return values_.size() - next_; }

private:
    std::vector<int> values_;
    std::size_t next_ = 0;
};

// Replays its script over and over, so that a script from DrawsFor deals the same game at every deal.
// (Handlers of the window's events must not throw, so it never runs out.)
class ReplayedRandom final : public Random {
public:
    explicit ReplayedRandom(std::vector<int> script);
    int Below(int bound) override;
    int Calls() const { return calls_; }

private:
    std::vector<int> script_;
    int calls_ = 0;
};

// The prize index and the face number of each slot; element 0 is slot 1. Both are permutations of 1..22.
struct Deal {
    std::array<int, CaseCount> prizes;
    std::array<int, CaseCount> faces;
};

// The values that make NewGame deal exactly this, with no rejected draw.
std::vector<int> DrawsFor(const Deal& deal);

}  // namespace valimbo::test
