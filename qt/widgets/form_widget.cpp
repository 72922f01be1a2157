// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/widgets/form_widget.h"

#include "qt/widgets/focus_frame.h"
#include "qt/widgets/player_keys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

namespace {

// A thin fixed frame with a title bar and a close box, nothing to minimise
// or maximise with.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

FormWidget::FormWidget(QSize clientSize) : PictureHolder(nullptr, kFrame)
{
    setFixedSize(clientSize);
    setMouseTracking(true);
}

void FormWidget::mouseMoveEvent(QMouseEvent* /*event*/)
{
    emit mouseMoved();
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    emit unloading();
    event->accept();
}

bool FormWidget::pressableNow(const QWidget& control)
{
    const auto* form = qobject_cast<const FormWidget*>(control.window());
    return form != nullptr && form->pressable_ && QApplication::activeModalWidget() == nullptr
        && form->pressable_(control);
}

// Qt asks this for Tab and Shift+Tab, and also when it hides or disables the
// focused control; the session moves the focus after the handler then.
bool FormWidget::focusNextPrevChild(bool next)
{
    const QWidget* focused = focusWidget();
    if (focused == nullptr || (focused->isVisible() && focused->isEnabled())) {
        emit keyPressed(next ? Key::Tab : Key::BackTab, false);
    }
    return true;
}

void FormWidget::keyPressEvent(QKeyEvent* event)
{
    noteKeyboardUse(*this, *event);
    emit keyPressed(toKey(*event), event->isAutoRepeat());
}
