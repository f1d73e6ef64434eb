#include "core/Random.h"

#include <chrono>

#include "table/Checked.h"

namespace valimbo {

TwisterRandom::TwisterRandom(std::uint32_t seed) : engine_(seed) {}

int TwisterRandom::Below(int bound) {
    VALIMBO_CHECK(bound >= 1);
    const auto range = static_cast<std::uint32_t>(bound);
    // The 2^32 mod range lowest draws are redrawn; the rest are a whole multiple of range values,
    // so every residue is equally likely. (0 - range) % range is 2^32 mod range in 32 bits.
    const std::uint32_t rejectBelow = (0u - range) % range;
    for (;;) {
        const auto draw = static_cast<std::uint32_t>(engine_());
        if (draw >= rejectBelow) return static_cast<int>(draw % range);
    }
}

std::uint32_t NextSeed(std::uint32_t seed) {
    std::uint32_t h = seed + 0x9E3779B9u;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

DealRandom::DealRandom(std::uint32_t first) : seed_(first), engine_(first) {}

int DealRandom::Below(int bound) {
    return engine_.Below(bound);
}

void DealRandom::NewDeal() {
    if (dealt_) seed_ = NextSeed(seed_);
    dealt_ = true;
    engine_ = TwisterRandom(seed_);
}

std::uint32_t ClockSeed() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32);
}

}  // namespace valimbo
