// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/qt_forms_runtime.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Enough throws that two unrelated sequences cannot agree by chance.
constexpr int kThrows = 4;

// The rolls of one launch of the game, reseeded before every throw as the
// handlers do.
std::vector<float> rollsOfOneLaunch()
{
    QtFormsRuntime runtime(windowSettings(), windowLayout(), [] {});
    std::vector<float> rolls;
    for (int i = 0; i < kThrows; ++i) {
        runtime.reseedFromClock();
        rolls.push_back(runtime.nextRandom());
    }
    return rolls;
}

// Launches at different clock readings play different games: no roll is
// pinned, only the two launches are held against each other.
TEST(QtRuntimeRandom, TwoLaunchesRollDifferently)
{
    const std::vector<float> first = rollsOfOneLaunch();
    const std::vector<float> second = rollsOfOneLaunch();
    EXPECT_NE(first, second);
}

} // namespace
