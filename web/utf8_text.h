// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The page takes UTF-8; the game's texts are UTF-16.
std::string utf8(std::u16string_view text);
