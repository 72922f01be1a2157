// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>

// 16-bit signed arithmetic of the game variables. A result outside
// -32768..32767 raises the overflow error and nothing is stored, so the
// caller's variable keeps its old value.
std::int16_t checkedAdd(std::int16_t value, std::int16_t addend);
std::int16_t checkedSubtract(std::int16_t value, std::int16_t subtrahend);
std::int16_t checkedMultiply(std::int16_t value, std::int16_t factor);

// Rounds down and converts to 16 bits; overflow error when it does not fit
// (NaN included).
std::int16_t floorToInt16(double value);

// What a floating-point value is, read from its bits alone: no arithmetic,
// so reading it raises no flag and quiets no signalling NaN.
struct FloatClass {
    bool nan;
    bool signalingNan;
    bool infinite;
};

template <typename Float>
constexpr FloatClass classifyFloat(Float value)
{
    static_assert(std::numeric_limits<Float>::is_iec559);
    using Bits = std::conditional_t<sizeof(Float) == 4, std::uint32_t, std::uint64_t>;
    constexpr int fractionBits = std::numeric_limits<Float>::digits - 1;
    constexpr Bits fraction = (Bits{1} << fractionBits) - 1;
    constexpr Bits quiet = Bits{1} << (fractionBits - 1);
    constexpr Bits exponent = (~Bits{0} >> 1) & ~fraction;
    // The builtin: the standard library of the page's compiler has no bit_cast.
    const Bits bits = __builtin_bit_cast(Bits, value);
    const bool special = (bits & exponent) == exponent;
    const bool nan = special && (bits & fraction) != 0;
    return {nan, nan && (bits & quiet) == 0, special && (bits & fraction) == 0};
}

// Raises the floating-point error when the step signalled invalid operation,
// division by zero or overflow. Where the platform keeps exception flags
// they decide; where it keeps none (WebAssembly), the same three are read
// from the values: a signalling NaN operand, a NaN made from no NaN, or an
// infinity made from finite operands.
void checkFloatingPointStep(std::initializer_list<FloatClass> operands, FloatClass result);
void clearFloatingPointFlags();

// One floating-point step of the game: the flags cleared, the value computed
// from the operands, the step tested.
template <typename Compute, typename... Operands>
auto checkedFloatingPoint(Compute compute, Operands... operands)
{
    const std::initializer_list<FloatClass> classes = {classifyFloat(operands)...};
    clearFloatingPointFlags();
    // Kept in memory so the test cannot be scheduled before the arithmetic.
    const volatile auto value = compute(operands...);
    const auto result = value;
    checkFloatingPointStep(classes, classifyFloat(result));
    return result;
}
