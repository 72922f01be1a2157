// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "app/qt_forms_runtime.h"

#include "app/qt_text.h"
#include "app/twips_geometry.h"

#include <QLabel>
#include <QMessageBox>

#include <algorithm>
#include <chrono>
#include <initializer_list>

namespace {

// Statuses of calls that the control refuses.
constexpr Status kNotSupported = -438;
constexpr Status kNoSuchElement = -340;
constexpr Status kInvalidValue = -380;

// Widgets are at most 16777215 pixels wide.
constexpr float kMaxWidthTwips = 16777215.0F * kTwipsPerPixel;

// Each call first checks the control's kind against the kinds it accepts, and returns
// kNotSupported before touching any widget when it is not there.
bool offers(ControlHandle handle, std::initializer_list<ControlKind> kinds)
{
    const ControlKind kind = controlKind(handle.control);
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

} // namespace

// title_ is kept for every message box; endProgram_ is all that end() runs.
QtFormsRuntime::QtFormsRuntime(const ApplicationDescription& application, std::function<void()> endProgram)
    : window_(application.window, application.layout), title_(application.title),
      endProgram_(std::move(endProgram))
{
    // Widths are stored in controlSet() order but looked up by the control's enum value, so the
    // two orders must agree.
    for (const ControlRow& row : controlSet()) {
        widthsTwips_.push_back(row.widthTwips);
    }
}

// acquire and release only keep liveReferences_ in step; the handle holds nothing but the control.
ControlHandle QtFormsRuntime::acquire(Control control)
{
    ++liveReferences_;
    return {control};
}

void QtFormsRuntime::release(ControlHandle /*handle*/)
{
    --liveReferences_;
}

// An index with no element gives kNoSuchElement and leaves element untouched; only on success is a
// reference counted that the caller must release.
Status QtFormsRuntime::item(ControlHandle array, std::int16_t index, ControlHandle& element)
{
    if (!offers(array, {ControlKind::ControlArray})) {
        return kNotSupported;
    }
    const std::optional<Control> found = arrayElement(array.control, index);
    if (!found) {
        return kNoSuchElement;
    }
    element = acquire(*found);
    return 0;
}

Status QtFormsRuntime::writeCaption(ControlHandle label, std::u16string_view text)
{
    if (!offers(label, {ControlKind::Label})) {
        return kNotSupported;
    }
    // The static_cast rests on the Label check above.
    static_cast<QLabel*>(window_.widget(label.control))->setText(toQString(text));
    return 0;
}

Status QtFormsRuntime::writeVisible(ControlHandle control, bool visible)
{
    using enum ControlKind;
    if (!offers(control, {Label, Frame, PictureBox, Image, CommandButton})) {
        return kNotSupported;
    }
    window_.widget(control.control)->setVisible(visible);
    return 0;
}

Status QtFormsRuntime::writeEnabled(ControlHandle button, bool enabled)
{
    if (!offers(button, {ControlKind::CommandButton})) {
        return kNotSupported;
    }
    window_.widget(button.control)->setEnabled(enabled);
    return 0;
}

Status QtFormsRuntime::readWidth(ControlHandle shape, float& twips)
{
    if (!offers(shape, {ControlKind::Shape})) {
        return kNotSupported;
    }
    // Read from the stored twips, not the widget, so a written width reads back exactly instead of
    // rounded to whole pixels.
    twips = widthsTwips_.at(static_cast<std::size_t>(shape.control));
    return 0;
}

Status QtFormsRuntime::writeWidth(ControlHandle shape, float twips)
{
    if (!offers(shape, {ControlKind::Shape})) {
        return kNotSupported;
    }
    // Written as a negated range so NaN, which fails both tests, is refused too; -1 or NaN returns
    // kInvalidValue and changes nothing.
    if (!(twips >= 0.0F && twips <= kMaxWidthTwips)) {
        return kInvalidValue;
    }
    widthsTwips_.at(static_cast<std::size_t>(shape.control)) = twips;
    // The left edge stays, so a bar shrinks from the right.
    QWidget* widget = window_.widget(shape.control);
    widget->resize(twipsToPixels(twips), widget->height());
    return 0;
}

void QtFormsRuntime::reseedFromClock()
{
    // handClick reseeds right before nextRandom, so each throw's roll rests on the clock at that
    // click.
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    random_.reseed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

float QtFormsRuntime::nextRandom()
{
    return random_.next();
}

void QtFormsRuntime::messageBox(std::u16string_view prompt)
{
    // exec() holds the handler until OK is pressed; application modality blocks every other window
    // meanwhile.
    QMessageBox box(QMessageBox::NoIcon, toQString(title_), toQString(prompt), QMessageBox::Ok, &window_.form());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void QtFormsRuntime::end()
{
    endProgram_();
}
