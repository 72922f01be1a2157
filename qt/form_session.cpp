// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/form_session.h"

#include "qt/platform/window_placement.h"
#include "qt/widgets/image_box.h"
#include "runtime/error_boundary.h"

#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <functional>
#include <optional>

namespace {

FormsRuntime& handlersRuntime(QtFormsRuntime& real, const std::unique_ptr<FormsRuntime>& decorated)
{
    return decorated ? *decorated : real;
}

// The class whose signal a pointer to member names.
template <typename>
struct SignalOwner;
template <typename Widget, typename... Args>
struct SignalOwner<void (Widget::*)(Args...)> {
    using Type = Widget;
};

using Connector = void (*)(QWidget& widget, QObject& receiver, std::function<void()> slot);

template <auto signal>
void connectSignal(QWidget& widget, QObject& receiver, std::function<void()> slot)
{
    QObject::connect(static_cast<typename SignalOwner<decltype(signal)>::Type*>(&widget), signal, &receiver,
                     std::move(slot));
}

// Which signal of which kind of widget becomes which event, in the order of
// the wiring of events to handlers: the window, the images, the buttons.
// The other kinds raise no event the game could handle. A key stands in for
// the pointer where the pointer would do what the player means.
struct SignalRoute {
    ControlKind kind;
    Connector connect;
    Event event;
    // The keyboard presses an image as the pointer would: see pressAtCentre().
    bool pressAtCentre = false;
};

// clang-format off
constexpr std::array<SignalRoute, 7> kRoutes = {{
//   kind                        signal                                        event
    {ControlKind::Form,          connectSignal<&FormWidget::mouseMoved>,       Event::MouseMove},
    {ControlKind::Form,          connectSignal<&FormWidget::unloading>,        Event::Unload},
    // A key where no control can take it counts as the pointer moving over
    // the bare window: after a game the title buttons come back for a
    // keyboard player as they do for the pointer.
    {ControlKind::Form,          connectSignal<&FormWidget::bareKeyPressed>,   Event::MouseMove},
    {ControlKind::Image,         connectSignal<&ImageBox::mouseMoved>,         Event::MouseMove},
    {ControlKind::Image,         connectSignal<&ImageBox::clicked>,            Event::Click},
    {ControlKind::Image,         connectSignal<&ImageBox::activated>,          Event::Click, true},
    {ControlKind::CommandButton, connectSignal<&QPushButton::clicked>,         Event::Click},
}};
// clang-format on

} // namespace

FormSession::FormSession(const ApplicationDescription& application, const DesktopSettings& desktop,
                         const RuntimeDecorator& decorate)
    : application_(application),
      runtime_(application.window, application.layout, [this] { endProgram(0); }),
      decorated_(decorate ? decorate(runtime_) : nullptr),
      handlersRuntime_(handlersRuntime(runtime_, decorated_)),
      handlers_(application.makeHandlers()),
      warmUp_(runtime_.window(), application.window, application.layout, desktop.warmWhileIdle)
{
    connect(&warmUp_, &WarmUpWhileIdle::done, this, &FormSession::warmedUp);
    for (const ControlRow& control : controlSet()) {
        for (const SignalRoute& route : kRoutes) {
            if (route.kind != control.kind) {
                continue;
            }
            const Control name = control.control;
            if (route.pressAtCentre) {
                route.connect(*widget(name), *this, [this, name] { pressAtCentre(name); });
            } else {
                const EventArgs args{.index = control.index};
                route.connect(*widget(name), *this,
                              [this, name, event = route.event, args] { dispatch(name, event, args); });
            }
        }
    }
}

void FormSession::pressAtCentre(Control image)
{
    const QWidget* widget = this->widget(image);
    const QPoint centre = widget->mapTo(&form(), widget->rect().center());
    dispatch(image, Event::MouseMove, {});
    const std::optional<Control> under = runtime_.window().control(form().childAt(centre));
    if (under && controlKind(*under) == ControlKind::Image) {
        dispatch(*under, Event::Click, {});
    }
}

void FormSession::load()
{
    if (!loaded_) {
        loaded_ = true;
        dispatch(application_.startupWindow, Event::Load, {});
    }
}

void FormSession::show()
{
    showCentred(form());
}

// Every handler runs within the error boundary. When a handler hides or
// disables the focused control, the focus goes to what took its place, so
// hovering a focused title button keeps the focus on that button in its lit
// look; else to the first control the player can press next: the message
// button after a throw, the first hand button after a call.
void FormSession::dispatch(Control control, Event event, const EventArgs& args) noexcept
{
    if (ended_) {
        return;
    }
    const QWidget* focused = form().focusWidget();
    const bool wasReachable = form().reachesByKeyboard(focused);
    if (const std::optional<ErrorReport> error =
            handleWithinErrorBoundary(*handlers_, handlersRuntime_, control, event, args)) {
        report(*error);
    }
    if (!ended_ && wasReachable && !form().reachesByKeyboard(focused)) {
        form().focusInPlaceOf(*focused);
    } else if (!ended_ && !form().reachesByKeyboard(form().focusWidget())) {
        form().focusFirstReachable();
    }
    // Said after the focus has moved, so that reading the newly focused
    // control does not cut off what happened.
    runtime_.window().announcer().sayPending();
}

void FormSession::report(const ErrorReport& report)
{
    runtime_.showBox(QMessageBox::Critical, errorReportText(report));
    endProgram(kErrorExitStatus);
}

void FormSession::endProgram(int exitStatus)
{
    if (!ended_) {
        ended_ = true;
        exitStatus_ = exitStatus;
        emit programEnded(exitStatus);
    }
}
