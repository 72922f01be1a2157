// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/widgets/form_widget.h"
#include "ui/window_description.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

class DecodedPictures;

// A gauge's reading for screen readers follows its width: the fraction of its
// full width in the steps its accessible text gives. Other controls have none.
void updateGaugeReading(QWidget& widget, Control control, float widthTwips);

// Form1 and one widget per control, made from the window description with
// the control set's start values, stacked and in tab order.
class FormWidgets {
public:
    FormWidgets(const WindowSettings& settings, std::span<const ControlLayout> layout);

    FormWidget& form() const { return *form_; }
    // The widget of a control; null for a control array, which has none.
    QWidget* widget(Control control) const;
    // The control a widget stands for, if it is one of the window's.
    std::optional<Control> control(const QWidget* widget) const;

private:
    FormWidgets(const WindowSettings& settings, std::span<const ControlLayout> layout,
                DecodedPictures&& pictures);

    std::unique_ptr<FormWidget> form_;
    std::vector<QWidget*> widgets_;
};
