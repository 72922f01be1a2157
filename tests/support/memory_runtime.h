// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/session/checked_forms_runtime.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The window in memory: every control with its start values, nothing drawn.
// It keeps the checks every runtime shares, can do what the runtime
// interface allows and no more, and records what was asked of it for the
// tests to read.
class MemoryRuntime : public CheckedFormsRuntime {
public:
    MemoryRuntime();

    ControlHandle acquire(Control control) override;
    void release(ControlHandle handle) override;
    Status item(ControlHandle array, std::int16_t index, ControlHandle& element) override;
    Status writeCaption(ControlHandle label, std::u16string_view text) override;
    Status writeVisible(ControlHandle control, bool visible) override;
    Status writeEnabled(ControlHandle button, bool enabled) override;
    Status readWidth(ControlHandle shape, float& twips) override;
    Status writeWidth(ControlHandle shape, float twips) override;
    void reseedFromClock() override;
    float nextRandom() override;
    void end() override;
    void showFocus(std::optional<Control> control) override { focusShown_ = control; }
    void announce(std::u16string_view text) override { announced_.emplace_back(text); }

    // What the player would see of it: its own Visible and its container's.
    bool isShown(Control control) const;
    // Those of `controls` that are shown, in their order.
    std::vector<Control> shownAmong(std::span<const Control> controls) const;
    const ControlState& state(Control control) const;
    // Live counted references, the window's own included.
    int liveReferences() const { return liveReferences_; }
    std::string caption(Control control) const;

    // Every control call in order, as "lblMsg.Caption=ぽんっ!!",
    // "gu.Item(0)", "gu(0).Enabled=False", "Shape1.Width", "tLife(1).Width=2028".
    const std::vector<std::string>& callLog() const { return callLog_; }
    void clearCallLog() { callLog_.clear(); }

    // The N-th control call from now (1 = the next) returns `status`; a
    // failed call changes nothing.
    void injectStatus(std::size_t nthCall, Status status);
    // Makes Width reads return this instead of the control's Width.
    void overrideWidthRead(float twips) { widthReadOverride_ = twips; }

    // Random values handed out next, before any clock-seeded ones.
    void queueRandom(float r) { queuedRandom_.push_back(r); }
    void setClock(std::uint64_t reading) { clock_ = reading; }
    int reseeds() const { return reseeds_; }

    const std::vector<std::u16string>& messageBoxes() const { return messageBoxes_; }
    bool ended() const { return ended_; }
    // A box stays open until the session is told it was closed, as on a
    // page; by default it closes as it opens.
    void keepBoxesOpen() { boxesWait_ = true; }
    std::optional<Control> focusShown() const { return focusShown_; }
    // Each announcement made, in order.
    const std::vector<std::u16string>& announced() const { return announced_; }

protected:
    void showCaption(Control /*label*/, std::u16string_view /*text*/) override {}
    void showVisible(Control /*control*/, bool /*visible*/) override {}
    void showEnabled(Control /*button*/, bool /*enabled*/) override {}
    void showWidth(Control /*shape*/, float /*twips*/) override {}
    BoxClosed showBox(std::u16string_view text, bool error) override;

private:
    Status recordCall(std::string entry);
    int liveReferences_ = 0;
    std::vector<std::string> callLog_;
    std::size_t callsMade_ = 0;
    std::optional<std::pair<std::size_t, Status>> injected_;
    std::optional<float> widthReadOverride_;
    std::deque<float> queuedRandom_;
    std::uint64_t clock_ = 0;
    ClockSeededRandom random_;
    int reseeds_ = 0;
    std::vector<std::u16string> messageBoxes_;
    std::vector<std::u16string> announced_;
    std::optional<Control> focusShown_;
    bool boxesWait_ = false;
    bool ended_ = false;
};

std::string toUtf8(std::u16string_view text);
std::u16string fromUtf8(std::string_view text);
