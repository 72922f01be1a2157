// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/clock_seeded_random.h"

#include <chrono>

namespace {

// SplitMix64 (Steele, Lea and Flood): a Weyl step and a 64-bit finaliser.
constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;

std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

// A float has 24 significant bits; using exactly that many keeps r below 1.
constexpr unsigned kFloatBits = 24;
constexpr float kFloatStep = 1.0F / static_cast<float>(1U << kFloatBits);

} // namespace

void ClockSeededRandom::reseed(std::uint64_t clockReading)
{
    state_ = mix(clockReading);
}

float ClockSeededRandom::next()
{
    state_ += kGoldenGamma;
    const auto bits = static_cast<std::uint32_t>(mix(state_) >> (64U - kFloatBits));
    return static_cast<float>(bits) * kFloatStep;
}

std::uint64_t systemClockReading()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}
