// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/window_builder.h"

#include "qt/pictures/embedded_picture.h"
#include "qt/qt_conversions.h"
#include "qt/widgets/command_button.h"
#include "qt/widgets/frame_box.h"
#include "qt/widgets/image_box.h"
#include "qt/widgets/picture_box.h"
#include "qt/widgets/picture_holder.h"
#include "qt/widgets/shape_box.h"
#include "ui/accessible_texts.h"
#include "ui/control_order.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>

#include <algorithm>
#include <array>
#include <functional>

namespace {

QWidget* makeFrame(const ControlLayout& layout, QWidget* parent)
{
    // A frame's caption comes from its layout, not from the control set's start values.
    return new FrameBox(parent, toQString(layout.fixedCaption));
}

QWidget* makePictureBox(const ControlLayout& /*layout*/, QWidget* parent)
{
    return new PictureBox(parent);
}

QWidget* makeButton(const ControlLayout& layout, QWidget* parent)
{
    auto* button = new CommandButton(parent);
    // Only a standard-style button shows its caption as text; a button of any other style gets no
    // text here.
    if (layout.style == ButtonStyle::Standard) {
        button->setText(toQString(layout.fixedCaption));
    }
    return button;
}

QWidget* makeLabel(const ControlLayout& layout, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(layout.wraps);
    label->setAutoFillBackground(layout.opaqueBack);
    // Unlike a frame or a button, a label takes its caption from the control's row, its start
    // value.
    label->setText(toQString(controlRow(layout.control).caption));
    return label;
}

QWidget* makeImage(const ControlLayout& /*layout*/, QWidget* parent)
{
    return new ImageBox(parent);
}

QWidget* makeShape(const ControlLayout& layout, QWidget* parent)
{
    // With no opaque back, back stays empty, so the shape paints no back and its container shows
    // through.
    std::optional<QColor> back;
    if (layout.opaqueBack) {
        // The kind's default back is the system window-background colour.
        back = layout.backColour ? qtColour(*layout.backColour) : parent->palette().color(QPalette::Base);
    }
    std::optional<QColor> fill;
    if (layout.fillColour) {
        fill = qtColour(*layout.fillColour);
    }
    return new ShapeBox(parent, back, fill);
}

struct WidgetMaker {
    ControlKind kind;
    QWidget* (*make)(const ControlLayout&, QWidget*);
};

// clang-format off
constexpr std::array kMakers = {
    WidgetMaker{ControlKind::Frame, makeFrame},
    WidgetMaker{ControlKind::PictureBox, makePictureBox},
    WidgetMaker{ControlKind::CommandButton, makeButton},
    WidgetMaker{ControlKind::Label, makeLabel},
    WidgetMaker{ControlKind::Image, makeImage},
    WidgetMaker{ControlKind::Shape, makeShape},
};
// clang-format on

QWidget* makeWidget(const ControlLayout& layout, QWidget* parent)
{
    // The first kMakers row whose kind matches the control's kind builds the widget under parent.
    const ControlKind kind = controlKind(layout.control);
    const auto* maker =
        std::find_if(kMakers.begin(), kMakers.end(), [kind](const WidgetMaker& row) { return row.kind == kind; });
    return maker->make(layout, parent);
}

void applyColours(QWidget& widget, const ControlLayout& layout)
{
    // Starting from the widget's current palette means a colour the layout leaves unset keeps what
    // the widget already has.
    QPalette palette = widget.palette();
    if (layout.backColour) {
        palette.setColor(QPalette::Window, qtColour(*layout.backColour));
    }
    if (layout.foreColour) {
        palette.setColor(QPalette::WindowText, qtColour(*layout.foreColour));
    }
    widget.setPalette(palette);
}

void applyAccessibleText(QWidget& widget, Control control)
{
    const std::optional<AccessibleText> text = accessibleText(control);
    // A control with no accessible text keeps Qt's defaults and gets no gauge reading either.
    if (!text) {
        return;
    }
    // A label without a name of its own announces each new caption.
    if (!text->name.empty()) {
        widget.setAccessibleName(toQString(text->name));
    }
    widget.setAccessibleDescription(toQString(text->description));
    // Seeds a gauge's reading from its start width; for a control that is not a gauge this changes
    // nothing.
    updateGaugeReading(widget, control, controlRow(control).widthTwips);
}

void applyStartValues(QWidget& widget, const ControlRow& row)
{
    // Nothing outside the form reaches the window's own parent through a
    // control: a control that does not take the pointer's event swallows it.
    widget.setAttribute(Qt::WA_NoMousePropagation);
    widget.setEnabled(row.enabled);
    widget.setVisible(row.visible);
}

// A graphical button holds its picture as its icon.
void givePicture(QWidget& holder, QPixmap picture)
{
    if (auto* pictureHolder = qobject_cast<PictureHolder*>(&holder)) {
        pictureHolder->setPicture(std::move(picture));
        return;
    }
    auto* button = qobject_cast<QPushButton*>(&holder);
    button->setIcon(picture);
    // The icon is sized in device-independent pixels: an 80x80-pixel picture with a device pixel
    // ratio of 2 shows at 40x40, not 80x80.
    button->setIconSize(picture.deviceIndependentSize().toSize());
}

} // namespace

bool updateGaugeReading(QWidget& widget, Control control, float widthTwips)
{
    const std::optional<GaugeReading> reading = gaugeReading(control, widthTwips);
    auto* shape = qobject_cast<ShapeBox*>(&widget);
    // The test short-circuits: with no reading, or with a widget that is not a ShapeBox, it
    // returns false and touches nothing; otherwise it returns true only when setReading saw a
    // change.
    return reading && shape != nullptr && shape->setReading(reading->value, reading->steps);
}

WindowBuilder::WindowBuilder(const WindowSettings& settings, std::span<const ControlLayout> layout)
    : form_(std::make_unique<FormWidget>(toQRect(clientRect(settings)).size())),
      widgets_(controlSet().size(), nullptr),
      icon_(settings.icon)
{
    form_->setWindowTitle(toQString(settings.caption));
    form_->setFont(qtFont(settings.font));
    // The first slot holds the form, so a control whose container is Control 0 gets form_ as its
    // parent.
    widgets_.front() = form_.get();

    for (const ControlLayout& row : layout) {
        const ControlRow& control = controlRow(row.control);
        // The container's slot is read here, so it is filled only if the container's row came
        // earlier in layout; an unfilled slot gives a null parent.
        QWidget* widget = makeWidget(row, this->widget(control.container));
        widget->setGeometry(toQRect(pixelRect(row.geometry)));
        if (row.font) {
            widget->setFont(qtFont(*row.font));
        }
        applyColours(*widget, row);
        applyStartValues(*widget, control);
        applyAccessibleText(*widget, row.control);
        // widgets_ was sized to the whole control set, so a control without a layout row keeps a
        // null slot, as a control array does.
        widgets_.at(static_cast<std::size_t>(row.control)) = widget;
    }
    for (const HeldPicture& held : heldPictures(settings, layout)) {
        // Only the request is registered here; the picture is given when its holder first shows,
        // or sooner when asked.
        addPictureHolder(held.holder, held.picture);
    }

    const std::vector<Control> stacking = frontToBack(layout);
    // Raising from back to front leaves the first control of frontToBack on top, because each
    // raise puts a widget above its siblings.
    std::for_each(stacking.rbegin(), stacking.rend(), [this](Control control) { widget(control)->raise(); });

    // The frame, the labels and the picture boxes hold tab indices but never
    // take the focus; chaining them in would hand the focus on to their
    // children out of turn.
    std::vector<QWidget*> focusChain;
    for (Control control : tabOrder(layout)) {
        if (widget(control)->focusPolicy() != Qt::NoFocus) {
            focusChain.push_back(widget(control));
        }
    }
    // Each focusable control is chained to the next one: A, B, C sets A before B and B before C,
    // and a single entry sets no order.
    for (std::size_t i = 1; i < focusChain.size(); ++i) {
        QWidget::setTabOrder(focusChain[i - 1], focusChain[i]);
    }
    announcer_ = new Announcer(form_.get());
}

QWidget* WindowBuilder::widget(Control control) const
{
    // at() throws for a Control past the size of the control set; a control in range that has no
    // widget gives null.
    return widgets_.at(static_cast<std::size_t>(control));
}

// A spoken control says what a screen reader reads of it: its name, and a
// gauge its reading after it. Nothing is gathered while no assistive
// technology listens.
void WindowBuilder::addPictureHolder(Control control, std::string_view picture)
{
    QWidget* holder = widget(control);
    // The holder's size and the screen's device pixel ratio are read now, at build time, not when
    // the picture is given.
    pictures_.add(
        {.widget = holder,
         .request = {.name = picture, .room = holder->size(), .devicePixelRatio = qGuiApp->devicePixelRatio()},
         .give = [holder](QPixmap picture) { givePicture(*holder, std::move(picture)); }});
}

void WindowBuilder::givePicturesWithin(Control control)
{
    pictures_.giveWithin(widget(control));
}

void WindowBuilder::keepPicturesReadyWithin(Control control)
{
    pictures_.keepReadyWithin(widget(control));
}

void WindowBuilder::decodePicturesAhead()
{
    pictures_.decodeAhead();
}

void WindowBuilder::setWindowIcon()
{
    // icon_ is a string_view kept from settings, so the text it views must outlive the builder.
    form_->setWindowIcon(embeddedWindowIcon(icon_));
}

std::optional<Control> WindowBuilder::control(const QWidget* widget) const
{
    const auto found = std::find(widgets_.begin(), widgets_.end(), widget);
    // The null test is needed because widgets_ holds null for controls without a widget, and find
    // would otherwise match one of those slots and return that control.
    if (widget == nullptr || found == widgets_.end()) {
        return std::nullopt;
    }
    // The position found is the Control's number, the same index the constructor stored it at.
    return static_cast<Control>(found - widgets_.begin());
}
