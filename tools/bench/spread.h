// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// How a set of samples spreads: count, least, median, a high percentile and
// most. Every figure the benchmarks print comes with its spread.
struct Spread {
    std::size_t n;
    double min;
    double median;
    double p99;
    double max;
};

inline Spread spreadOf(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double share) {
        return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
    };
    return {samples.size(), samples.front(), at(0.5), at(0.99), samples.back()};
}
