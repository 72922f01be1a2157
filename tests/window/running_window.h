// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "app/form_session.h"
#include "tests/window/scripted_runtime.h"

// The game's real window, loaded and shown, with the test's runtime in front
// of the real one.
class RunningWindow {
public:
    RunningWindow();

    FormSession& session() { return session_; }
    ScriptedRuntime& script() { return *script_; }
    QWidget* widget(Control control) const { return session_.widget(control); }
    // Shown to the player: its own Visible and its containers'.
    bool isShown(Control control) const;

    // From the title at rest: lights the start button and clicks it.
    void startGame();

private:
    ScriptedRuntime* script_ = nullptr;
    FormSession session_;
};
