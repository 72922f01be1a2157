// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/forms_runtime.h"

// Passes every call on to another runtime. Tests derive from it to set the
// random source or make one control call fail while the window stays real,
// and count the references the handlers hold.
class ForwardingRuntime : public FormsRuntime {
public:
    explicit ForwardingRuntime(FormsRuntime& inner) : inner_(inner) {}

    // Counted references given out through this runtime and not yet given back.
    int liveReferences() const { return liveReferences_; }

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
    void messageBox(std::u16string_view prompt) override;
    void end() override;

protected:
    FormsRuntime& inner() const { return inner_; }

private:
    FormsRuntime& inner_;
    int liveReferences_ = 0;
};
