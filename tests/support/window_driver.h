// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/form_session.h"
#include "tests/support/scripted_runtime.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

// The game's real window, loaded, shown and done with the work after its
// first frame, with a scripted runtime in front of the real one, played
// through the pointer as a player would. Tests, screenshots and benchmarks
// all drive the window through it.
class WindowDriver {
public:
    WindowDriver();

    FormSession& session() { return session_; }
    ScriptedRuntime& script() { return *script_; }
    // Each handler run so far, by control and event: "comMsg Click".
    const std::vector<std::string>& handlersRun() const { return handlersRun_; }
    void clearHandlersRun() { handlersRun_.clear(); }
    QWidget* widget(Control control) const { return session_.widget(control); }
    // Shown to the player: its own Visible and its containers'.
    bool isShown(Control control) const;
    QString currentLine() const;

    // From the title at rest: lights the start button and clicks it.
    void startGame();
    // Clicks the message button, or `hand` while the hand buttons are
    // offered, until `done` holds or the game is back at the title.
    // Returns the clicks made.
    int playUntil(const std::function<bool()>& done, Control hand = Control::gu0);
    // Lights the exit button and clicks it.
    void leaveByExitButton();

private:
    // Before the session, whose handlers write into it.
    std::vector<std::string> handlersRun_;
    ScriptedRuntime* script_ = nullptr;
    FormSession session_;
};

// The pointer on the title as a player moves it: onto a button's normal
// look, which lights it, then a press on its lit look.
void lightStartButton(const FormSession& session);
void pressLitStartButton(const FormSession& session);
void lightExitButton(const FormSession& session);
void pressLitExitButton(const FormSession& session);

// Enough clicks for the longest game: five throws with their scenes.
inline constexpr int kMostClicks = 60;
