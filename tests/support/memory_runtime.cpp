// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/memory_runtime.h"

#include "runtime/control_calls.h"

#include <cstddef>
#include <sstream>
#include <stdexcept>

namespace {

// Spelled "True" and "False" so that log entries read as "gu(0).Enabled=False".
std::string boolText(bool value)
{
    return value ? "True" : "False";
}

// Uses default stream formatting: 2028.0F is written as "2028" and 2028.5F as "2028.5".
std::string numberText(float value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// Builds "name.Property=value". An empty value drops the '=', which is how a Width read is logged
// as "Shape1.Width"; a write of an empty caption logs the same way.
std::string entry(Control control, std::string_view property, const std::string& value)
{
    std::string text{controlName(control)};
    text += '.';
    text += property;
    if (!value.empty()) {
        text += '=';
        text += value;
    }
    return text;
}

} // namespace

// Encodes each UTF-16 unit on its own into one to three bytes. For example, 0x307D is at least
// 0x800, so it becomes E3 81 BD. A surrogate unit is written as its own three-byte sequence.
std::string toUtf8(std::u16string_view text)
{
    std::string out;
    for (char16_t unit : text) {
        const auto code = static_cast<unsigned>(unit);
        if (code < 0x80U) {
            out += static_cast<char>(code);
        } else if (code < 0x800U) {
            out += static_cast<char>(0xC0U | (code >> 6U));
            out += static_cast<char>(0x80U | (code & 0x3FU));
        } else {
            out += static_cast<char>(0xE0U | (code >> 12U));
            out += static_cast<char>(0x80U | ((code >> 6U) & 0x3FU));
            out += static_cast<char>(0x80U | (code & 0x3FU));
        }
    }
    return out;
}

std::u16string fromUtf8(std::string_view text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone sets the length: below 0x80 one byte, below 0xE0 two, anything else
        // three.
        const std::size_t length = lead < 0x80U ? 1 : lead < 0xE0U ? 2 : 3;
        unsigned code = length == 1 ? lead : length == 2 ? (lead & 0x1FU) : (lead & 0x0FU);
        for (std::size_t k = 1; k < length; ++k) {
            // at() throws std::out_of_range when a sequence is cut off by the end of the text.
            code = (code << 6U) | (static_cast<unsigned char>(text.at(i + k)) & 0x3FU);
        }
        // Rebuilds the unit from the payload bits. For E3 81 BD: 0x3, then 0x3<<6|0x01 = 0xC1,
        // then 0xC1<<6|0x3D = 0x307D.
        out += static_cast<char16_t>(code);
        i += length;
    }
    return out;
}

// The base is given a clock that always reads 0. reseedFromClock here seeds from clock_, which
// setClock sets.
MemoryRuntime::MemoryRuntime() : CheckedFormsRuntime([] { return std::uint64_t{0}; }) {}

void MemoryRuntime::end()
{
    // The flag is set before forwarding, so it is already recorded if the base's end throws.
    ended_ = true;
    CheckedFormsRuntime::end();
}

ControlHandle MemoryRuntime::acquire(Control control)
{
    ++liveReferences_;
    return CheckedFormsRuntime::acquire(control);
}

void MemoryRuntime::release(ControlHandle handle)
{
    // Throws instead of going negative, so an unmatched release fails the test at the release
    // itself.
    if (liveReferences_ == 0) {
        throw std::logic_error("a reference was released twice");
    }
    --liveReferences_;
    CheckedFormsRuntime::release(handle);
}

// Every call is logged and counted, including a failing one. Example: with callsMade_ at 4,
// injectStatus(2, s) targets 6; call 5 returns 0, call 6 returns s and clears the injection, so it
// fires once.
Status MemoryRuntime::recordCall(std::string text)
{
    callLog_.push_back(std::move(text));
    ++callsMade_;
    if (injected_ && injected_->first == callsMade_) {
        const Status status = injected_->second;
        injected_.reset();
        return status;
    }
    return 0;
}

const ControlState& MemoryRuntime::state(Control control) const
{
    return states()[control];
}

std::string MemoryRuntime::caption(Control control) const
{
    return toUtf8(state(control).caption);
}

Status MemoryRuntime::item(ControlHandle array, std::int16_t index, ControlHandle& element)
{
    const Status status = recordCall(std::string{controlName(array.control)} + ".Item(" + std::to_string(index) + ")");
    // On an injected failure the base is never called, so the element and the window stay
    // untouched.
    return status < 0 ? status : CheckedFormsRuntime::item(array, index, element);
}

Status MemoryRuntime::writeCaption(ControlHandle label, std::u16string_view text)
{
    const Status status = recordCall(entry(label.control, "Caption", toUtf8(text)));
    return status < 0 ? status : CheckedFormsRuntime::writeCaption(label, text);
}

Status MemoryRuntime::writeVisible(ControlHandle control, bool visible)
{
    const Status status = recordCall(entry(control.control, "Visible", boolText(visible)));
    return status < 0 ? status : CheckedFormsRuntime::writeVisible(control, visible);
}

Status MemoryRuntime::writeEnabled(ControlHandle button, bool enabled)
{
    const Status status = recordCall(entry(button.control, "Enabled", boolText(enabled)));
    return status < 0 ? status : CheckedFormsRuntime::writeEnabled(button, enabled);
}

Status MemoryRuntime::readWidth(ControlHandle shape, float& twips)
{
    if (const Status status = recordCall(entry(shape.control, "Width", "")); status < 0) {
        return status;
    }
    const Status status = CheckedFormsRuntime::readWidth(shape, twips);
    // The override applies only after a successful read. An injected failure returns before the
    // base is called and leaves twips unset.
    if (status >= 0 && widthReadOverride_) {
        twips = *widthReadOverride_;
    }
    return status;
}

Status MemoryRuntime::writeWidth(ControlHandle shape, float twips)
{
    const Status status = recordCall(entry(shape.control, "Width", numberText(twips)));
    return status < 0 ? status : CheckedFormsRuntime::writeWidth(shape, twips);
}

void MemoryRuntime::reseedFromClock()
{
    // The count lets tests check how often handlers reseed. The seed is clock_, which stays 0
    // unless setClock changes it.
    ++reseeds_;
    random_.reseed(clock_);
}

float MemoryRuntime::nextRandom()
{
    // Queued values come first, oldest first. Once the queue is empty, values come from random_.
    if (!queuedRandom_.empty()) {
        const float r = queuedRandom_.front();
        queuedRandom_.pop_front();
        return r;
    }
    return random_.next();
}

MemoryRuntime::BoxClosed MemoryRuntime::showBox(std::u16string_view text, bool /*error*/)
{
    messageBoxes_.emplace_back(text);
    // The error flag is ignored and the text is recorded. boxesWait_ alone decides whether the box
    // reports closing now or later.
    return boxesWait_ ? BoxClosed::Later : BoxClosed::Already;
}

bool MemoryRuntime::isShown(Control control) const
{
    return states().shows(control);
}

// Keeps the input order: for {pic1, pic2} with only pic2 shown, the result is {pic2}.
std::vector<Control> MemoryRuntime::shownAmong(std::span<const Control> controls) const
{
    std::vector<Control> shown;
    for (Control control : controls) {
        if (isShown(control)) {
            shown.push_back(control);
        }
    }
    return shown;
}

void MemoryRuntime::injectStatus(std::size_t nthCall, Status status)
{
    // The target is counted from the calls made so far and replaces any pending injection. With
    // nthCall 0 the target is a call already made, so it never fires.
    injected_ = std::make_pair(callsMade_ + nthCall, status);
}
