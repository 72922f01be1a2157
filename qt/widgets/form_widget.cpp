// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/widgets/form_widget.h"

#include "qt/widgets/focus_frame.h"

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

bool FormWidget::reachesByKeyboard(const QWidget* control) const
{
    if (control == nullptr || control == this || !isAncestorOf(control)) {
        return false;
    }
    const bool takesTab = (control->focusPolicy() & Qt::TabFocus) != 0;
    // childAt() finds only what shows, in front.
    return takesTab && control->isEnabled() && childAt(control->mapTo(this, control->rect().center())) == control;
}

bool FormWidget::pressableNow(const QWidget& control)
{
    const auto* form = qobject_cast<const FormWidget*>(control.window());
    return form != nullptr && QApplication::activeModalWidget() == nullptr && form->reachesByKeyboard(&control);
}

void FormWidget::focusFirstReachable()
{
    for (QWidget* control = nextInFocusChain(); control != this; control = control->nextInFocusChain()) {
        if (reachesByKeyboard(control)) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (QWidget* focused = focusWidget()) {
        focused->clearFocus();
    }
}

void FormWidget::focusInPlaceOf(const QWidget& lost)
{
    QWidget* successor = childAt(lost.mapTo(this, lost.rect().center()));
    if (reachesByKeyboard(successor)) {
        successor->setFocus(Qt::OtherFocusReason);
        return;
    }
    focusFirstReachable();
}

bool FormWidget::focusNextPrevChild(bool next)
{
    QWidget* start = focusWidget() != nullptr ? focusWidget() : this;
    QWidget* control = start;
    do {
        control = next ? control->nextInFocusChain() : control->previousInFocusChain();
        if (reachesByKeyboard(control)) {
            control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (control != start);
    return false;
}

void FormWidget::keyPressEvent(QKeyEvent* event)
{
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (focusWidget() == nullptr && (tab || isPressKey(*event))) {
        noteKeyboardUse(*this, *event);
        emit bareKeyPressed();
        return;
    }
    QWidget::keyPressEvent(event);
}
