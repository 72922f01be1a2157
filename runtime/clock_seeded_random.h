// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The random source behind the runtime: reseeded from a clock reading before
// every throw. Each seed is scrambled by a full-avalanche mixer, so readings
// one tick apart start unrelated sequences.
// A reading of the clock the random source is reseeded from: nanoseconds
// since the epoch. A runtime reads the system's; tests give their own.
using ClockReading = std::uint64_t (*)();
std::uint64_t systemClockReading();

class ClockSeededRandom {
public:
    void reseed(std::uint64_t clockReading);
    // 0 <= r < 1 in steps of 2^-24, so every value is exact in single precision.
    float next();

private:
    std::uint64_t state_ = 0;
};
