// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/clock_seeded_random.h"
#include "runtime/session/checked_forms_runtime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The clock the runtime reads: the test sets each reading.
std::uint64_t gReading = 0;

std::uint64_t testClock()
{
    return gReading;
}

// Every toolkit's runtime takes its random source from the shared base; a
// runtime that shows nothing leaves that source alone under test.
class ShowingNothingRuntime : public CheckedFormsRuntime {
public:
    explicit ShowingNothingRuntime(ClockReading clock) : CheckedFormsRuntime(clock) {}

    void showFocus(std::optional<Control> /*control*/) override {}
    void announce(std::u16string_view /*text*/) override {}

private:
    void showCaption(Control /*label*/, std::u16string_view /*text*/) override {}
    void showVisible(Control /*control*/, bool /*visible*/) override {}
    void showEnabled(Control /*button*/, bool /*enabled*/) override {}
    void showWidth(Control /*shape*/, float /*twips*/) override {}
    BoxClosed showBox(std::u16string_view /*text*/, bool /*error*/) override { return BoxClosed::Already; }
};

// Each throw reseeds, so every roll must be the first value of the source
// seeded at that throw's reading: readings that differ play differently,
// and none of the earlier rolls carries over.
TEST(CheckedRuntimeRandom, EachReseedReadsTheClockAgain)
{
    ShowingNothingRuntime runtime(testClock);
    const std::vector<std::uint64_t> readings = {1'765'000'000'000'000'001, 1'765'000'000'000'000'002, 7, 7};
    std::vector<float> rolls;
    for (const std::uint64_t reading : readings) {
        gReading = reading;
        runtime.reseedFromClock();
        rolls.push_back(runtime.nextRandom());

        ClockSeededRandom seededThere;
        seededThere.reseed(reading);
        EXPECT_EQ(rolls.back(), seededThere.next()) << "reading " << reading;
    }
    EXPECT_NE(rolls[0], rolls[1]) << "neighbouring readings";
    EXPECT_EQ(rolls[2], rolls[3]) << "the same reading, after another roll";
}

} // namespace
