// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The random source behind the runtime: reseeded from a clock reading before
// every throw. Each seed is scrambled by a full-avalanche mixer, so readings
// one tick apart start unrelated sequences.
class ClockSeededRandom {
public:
    void reseed(std::uint64_t clockReading);
    // 0 <= r < 1 in steps of 2^-24, so every value is exact in single precision.
    float next();

private:
    std::uint64_t state_ = 0;
};
