// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

// Whether row i of a table is the row of enum value i, so that the table can
// be indexed by the enum: checked at compile time beside every such table.
template <typename Rows, typename Key>
constexpr bool indexedByEnum(const Rows& rows, Key key)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<std::size_t>(rows[i].*key) != i) {
            return false;
        }
    }
    return true;
}
