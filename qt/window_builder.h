// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/pictures/pictures_on_first_show.h"
#include "qt/widgets/announcer.h"
#include "qt/widgets/form_widget.h"
#include "ui/window_description.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// A gauge's reading for screen readers follows its width: the fraction of its
// full width in the steps its accessible text gives. Other controls have none.
// True when the reading changed.
bool updateGaugeReading(QWidget& widget, Control control, float widthTwips);

// Form1 and one widget per control, made from the window description with
// the control set's start values, stacked and in tab order. Each picture
// holder gets its picture when it first shows, or ahead when asked.
class WindowBuilder {
public:
    WindowBuilder(const WindowSettings& settings, std::span<const ControlLayout> layout);

    FormWidget& form() const { return *form_; }
    // The widget of a control; null for a control array, which has none.
    QWidget* widget(Control control) const;
    // The control a widget stands for, if it is one of the window's.
    std::optional<Control> control(const QWidget* widget) const;
    Announcer& announcer() const { return *announcer_; }

    // Gives their pictures to the control and to what shows with it, so
    // that showing it later decodes nothing.
    void givePicturesWithin(Control control);
    // Their large pictures are decoded again ahead whenever they hide.
    void keepPicturesReadyWithin(Control control);
    // Decodes the pictures not given yet on a worker thread.
    void decodePicturesAhead();
    // Decoding the icon costs start-up time and the first frame does not
    // need it, so it is set afterwards.
    void setWindowIcon();

private:
    void addPictureHolder(Control control, std::string_view picture);

    // First, so that it outlives the widgets it watches.
    PicturesOnFirstShow pictures_;
    std::unique_ptr<FormWidget> form_;
    std::vector<QWidget*> widgets_;
    Announcer* announcer_ = nullptr;
    std::string_view icon_;
};
