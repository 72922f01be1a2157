// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "app/forms_runtime.h"

// A counted reference to one control that lives for one statement: made by
// Window::control() or item(), given back when the statement's temporaries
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

// The window as a handler sees it. Holding one is holding the counted
// reference to the window for the handler's whole run.
class Window {
public:
    explicit Window(FormsRuntime& runtime);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    Window(Window&&) = delete;
    Window& operator=(Window&&) = delete;

    ControlRef control(Control control) const;
    FormsRuntime& runtime() const { return runtime_; }

private:
    FormsRuntime& runtime_;
    ControlHandle self_;
};
