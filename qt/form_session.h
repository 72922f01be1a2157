// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/desktop_settings.h"
#include "qt/qt_forms_runtime.h"
#include "qt/warm_up_while_idle.h"
#include "runtime/application_description.h"
#include "runtime/error_report.h"

#include <QObject>

#include <functional>
#include <memory>

// Wraps the runtime that the handlers see; tests put a runtime of their own
// in front of the real one to set the random source or fail a call.
using RuntimeDecorator = std::function<std::unique_ptr<FormsRuntime>(FormsRuntime& real)>;

// One run of the application: the window built from its description, the
// program's handlers, and the events of the window's widgets handed to them.
//
// Every handler runs inside the error boundary of dispatch(): an error that
// leaves it is reported in a modal box, then the program ends with a
// non-zero status. Once the program has ended, by the error or by the end
// operation, no handler runs any more.
class FormSession : public QObject {
    Q_OBJECT

public:
    FormSession(const ApplicationDescription& application, const DesktopSettings& desktop,
                const RuntimeDecorator& decorate = {});

    // Runs the window's Load handler; once only, before the window shows.
    void load();
    // Shows the window centred with its frame on its screen.
    void show();

    // The window was taken away from outside the program: it ends with the
    // error status, and no handler runs any more.
    void abandon() { endProgram(kErrorExitStatus); }

    const QtFormsRuntime& runtime() const { return runtime_; }
    QWidget* widget(Control control) const { return runtime_.window().widget(control); }
    FormWidget& form() const { return runtime_.window().form(); }
    bool hasEnded() const { return ended_; }
    int exitStatus() const { return exitStatus_; }

signals:
    // The event loop should stop and the program end with this status.
    void programEnded(int exitStatus);
    // The work after the first frame is done: the first game is warmed up.
    void warmedUp();

private:
    // The keyboard's press of an image: moving onto its centre, which runs
    // its MouseMove handler, then clicking there, on whichever image that
    // handler has put under the pointer.
    void pressAtCentre(Control image);
    void dispatch(Control control, Event event, const EventArgs& args) noexcept;
    void report(const ErrorReport& report);
    void endProgram(int exitStatus);

    const ApplicationDescription& application_;
    QtFormsRuntime runtime_;
    std::unique_ptr<FormsRuntime> decorated_;
    FormsRuntime& handlersRuntime_;
    std::unique_ptr<EventHandlers> handlers_;
    WarmUpWhileIdle warmUp_;
    bool loaded_ = false;
    bool ended_ = false;
    int exitStatus_ = 0;
};
