// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/memory_runtime.h"

#include "runtime/control_calls.h"

#include <cstddef>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace {

std::string boolText(bool value)
{
    return value ? "True" : "False";
}

std::string numberText(float value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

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
        const std::size_t length = lead < 0x80U ? 1 : lead < 0xE0U ? 2 : 3;
        unsigned code = length == 1 ? lead : length == 2 ? (lead & 0x1FU) : (lead & 0x0FU);
        for (std::size_t k = 1; k < length; ++k) {
            code = (code << 6U) | (static_cast<unsigned char>(text.at(i + k)) & 0x3FU);
        }
        out += static_cast<char16_t>(code);
        i += length;
    }
    return out;
}

MemoryRuntime::MemoryRuntime()
{
    for (const ControlRow& row : controlSet()) {
        controls_.push_back({row.visible, row.enabled, std::u16string{row.caption}, row.widthTwips});
    }
}

ControlHandle MemoryRuntime::acquire(Control control)
{
    ++liveReferences_;
    return {control};
}

void MemoryRuntime::release(ControlHandle /*handle*/)
{
    if (liveReferences_ == 0) {
        throw std::logic_error("a reference was released twice");
    }
    --liveReferences_;
}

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

Status MemoryRuntime::logged(std::string call, Status refusal, const std::function<void()>& apply)
{
    const Status status = recordCall(std::move(call));
    if (status < 0) {
        return status;
    }
    if (refusal < 0) {
        return refusal;
    }
    apply();
    return status;
}

MemoryRuntime::ControlState& MemoryRuntime::mutableState(Control control)
{
    return controls_.at(static_cast<std::size_t>(control));
}

const MemoryRuntime::ControlState& MemoryRuntime::state(Control control) const
{
    return controls_.at(static_cast<std::size_t>(control));
}

std::string MemoryRuntime::caption(Control control) const
{
    return toUtf8(state(control).caption);
}

Status MemoryRuntime::item(ControlHandle array, std::int16_t index, ControlHandle& element)
{
    return logged(std::string{controlName(array.control)} + ".Item(" + std::to_string(index) + ")",
                  itemStatus(array.control, index), [&] { element = acquire(*arrayElement(array.control, index)); });
}

Status MemoryRuntime::writeCaption(ControlHandle label, std::u16string_view text)
{
    return logged(entry(label.control, "Caption", toUtf8(text)), callStatus(label.control, ControlMethod::CaptionWrite),
                  [&] { mutableState(label.control).caption = text; });
}

Status MemoryRuntime::writeVisible(ControlHandle control, bool visible)
{
    return logged(entry(control.control, "Visible", boolText(visible)),
                  callStatus(control.control, ControlMethod::VisibleWrite),
                  [&] { mutableState(control.control).visible = visible; });
}

Status MemoryRuntime::writeEnabled(ControlHandle button, bool enabled)
{
    return logged(entry(button.control, "Enabled", boolText(enabled)),
                  callStatus(button.control, ControlMethod::EnabledWrite),
                  [&] { mutableState(button.control).enabled = enabled; });
}

Status MemoryRuntime::readWidth(ControlHandle shape, float& twips)
{
    return logged(entry(shape.control, "Width", ""), callStatus(shape.control, ControlMethod::WidthRead),
                  [&] { twips = widthReadOverride_.value_or(state(shape.control).widthTwips); });
}

Status MemoryRuntime::writeWidth(ControlHandle shape, float twips)
{
    return logged(entry(shape.control, "Width", numberText(twips)), widthWriteStatus(shape.control, twips),
                  [&] { mutableState(shape.control).widthTwips = twips; });
}

void MemoryRuntime::reseedFromClock()
{
    ++reseeds_;
    random_.reseed(clock_);
}

float MemoryRuntime::nextRandom()
{
    if (!queuedRandom_.empty()) {
        const float r = queuedRandom_.front();
        queuedRandom_.pop_front();
        return r;
    }
    return random_.next();
}

void MemoryRuntime::messageBox(std::u16string_view prompt)
{
    messageBoxes_.emplace_back(prompt);
}

void MemoryRuntime::end()
{
    ended_ = true;
}

bool MemoryRuntime::isShown(Control control) const
{
    return showsOnScreen(control, [this](Control c) { return state(c).visible; });
}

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
    injected_ = std::make_pair(callsMade_ + nthCall, status);
}
