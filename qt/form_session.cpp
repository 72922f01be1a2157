// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/form_session.h"

#include "qt/qt_text.h"
#include "qt/widgets/image_box.h"
#include "qt/window_placement.h"

#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace {

FormsRuntime& handlersRuntime(QtFormsRuntime& real, const std::unique_ptr<FormsRuntime>& decorated)
{
    return decorated ? *decorated : real;
}

} // namespace

const std::array<FormSession::EventSource, 3> FormSession::kEventSources = {{
    {ControlKind::Form, &FormSession::connectForm},
    {ControlKind::Image, &FormSession::connectImage},
    {ControlKind::CommandButton, &FormSession::connectButton},
}};

FormSession::FormSession(const ApplicationDescription& application, const RuntimeDecorator& decorate)
    : application_(application), runtime_(application.window, application.layout, [this] { endProgram(0); }),
      decorated_(decorate ? decorate(runtime_) : nullptr), handlersRuntime_(handlersRuntime(runtime_, decorated_)),
      handlers_(application.makeHandlers()),
      afterFirstFrame_(runtime_.window(), application.window, application.layout, application.warmWhileIdle)
{
    connect(&afterFirstFrame_, &AfterFirstFrame::done, this, &FormSession::warmedUp);
    for (const ControlRow& control : controlSet()) {
        const auto* source = std::find_if(kEventSources.begin(), kEventSources.end(),
                                          [&](const EventSource& row) { return row.kind == control.kind; });
        if (source != kEventSources.end()) {
            (this->*source->connect)(control.control);
        }
    }
}

void FormSession::connectForm(Control name)
{
    auto* form = static_cast<FormWidget*>(widget(name));
    connect(form, &FormWidget::mouseMoved, this, [this, name] { dispatch(name, Event::MouseMove, {}); });
    connect(form, &FormWidget::unloading, this, [this, name] { dispatch(name, Event::Unload, {}); });
    // A key pressed where no control can take it counts as the pointer
    // moving over the bare window: after a game the title buttons come back
    // for a keyboard player as they do for the pointer.
    connect(form, &FormWidget::bareKeyPressed, this, [this, name] { dispatch(name, Event::MouseMove, {}); });
}

void FormSession::connectImage(Control name)
{
    auto* image = static_cast<ImageBox*>(widget(name));
    connect(image, &ImageBox::mouseMoved, this, [this, name] { dispatch(name, Event::MouseMove, {}); });
    connect(image, &ImageBox::clicked, this, [this, name] { dispatch(name, Event::Click, {}); });
    connect(image, &ImageBox::activated, this, [this, name] { pressImage(name); });
}

// The keyboard presses an image as the pointer would: moving onto its centre,
// which runs its MouseMove handler, then clicking there, on whichever image
// that handler has put under the pointer.
void FormSession::pressImage(Control name)
{
    const QWidget* image = widget(name);
    const QPoint centre = image->mapTo(&form(), image->rect().center());
    dispatch(name, Event::MouseMove, {});
    const std::optional<Control> under = runtime_.window().control(form().childAt(centre));
    if (under && controlKind(*under) == ControlKind::Image) {
        dispatch(*under, Event::Click, {});
    }
}

void FormSession::connectButton(Control name)
{
    auto* button = static_cast<QPushButton*>(widget(name));
    const EventArgs args{.index = controlRow(name).index};
    connect(button, &QPushButton::clicked, this, [this, name, args] { dispatch(name, Event::Click, args); });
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
    FormWidget& window = form();
    window.focusFirstReachable();
    showCentred(window);
}

// When a handler hides or disables the focused control, the focus goes to
// what took its place, so hovering a focused title button keeps the focus on
// that button in its lit look; else to the first control the player can
// press next: the message button after a throw, the first hand button after
// a call.
void FormSession::dispatch(Control control, Event event, const EventArgs& args) noexcept
{
    const QWidget* focused = form().focusWidget();
    const bool wasReachable = form().reachesByKeyboard(focused);
    runHandler(control, event, args);
    if (!ended_ && wasReachable && !form().reachesByKeyboard(focused)) {
        form().focusInPlaceOf(*focused);
    } else if (!ended_ && !form().reachesByKeyboard(form().focusWidget())) {
        form().focusFirstReachable();
    }
    // Said after the focus has moved, so that reading the newly focused
    // control does not cut off what happened.
    runtime_.window().announcer().sayPending();
}

void FormSession::runHandler(Control control, Event event, const EventArgs& args) noexcept
{
    if (ended_) {
        return;
    }
    try {
        handlers_->handle(handlersRuntime_, control, event, args);
    } catch (const RuntimeError& error) {
        report(errorReport(error));
    } catch (...) {
        report(internalErrorReport());
    }
}

void FormSession::report(const ErrorReport& report)
{
    QMessageBox box(QMessageBox::Critical, toQString(application_.window.caption), toQString(errorReportText(report)),
                    QMessageBox::Ok, &form());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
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
