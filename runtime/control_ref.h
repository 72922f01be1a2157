// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/forms_runtime.h"

// A counted reference to one control that lives for one statement: made by
// FormRef::control() or item(), given back when the statement's temporaries
// die, also when a failed call's error leaves the handler. Every call's status
// is tested at once, and floating-point flags a call may leave behind are
// cleared so that only the game's own arithmetic is judged.
class ControlRef {
public:
    ControlRef(FormsRuntime& runtime, ControlHandle handle);
    ~ControlRef();
    ControlRef(const ControlRef&) = delete;
    ControlRef& operator=(const ControlRef&) = delete;
    ControlRef(ControlRef&&) = delete;
    ControlRef& operator=(ControlRef&&) = delete;

    ControlRef item(std::int16_t index) const;
    void setCaption(std::u16string_view text) const;
    void setVisible(bool visible) const;
    void setEnabled(bool enabled) const;
    float width() const;
    void setWidth(float twips) const;

private:
    FormsRuntime& runtime_;
    ControlHandle handle_;
};

// The counted reference to the window Form1 that a handler holds for its
// whole run, and through which it reaches the controls.
class FormRef {
public:
    explicit FormRef(FormsRuntime& runtime);
    ~FormRef();
    FormRef(const FormRef&) = delete;
    FormRef& operator=(const FormRef&) = delete;
    FormRef(FormRef&&) = delete;
    FormRef& operator=(FormRef&&) = delete;

    ControlRef control(Control control) const;

private:
    FormsRuntime& runtime_;
    ControlHandle self_;
};
