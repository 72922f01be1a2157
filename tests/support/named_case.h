// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/control_set.h"

#include <algorithm>
#include <cctype>
#include <concepts>
#include <ostream>
#include <string>

// A row of a parameterised test that carries its own name: the test is
// listed under it and a failure names it instead of dumping the row's bytes.
struct NamedCase {
    const char* name;
};

// GoogleTest finds this through the base class and prefers it, being the
// more constrained, to its own byte dump.
template <std::derived_from<NamedCase> Case>
void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.name;
}

// A row of a test that runs once per control, named after its control.
struct ControlCase {
    Control control;
};

template <std::derived_from<ControlCase> Case>
void PrintTo(const Case& row, std::ostream* out)
{
    *out << controlName(row.control);
}

// The name generator for INSTANTIATE_TEST_SUITE_P.
inline constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

// Rows named by their control: "Label3(0)" is listed as Label3_0_.
inline constexpr auto kControlCaseName = [](const auto& info) {
    std::string name{controlName(info.param.control)};
    std::replace_if(
        name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
    return name;
};
