// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/checked_arithmetic.h"

#include "runtime/runtime_error.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

namespace {

void raiseIfOverflowed(bool overflowed)
{
    if (overflowed) {
        throw RuntimeError::overflow();
    }
}

} // namespace

std::int16_t checkedAdd(std::int16_t value, std::int16_t addend)
{
    std::int16_t result = 0;
    // __builtin_add_overflow reports whether the exact sum fits in int16; 32767 + 1 does not, so
    // the call throws and no result is returned.
    raiseIfOverflowed(__builtin_add_overflow(value, addend, &result));
    return result;
}

std::int16_t checkedSubtract(std::int16_t value, std::int16_t subtrahend)
{
    std::int16_t result = 0;
    raiseIfOverflowed(__builtin_sub_overflow(value, subtrahend, &result));
    return result;
}

std::int16_t checkedMultiply(std::int16_t value, std::int16_t factor)
{
    std::int16_t result = 0;
    raiseIfOverflowed(__builtin_mul_overflow(value, factor, &result));
    return result;
}

std::int16_t floorToInt16(double value)
{
    const double floored = std::floor(value);
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    // The range test is negated so that NaN also fails and throws, since every comparison with NaN
    // is false. For example, floor(32767.9) = 32767 fits, while floor(-32768.5) = -32769 does not.
    if (!(floored >= lowest && floored <= highest)) {
        throw RuntimeError::overflow();
    }
    return static_cast<std::int16_t>(floored);
}

#if defined(FE_INVALID) && defined(FE_DIVBYZERO) && defined(FE_OVERFLOW)

void checkFloatingPointStep(std::initializer_list<FloatClass> /*operands*/, FloatClass /*result*/)
{
    // This reads the flags the hardware set since clearFloatingPointFlags; the operand classes are
    // not needed where flags exist.
    if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0) {
        throw RuntimeError::floatingPoint();
    }
}

void clearFloatingPointFlags()
{
    std::feclearexcept(FE_ALL_EXCEPT);
}

#else

void checkFloatingPointStep(std::initializer_list<FloatClass> operands, FloatClass result)
{
    const auto any = [&](bool FloatClass::*property) {
        return std::any_of(operands.begin(), operands.end(), [&](const FloatClass& c) { return c.*property; });
    };
    // A step is invalid when an operand is a signalling NaN, or when it makes a NaN from no NaN,
    // as 0/0 or inf - inf do.
    const bool invalid = any(&FloatClass::signalingNan) || (result.nan && !any(&FloatClass::nan));
    // An infinite result from operands that are neither infinite nor NaN stands for overflow or
    // division by zero, as with 1/0; inf + 1 is infinite too, but that infinity is not new.
    const bool overflowOrDivision = result.infinite && !any(&FloatClass::infinite) && !any(&FloatClass::nan);
    if (invalid || overflowOrDivision) {
        throw RuntimeError::floatingPoint();
    }
}

void clearFloatingPointFlags() {}

#endif
