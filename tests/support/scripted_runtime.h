// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "tests/support/forwarding_runtime.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Stands in front of the real runtime: hands out the random values the test
// queues, makes a chosen control call fail, and writes down each handler's
// Visible writes, one entry per handler run ("Image1-Image2+" for Image1
// hidden, Image2 shown).
class ScriptedRuntime : public ForwardingRuntime {
public:
    using ForwardingRuntime::ForwardingRuntime;

    // Every roll uses r from now on; 0 wins any throw, 0.99 loses it.
    void setRandom(float r) { random_ = r; }
    // The N-th control call from now (1 = the next) returns `status`
    // instead of reaching the window.
    void failCall(std::size_t nthCall, Status status);

    // The Visible writes of each handler run, as "Image1-Image2+": the
    // control's name, then + for shown and - for hidden.
    const std::vector<std::string>& handlerRuns() const { return handlerRuns_; }
    void clearHandlerRuns() { handlerRuns_.clear(); }

    ControlHandle acquire(Control control) override;
    Status item(ControlHandle array, std::int16_t index, ControlHandle& element) override;
    Status writeCaption(ControlHandle label, std::u16string_view text) override;
    Status writeVisible(ControlHandle control, bool visible) override;
    Status writeEnabled(ControlHandle button, bool enabled) override;
    Status readWidth(ControlHandle shape, float& twips) override;
    Status writeWidth(ControlHandle shape, float twips) override;
    float nextRandom() override;

private:
    // The injected status when this call is the chosen one.
    std::optional<Status> countCall();
    // Makes the call unless it is the chosen one.
    template <typename Call>
    Status unlessFailing(Call call);

    std::optional<float> random_;
    std::size_t callsUntilFailure_ = 0;
    Status failure_ = 0;
    std::vector<std::string> handlerRuns_;
};

// What each title handler writes, as handlerRuns() records it.
namespace title_writes {
inline constexpr std::string_view kRest = "Image2-Image4-Image1+Image3+"; // Form_MouseMove
inline constexpr std::string_view kStartLit = "Image1-Image2+Image4-Image3+"; // Image1_MouseMove
inline constexpr std::string_view kExitLit = "Image3-Image4+Image2-Image1+"; // Image3_MouseMove
inline constexpr std::string_view kStartGame = "Image2-Image3-Frame1+lblMsg+comMsg+pic2-pic3-pic4-pic5-pic6-pic1+";
} // namespace title_writes
