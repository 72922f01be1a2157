// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "logic/game_state.h"
#include "runtime/forms_runtime.h"

// Click handler of the message button: plays one dialogue step.
//
// The script and the throw hand control to each other: a call step
// (102, 45, 34, 24, 14) shows "じゃんけん....▼", disables comMsg and enables
// the hand buttons; the throw disables them, enables comMsg and stores the
// step that follows its outcome (handClick); the next clicks here play
// that scene up to the next call. Each click runs, in order: the game-over
// check, the step that msgNo names (nothing when it names none), then the
// closing actions: msgNo + 1 and both life bars sized to the lives.
void comMsg_Click(FormsRuntime& runtime, GameState& state);
