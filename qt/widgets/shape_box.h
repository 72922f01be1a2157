// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

// A rectangle drawn on its container's surface: its back colour when the
// back is opaque, its fill over that, and a one-pixel border in the window
// text colour. It takes no pointer; the container under it does.
class ShapeBox : public QWidget {
    Q_OBJECT

public:
    ShapeBox(QWidget* parent, std::optional<QColor> back, std::optional<QColor> fill);

    // A shape that stands for an amount, such as a gauge, is read out by
    // screen readers as `value` of `maximum`; every change is announced.
    // True when the reading changed.
    bool setReading(int value, int maximum);
    bool hasReading() const { return maximum_ > 0; }
    int readingValue() const { return value_; }
    int readingMaximum() const { return maximum_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> back_;
    std::optional<QColor> fill_;
    int value_ = 0;
    int maximum_ = 0;
};
