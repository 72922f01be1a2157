// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/form_session.h"

#include "qt/platform/window_placement.h"
#include "qt/widgets/image_box.h"

#include <QApplication>
#include <QPushButton>

// Members are built in declaration order: session_ uses runtime_, and warmUp_ uses runtime_'s
// window, so runtime_ must come first.
FormSession::FormSession(const ApplicationDescription& application, const DesktopSettings& desktop,
                         const RuntimeDecorator& decorate)
    : runtime_(application.window, application.layout),
      session_(application, runtime_, decorate),
      warmUp_(runtime_.window(), application.window, application.layout, desktop.warmWhileIdle)
{
    session_.onEnded([this](int exitStatus) { emit programEnded(exitStatus); });
    connect(&warmUp_, &WarmUpWhileIdle::done, this, &FormSession::warmedUp);
    // A widget takes a press only when it stands for one of the window's controls and the session
    // finds that control reachable.
    form().setPressable([this](const QWidget& widget) {
        const std::optional<Control> control = runtime_.window().control(&widget);
        return control && session_.reachable(*control);
    });
    // Widgets outside the window reach the session as no control, since control() gives nullopt
    // for them.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*old*/, QWidget* now) { session_.focusTaken(runtime_.window().control(now)); });
    for (const ControlRow& control : controlSet()) {
        connectControl(control);
    }
}

// The application's focus changes stop reaching the session before the
// window goes: closing it as it is destroyed moves the focus once more.
FormSession::~FormSession()
{
    // Drops every connection from qApp to this object, the focusChanged one included, so that the
    // last focus move happens without reaching session_.
    disconnect(qApp, nullptr, this, nullptr);
}

// Each widget's signals, as the session's input: a translation, no more.
void FormSession::connectControl(const ControlRow& control)
{
    const Control name = control.control;
    QWidget* widget = this->widget(name);
    // The widget's class chooses the wiring: the form, an image box or a push button. Any other
    // widget gets no connection, and a control array has no widget at all.
    if (auto* form = qobject_cast<FormWidget*>(widget)) {
        connect(form, &FormWidget::mouseMoved, this, [this] { session_.pointerMove(std::nullopt); });
        connect(form, &FormWidget::unloading, this, [this] { session_.closeWindow(); });
        connect(form, &FormWidget::keyPressed, this,
                [this](Key key, bool autoRepeat) { session_.key(key, autoRepeat); });
    } else if (auto* image = qobject_cast<ImageBox*>(widget)) {
        // Moving, clicking and activating an image box are three separate inputs to the session,
        // each tagged with the control's name.
        connect(image, &ImageBox::mouseMoved, this, [this, name] { session_.pointerMove(name); });
        connect(image, &ImageBox::clicked, this, [this, name] { session_.pointerClick(name); });
        connect(image, &ImageBox::activated, this, [this, name] { session_.press(name); });
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        connect(button, &QPushButton::clicked, this, [this, name] { session_.pointerClick(name); });
    }
}

// Centring happens here, after load() has run the Load handler.
void FormSession::show()
{
    showCentred(form());
}
