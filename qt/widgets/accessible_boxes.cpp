// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/widgets/accessible_boxes.h"

#include "qt/widgets/image_box.h"
#include "qt/widgets/picture_box.h"
#include "qt/widgets/shape_box.h"

#include <QAccessibleWidget>

namespace {

class AccessibleImage : public QAccessibleWidget {
public:
    explicit AccessibleImage(ImageBox* image) : QAccessibleWidget(image, QAccessible::Button) {}

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && widget()->isVisible()) {
            static_cast<ImageBox*>(widget())->activate();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }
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
    const ShapeBox& shape() const { return *static_cast<const ShapeBox*>(object()); }
};

} // namespace

QAccessibleInterface* accessibleBox(const QString& /*className*/, QObject* object)
{
    if (auto* image = qobject_cast<ImageBox*>(object)) {
        return new AccessibleImage(image);
    }
    if (auto* picture = qobject_cast<PictureBox*>(object)) {
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    }
    if (auto* shape = qobject_cast<ShapeBox*>(object)) {
        return new AccessibleShape(shape);
    }
    return nullptr;
}
