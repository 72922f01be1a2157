// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// 16-bit signed arithmetic of the game variables. A result outside
// -32768..32767 raises the overflow error and nothing is stored, so the
// caller's variable keeps its old value.
std::int16_t checkedAdd(std::int16_t value, std::int16_t addend);
std::int16_t checkedSubtract(std::int16_t value, std::int16_t subtrahend);
std::int16_t checkedMultiply(std::int16_t value, std::int16_t factor);

// Rounds down and converts to 16 bits; overflow error when it does not fit
// (NaN included).
std::int16_t floorToInt16(double value);

// Raises the floating-point error when the arithmetic since the last clear
// signalled invalid operation, division by zero or overflow.
void checkFloatingPointFlags();
void clearFloatingPointFlags();

// One floating-point step of the game: the flags cleared, the value
// computed, the flags tested.
template <typename Compute>
auto checkedFloatingPoint(Compute compute)
{
    clearFloatingPointFlags();
    // Kept in memory so the flag test cannot be scheduled before the arithmetic.
    const volatile auto value = compute();
    checkFloatingPointFlags();
    return value;
}
