// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/qt_forms_runtime.h"

#include "qt/qt_conversions.h"

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>

QtFormsRuntime::QtFormsRuntime(const WindowSettings& settings, std::span<const ControlLayout> layout,
                               ClockReading clock)
    : CheckedFormsRuntime(clock), window_(settings, layout), title_(settings.caption)
{
}

void QtFormsRuntime::showCaption(Control label, std::u16string_view text)
{
    qobject_cast<QLabel*>(window_.widget(label))->setText(toQString(text));
}

void QtFormsRuntime::showVisible(Control control, bool visible)
{
    window_.widget(control)->setVisible(visible);
}

void QtFormsRuntime::showEnabled(Control button, bool enabled)
{
    window_.widget(button)->setEnabled(enabled);
}

void QtFormsRuntime::showWidth(Control shape, float twips)
{
    // The left edge stays, so a bar shrinks from the right.
    QWidget* widget = window_.widget(shape);
    widget->resize(twipsToPixels(twips), widget->height());
    updateGaugeReading(*widget, shape, twips);
}

void QtFormsRuntime::showFocus(std::optional<Control> control)
{
    if (control) {
        QWidget* widget = window_.widget(*control);
        if (!widget->hasFocus()) {
            widget->setFocus(Qt::OtherFocusReason);
        }
    } else if (QWidget* focused = window_.form().focusWidget()) {
        focused->clearFocus();
    }
}

void QtFormsRuntime::announce(std::u16string_view text)
{
    // Nothing to tell while no assistive technology listens.
    if (QAccessible::isActive()) {
        window_.announcer().say(toQString(text));
    }
}

QtFormsRuntime::BoxClosed QtFormsRuntime::showBox(std::u16string_view text, bool error)
{
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::NoIcon, toQString(title_), toQString(text),
                    QMessageBox::Ok, &window_.form());
    box.setWindowModality(Qt::ApplicationModal);
    // Its one button is the default and the escape, and a click on the text
    // selects nothing and keeps the focus on it, so Return, Space and Escape
    // all give OK whatever was clicked.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    box.exec();
    return BoxClosed::Already;
}
