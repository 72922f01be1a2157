// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/forms_runtime.h"

#include <span>
#include <string_view>

// The title screen's handlers. Each normal look has only a MouseMove handler
// that lights its button (hides itself, shows the highlighted look under the
// pointer) and puts the other button back; each highlighted look has only a
// Click handler. Every handler writes all its Visible values, changed or not.
// What starting a game shows: the panel, the line, the message button and
// the first stage picture.
std::span<const Control> controlsANewGameShows();

void Form_MouseMove(FormsRuntime& runtime);
void Image1_MouseMove(FormsRuntime& runtime);
void Image3_MouseMove(FormsRuntime& runtime);
void Image2_Click(FormsRuntime& runtime);
void Image4_Click(FormsRuntime& runtime);
void Form_Unload(FormsRuntime& runtime);

inline constexpr std::u16string_view kExitMessage = u"終了します";
