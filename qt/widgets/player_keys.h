// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/session/player_input.h"

#include <QKeyEvent>

// A Qt key as the session knows keys; Return and the keypad's Enter are one.
Key toKey(const QKeyEvent& event);
