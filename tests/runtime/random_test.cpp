// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/clock_seeded_random.h"
#include "tests/support/game_fixture.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <vector>

namespace {

// Clock readings are in nanoseconds; the readings below are spaced one microsecond apart.
constexpr std::uint64_t kNanosecondsPerMicrosecond = 1000;
constexpr std::uint64_t kFirstReading = 1'781'000'000'000'000'000ULL; // a clock reading in 2026
// With 200000 rolls, each of the 100 faces, and each of the 100 decile pairs, expects about 2000.
constexpr int kRolls = 200'000;

// The roll a throw makes right after reseeding at this clock reading.
int rollAt(std::uint64_t reading)
{
    ClockSeededRandom random;
    random.reseed(reading);
    // This maps next() in [0, 1) onto 1..100. For example, 0.4237 x 100 floors to 42, and adding 1
    // gives 43; since the value stays below 1, the top face is 100.
    return 1 + static_cast<int>(std::floor(static_cast<double>(random.next()) * 100.0));
}

std::vector<int> rollsOneMicrosecondApart()
{
    std::vector<int> rolls;
    rolls.reserve(kRolls);
    for (int i = 0; i < kRolls; ++i) {
        rolls.push_back(rollAt(kFirstReading + static_cast<std::uint64_t>(i) * kNanosecondsPerMicrosecond));
    }
    return rolls;
}

// Pearson's statistic: the sum over cells of (observed - expected)^2 / expected, with one expected
// count shared by every cell.
double chiSquare(const std::vector<double>& observed, double expected)
{
    double sum = 0.0;
    for (double count : observed) {
        sum += (count - expected) * (count - expected) / expected;
    }
    return sum;
}

// Upper 0.1 % point of the chi-square distribution with 99 degrees of freedom.
constexpr double kChiSquare99Limit = 148.2;

TEST(ClockSeededRandom, RollsFromConsecutiveClockReadingsAreEvenlySpread)
{
    const std::vector<int> rolls = rollsOneMicrosecondApart();
    std::vector<double> counts(100, 0.0);
    for (int roll : rolls) {
        ASSERT_GE(roll, 1);
        ASSERT_LE(roll, 100);
        counts.at(static_cast<std::size_t>(roll - 1)) += 1.0;
    }
    // 100 faces leave 99 degrees of freedom, which matches the limit used.
    const double spread = chiSquare(counts, kRolls / 100.0);
    std::cout << "chi-square of " << kRolls << " rolls over 1..100: " << spread << '\n';
    EXPECT_LT(spread, kChiSquare99Limit);
}

TEST(ClockSeededRandom, NeighbouringReadingsGiveUnrelatedRolls)
{
    const std::vector<int> rolls = rollsOneMicrosecondApart();
    std::vector<double> pairs(100, 0.0); // deciles of a roll and of the next one
    int repeats = 0;
    double sumXY = 0.0;
    double sumX = 0.0;
    double sumXX = 0.0;
    for (std::size_t i = 0; i + 1 < rolls.size(); ++i) {
        const int a = rolls[i];
        const int b = rolls[i + 1];
        // (a - 1) / 10 and (b - 1) / 10 are deciles 0..9. For example, a = 37 and b = 92 land in
        // cell 3 x 10 + 9 = 39, so the 100 cells cover every ordered decile pair.
        pairs.at(static_cast<std::size_t>((a - 1) / 10 * 10 + (b - 1) / 10)) += 1.0;
        repeats += a == b ? 1 : 0;
        sumXY += a * b;
        sumX += a;
        sumXX += a * a;
    }
    const double n = static_cast<double>(rolls.size() - 1);
    const double mean = sumX / n;
    // This is the lag-one correlation; it uses a's mean and spread for both sides, since both
    // rolls come from the same sequence.
    const double correlation = (sumXY / n - mean * mean) / (sumXX / n - mean * mean);
    const double pairSpread = chiSquare(pairs, n / 100.0);
    std::cout << "neighbouring rolls: chi-square of decile pairs " << pairSpread << ", correlation " << correlation
              << ", repeats " << repeats / n << '\n';
    EXPECT_LT(pairSpread, kChiSquare99Limit);
    EXPECT_LT(std::abs(correlation), 0.015);
    // Two independent rolls from 1..100 match with probability 1/100.
    EXPECT_NEAR(repeats / n, 0.01, 0.002) << "as often as chance, not every time";
}

TEST(ClockSeededRandom, ValuesStayBelowOne)
{
    ClockSeededRandom random;
    random.reseed(kFirstReading);
    float largest = 0.0F;
    for (int i = 0; i < kRolls; ++i) {
        largest = std::max(largest, random.next());
    }
    EXPECT_LT(largest, 1.0F);
    EXPECT_GT(largest, 0.999F);
}

class ThrowRandomness : public GameFixture {};

TEST_F(ThrowRandomness, EveryThrowReseedsFromTheClock)
{
    std::vector<std::int16_t> rolls;
    // The same reading twice, then one microsecond later: every click reseeds, so the count
    // reaches 3 and the first two rolls match.
    for (std::uint64_t reading : {kFirstReading, kFirstReading, kFirstReading + kNanosecondsPerMicrosecond}) {
        runtime.setClock(reading);
        handClick(runtime, state, Hand::Gu);
        rolls.push_back(state.handRoll);
    }
    EXPECT_EQ(runtime.reseeds(), 3);
    EXPECT_EQ(rolls[0], rollAt(kFirstReading));
    EXPECT_EQ(rolls[1], rolls[0]) << "the same reading starts the same sequence";
    EXPECT_EQ(rolls[2], rollAt(kFirstReading + kNanosecondsPerMicrosecond));
}

} // namespace
