// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/qt_forms_runtime.h"

#include "qt/qt_conversions.h"

#include <QLabel>
#include <QMessageBox>

QtFormsRuntime::QtFormsRuntime(const WindowSettings& settings, std::span<const ControlLayout> layout,
                               std::function<void()> endProgram, ClockReading clock)
    : CheckedFormsRuntime(clock),
      window_(settings, layout),
      title_(settings.caption),
      endProgram_(std::move(endProgram))
{
}

void QtFormsRuntime::showCaption(Control label, std::u16string_view text)
{
    static_cast<QLabel*>(window_.widget(label))->setText(toQString(text));
    window_.speakIfShown(label);
}

void QtFormsRuntime::showVisible(Control control, bool visible)
{
    QWidget* widget = window_.widget(control);
    const bool wasShown = widget->isVisible();
    widget->setVisible(visible);
    if (!wasShown) {
        window_.speakIfShown(control);
    }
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
    if (updateGaugeReading(*widget, shape, twips)) {
        window_.speakIfShown(shape);
    }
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
