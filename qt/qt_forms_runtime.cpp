// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/qt_forms_runtime.h"

#include "qt/qt_conversions.h"
#include "runtime/control_calls.h"

#include <QLabel>
#include <QMessageBox>

QtFormsRuntime::QtFormsRuntime(const WindowSettings& settings, std::span<const ControlLayout> layout,
                               std::function<void()> endProgram, ClockReading clock)
    : window_(settings, layout), title_(settings.caption), endProgram_(std::move(endProgram)), clock_(clock)
{
    for (const ControlRow& row : controlSet()) {
        widthsTwips_.push_back(row.widthTwips);
    }
}

ControlHandle QtFormsRuntime::acquire(Control control)
{
    ++liveReferences_;
    return {control};
}

void QtFormsRuntime::release(ControlHandle /*handle*/)
{
    --liveReferences_;
}

Status QtFormsRuntime::item(ControlHandle array, std::int16_t index, ControlHandle& element)
{
    const Status status = itemStatus(array.control, index);
    if (status == 0) {
        element = acquire(*arrayElement(array.control, index));
    }
    return status;
}

Status QtFormsRuntime::writeCaption(ControlHandle label, std::u16string_view text)
{
    if (const Status status = callStatus(label.control, ControlMethod::CaptionWrite); status < 0) {
        return status;
    }
    static_cast<QLabel*>(window_.widget(label.control))->setText(toQString(text));
    window_.speakIfShown(label.control);
    return 0;
}

Status QtFormsRuntime::writeVisible(ControlHandle control, bool visible)
{
    if (const Status status = callStatus(control.control, ControlMethod::VisibleWrite); status < 0) {
        return status;
    }
    QWidget* widget = window_.widget(control.control);
    const bool wasShown = widget->isVisible();
    widget->setVisible(visible);
    if (!wasShown) {
        window_.speakIfShown(control.control);
    }
    return 0;
}

Status QtFormsRuntime::writeEnabled(ControlHandle button, bool enabled)
{
    if (const Status status = callStatus(button.control, ControlMethod::EnabledWrite); status < 0) {
        return status;
    }
    window_.widget(button.control)->setEnabled(enabled);
    return 0;
}

Status QtFormsRuntime::readWidth(ControlHandle shape, float& twips)
{
    if (const Status status = callStatus(shape.control, ControlMethod::WidthRead); status < 0) {
        return status;
    }
    twips = widthsTwips_.at(static_cast<std::size_t>(shape.control));
    return 0;
}

Status QtFormsRuntime::writeWidth(ControlHandle shape, float twips)
{
    if (const Status status = widthWriteStatus(shape.control, twips); status < 0) {
        return status;
    }
    widthsTwips_.at(static_cast<std::size_t>(shape.control)) = twips;
    // The left edge stays, so a bar shrinks from the right.
    QWidget* widget = window_.widget(shape.control);
    widget->resize(twipsToPixels(twips), widget->height());
    if (updateGaugeReading(*widget, shape.control, twips)) {
        window_.speakIfShown(shape.control);
    }
    return 0;
}

void QtFormsRuntime::reseedFromClock()
{
    random_.reseed(clock_());
}

float QtFormsRuntime::nextRandom()
{
    return random_.next();
}

void QtFormsRuntime::messageBox(std::u16string_view prompt)
{
    showBox(QMessageBox::NoIcon, prompt);
}

void QtFormsRuntime::showBox(QMessageBox::Icon icon, std::u16string_view text) const
{
    QMessageBox box(icon, toQString(title_), toQString(text), QMessageBox::Ok, &window_.form());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void QtFormsRuntime::end()
{
    endProgram_();
}
