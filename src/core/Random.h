// The source of the deal's randomness, and the program's own generator.
#pragma once

#include <cstdint>
#include <random>

namespace valimbo {

class Random {
public:
    virtual ~Random() = default;
    virtual int Below(int bound) = 0;  // uniform in 0..bound-1; bound >= 1
    // A deal begins: a generator that names each deal by a seed of its own starts that deal's draws.
    virtual void NewDeal() {}
};

// Mersenne Twister with an unbiased mapping of our own, so that one seed gives the same deal
// with every standard library.
class TwisterRandom final : public Random {
public:
    explicit TwisterRandom(std::uint32_t seed);
    int Below(int bound) override;

private:
    std::mt19937 engine_;
};

// The seed of the deal after the one of `seed`: a fixed mix of it alone, so that a deal's seed names
// every deal after it as well (murmur3's finaliser of the seed plus the golden ratio's 32 bits).
std::uint32_t NextSeed(std::uint32_t seed);

// The generator of a run's deals: each deal draws from a Twister seeded with that deal's own seed, the
// first deal's being the run's seed and each next one's NextSeed of the one before. So a seed deals
// the same games one after another in every front end, and names the deal being played.
class DealRandom final : public Random {
public:
    explicit DealRandom(std::uint32_t first);
    int Below(int bound) override;
    void NewDeal() override;
    // The seed of the deal dealt last (before the first deal: the first deal's).
    std::uint32_t DealSeed() const { return seed_; }

private:
    std::uint32_t seed_;
    bool dealt_ = false;
    TwisterRandom engine_;
};

// A seed taken from the clock: the program calls this once per run.
std::uint32_t ClockSeed();

}  // namespace valimbo
