// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/widgets/accessible_boxes.h"

#include "qt/widgets/announcer.h"
#include "qt/widgets/command_button.h"
#include "qt/widgets/form_widget.h"
#include "qt/widgets/image_box.h"
#include "qt/widgets/picture_box.h"
#include "qt/widgets/shape_box.h"

#include <QAccessibleWidget>

namespace {

// No other control lies over its centre.
bool uncovered(const QWidget& control)
{
    const QWidget* window = control.window();
    return window->childAt(control.mapTo(window, control.rect().center())) == &control;
}

// A control that a player presses: its press action does what Space does.
// Its actions work only while the pointer could press it: focused where it
// cannot be seen, Space would press it all the same.
class AccessiblePressable : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QStringList actionNames() const override { return QStringList{pressAction()} << QAccessibleWidget::actionNames(); }

    void doAction(const QString& actionName) override
    {
        if (!FormWidget::pressableNow(*widget())) {
            return;
        }
        if (actionName == pressAction()) {
            press();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }

    // A control that another lies over at its centre is not on the screen.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.offscreen = state.offscreen || (widget()->isVisible() && !uncovered(*widget()));
        return state;
    }

private:
    virtual void press() = 0;
};

class AccessibleImage : public AccessiblePressable {
public:
    explicit AccessibleImage(ImageBox* image) : AccessiblePressable(image, QAccessible::Button) {}

private:
    void press() override { qobject_cast<ImageBox*>(widget())->activate(); }
};

// A command button read by its caption unless it has a name of its own.
class AccessibleCommandButton : public AccessiblePressable {
public:
    explicit AccessibleCommandButton(CommandButton* button) : AccessiblePressable(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return button().text();
        }
        return AccessiblePressable::text(kind);
    }

private:
    CommandButton& button() const { return *qobject_cast<CommandButton*>(widget()); }
    void press() override { button().click(); }
};

class AccessibleShape : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleShape(ShapeBox* shape) : QAccessibleWidget(shape, QAccessible::Graphic) {}

    // Asked each time: the interface may be made before the reading is set.
    QAccessible::Role role() const override
    {
        return shape().hasReading() ? QAccessible::ProgressBar : QAccessible::Graphic;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value && shape().hasReading()) {
            return QStringLiteral("%1 / %2").arg(shape().readingValue()).arg(shape().readingMaximum());
        }
        return QAccessibleWidget::text(kind);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && shape().hasReading()) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return shape().readingValue(); }
    void setCurrentValue(const QVariant& /*value*/) override {}
    QVariant maximumValue() const override { return shape().readingMaximum(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const ShapeBox& shape() const { return *qobject_cast<const ShapeBox*>(object()); }
};

} // namespace

QAccessibleInterface* accessibleBox(const QString& /*className*/, QObject* object)
{
    if (auto* image = qobject_cast<ImageBox*>(object)) {
        return new AccessibleImage(image);
    }
    if (auto* button = qobject_cast<CommandButton*>(object)) {
        return new AccessibleCommandButton(button);
    }
    if (auto* picture = qobject_cast<PictureBox*>(object)) {
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    }
    if (auto* shape = qobject_cast<ShapeBox*>(object)) {
        return new AccessibleShape(shape);
    }
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    }
    return nullptr;
}
