// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/conformance/memory_play.h"

#include "app/miracorte_application.h"
#include "runtime/session/session.h"
#include "tests/conformance/transcript.h"
#include "tests/support/memory_runtime.h"
#include "ui/accessible_texts.h"

namespace {

// The window in memory as a page keeps it: a box stays open until it is
// given its OK.
class MemoryPlayer {
public:
    // runtime_ is declared before session_, so it is already built when session_ takes it here;
    // both are members, so the session and its runtime die together with the player.
    explicit MemoryPlayer(const Play& play) : session_(miraCorteApplication(), runtime_)
    {
        // Set before load, so it holds from the session's very first call on the runtime.
        runtime_.keepBoxesOpen();
        // The dice are queued in the table's order before load, so the session's first draw gets
        // the first roll: with `rolls 0.5 0.25`, the first draw is 0.5 and the second is 0.25.
        for (const float roll : play.rolls) {
            runtime_.queueRandom(roll);
        }
        session_.load();
    }

    void act(const PlayerAction& action)
    {
        // Only hover and click get a point from actionPoint, and they are the only branches that
        // dereference it; for every other verb it stays empty.
        const std::optional<PlayerReach::Point> at = actionPoint(session_.reach(), action);
        if (action.verb == "hover") {
            movePointer(*at);
        } else if (action.verb == "click") {
            movePointer(*at);
            // A click over no control still moves the pointer but sends no click.
            if (const std::optional<Control> under = controlAt(*at)) {
                session_.pointerClick(*under);
            }
        } else if (action.verb == "key") {
            pressKey(keyNamed(action.target), action.held);
        } else if (action.verb == "close-box") {
            // close-box goes to the session; a box-click has no branch here, so it does nothing.
            session_.closeWindow();
        }
        // A click on the box's text changes nothing: the focus stays on OK.
    }

    // saidBefore is the announcement count taken before the action, so only what was announced
    // during it is listed.
    Look look(std::size_t saidBefore) const
    {
        Look look;
        look.ended = session_.hasEnded();
        const ControlStates& states = runtime_.states();
        for (const ControlRow& row : controlSet()) {
            // Forms, control arrays and controls the states do not show are left out of every list
            // below.
            if (row.kind == ControlKind::Form || row.kind == ControlKind::ControlArray || !states.shows(row.control)) {
                continue;
            }
            look.shown.emplace_back(row.name);
            if (row.kind == ControlKind::CommandButton) {
                look.buttons.push_back(std::string(row.name) + (states[row.control].enabled ? '+' : '-'));
            }
            // A control is listed as a gauge only when gaugeReading gives a reading for its
            // current width.
            if (const std::optional<GaugeReading> reading = gaugeReading(row.control, states[row.control].widthTwips)) {
                look.gauges.push_back(std::string(row.name) + ' ' + std::to_string(reading->value) + " / "
                                      + std::to_string(reading->steps));
            }
        }
        if (states.shows(Control::lblMsg)) {
            look.line = toUtf8(states[Control::lblMsg].caption);
        }
        // While a box is open the focus reads "box", whichever control the session has focused.
        look.focus = runtime_.boxOpen() ? "box"
            : session_.focused()        ? std::string(controlName(*session_.focused()))
                                        : "-";
        // The box shown is the last message box the runtime holds.
        look.box = runtime_.boxOpen() ? toUtf8(runtime_.messageBoxes().back()) : "-";
        // With 3 announcements before the action and 5 after it, entries 3 and 4 are listed.
        for (std::size_t i = saidBefore; i < runtime_.announced().size(); ++i) {
            look.said.push_back(toUtf8(runtime_.announced()[i]));
        }
        return look;
    }

    std::size_t saidSoFar() const { return runtime_.announced().size(); }
    const PlayerReach& reach() const { return session_.reach(); }

private:
    std::optional<Control> controlAt(PlayerReach::Point at) const
    {
        // The hit test reads the runtime's current states.
        return session_.reach().controlAt(runtime_.states(), at);
    }

    // A pointer that stays where it is moves over nothing: no toolkit
    // reports a move to the same point.
    void movePointer(PlayerReach::Point at)
    {
        // pointer_ starts empty, so the first move of a play is always reported.
        if (pointer_ && pointer_->x == at.x && pointer_->y == at.y) {
            return;
        }
        pointer_ = at;
        session_.pointerMove(controlAt(at));
    }

    // A held key is pressed, then repeats once before it is let go.
    void pressKey(Key key, bool held)
    {
        // The first pass presses the key; the second pass, run only for a held key, sends the same
        // key as a repeat.
        for (const bool repeat : {false, true}) {
            if (repeat && !held) {
                break;
            }
            // Keys go to the box while one is open, and to the window otherwise.
            if (runtime_.boxOpen()) {
                session_.boxKey(key, repeat);
            } else {
                session_.key(key, repeat);
            }
        }
    }

    MemoryRuntime runtime_;
    Session session_;
    std::optional<PlayerReach::Point> pointer_;
};

PlayerReach::Point inPixels(PlayerReach::Point twips)
{
    // Integer division drops the remainder, so twip points within one pixel give the same pixel.
    return {twips.x / kTwipsPerPixel, twips.y / kTwipsPerPixel};
}

} // namespace

std::string memoryTranscript(const std::vector<Play>& plays)
{
    std::string transcript;
    for (const Play& play : plays) {
        // A fresh player for each play, so no play starts from the window another one left.
        MemoryPlayer player(play);
        // Block 0 is the start: no action yet and no point, read before anything is played.
        transcript += transcriptBlock(actionHeading(play, 0, {"start", "", false}, std::nullopt), player.look(0));
        for (std::size_t i = 0; i < play.actions.size(); ++i) {
            const PlayerAction& action = play.actions[i];
            // The point is taken before the action, from the reach, and is written in pixels in
            // the heading.
            const std::optional<PlayerReach::Point> at = actionPoint(player.reach(), action);
            // Counted before act, so look lists only this action's announcements.
            const std::size_t saidBefore = player.saidSoFar();
            player.act(action);
            transcript +=
                transcriptBlock(actionHeading(play, i + 1, action, at ? std::optional(inPixels(*at)) : std::nullopt),
                                player.look(saidBefore));
        }
    }
    return transcript;
}
