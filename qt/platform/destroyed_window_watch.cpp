// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/platform/destroyed_window_watch.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

// The top-level widget whose native window this is. The widget's own id is
// cleared when Qt destroys the window itself, so only a foreign destroy
// finds one.
QWidget* ownerOf(xcb_window_t window)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->internalWinId() == window) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/)
{
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) {
        return false;
    }
    QWidget* owner = ownerOf(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
    if (auto* dialog = qobject_cast<QDialog*>(owner)) {
        dialog->reject();
    } else if (owner != nullptr) {
        emit windowDestroyed(owner);
    }
    return false;
}
