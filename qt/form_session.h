// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/desktop_settings.h"
#include "qt/qt_forms_runtime.h"
#include "qt/warm_up_while_idle.h"
#include "runtime/session/session.h"

#include <QObject>

// One run of the application on Qt: the window built from its description
// and the session, to which the window's widgets hand the player's input.
class FormSession : public QObject {
    Q_OBJECT

public:
    FormSession(const ApplicationDescription& application, const DesktopSettings& desktop,
                const RuntimeDecorator& decorate = {});
    ~FormSession() override;
    FormSession(const FormSession&) = delete;
    FormSession& operator=(const FormSession&) = delete;

    // Runs the window's Load handler; once only, before the window shows.
    void load() { session_.load(); }
    // Shows the window centred with its frame on its screen.
    void show();

    // The window was taken away from outside the program: it ends with the
    // error status, and no handler runs any more.
    void abandon() { session_.abandon(); }

    const QtFormsRuntime& runtime() const { return runtime_; }
    const Session& session() const { return session_; }
    QWidget* widget(Control control) const { return runtime_.window().widget(control); }
    FormWidget& form() const { return runtime_.window().form(); }
    bool hasEnded() const { return session_.hasEnded(); }
    int exitStatus() const { return session_.exitStatus(); }

signals:
    // The event loop should stop and the program end with this status.
    void programEnded(int exitStatus);
    // The work after the first frame is done: the first game is warmed up.
    void warmedUp();

private:
    void connectControl(const ControlRow& control);

    QtFormsRuntime runtime_;
    Session session_;
    WarmUpWhileIdle warmUp_;
};
