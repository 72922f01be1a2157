// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "web/browser_forms_runtime.h"

#include "runtime/control_calls.h"
#include "ui/accessible_texts.h"
#include "ui/pixel_layout.h"
#include "web/page_calls.h"
#include "web/utf8_text.h"

#include <chrono>
#include <cmath>

namespace {

int pageId(ControlHandle handle)
{
    return static_cast<int>(handle.control);
}

// How many of its steps a gauge fills, as a screen reader reads it.
struct GaugeReading {
    int value;
    int steps;
};

GaugeReading gaugeReading(Control control, float widthTwips)
{
    const std::optional<AccessibleText> text = accessibleText(control);
    if (!text || text->gaugeSteps == 0) {
        return {0, 0};
    }
    const float steps = widthTwips * static_cast<float>(text->gaugeSteps) / static_cast<float>(kGaugeWidthTwips);
    return {static_cast<int>(std::lround(steps)), text->gaugeSteps};
}

} // namespace

BrowserFormsRuntime::BrowserFormsRuntime(PageTimeline& timeline, std::function<void()> endProgram)
    : timeline_(timeline), endProgram_(std::move(endProgram))
{
    for (const ControlRow& row : controlSet()) {
        widthsTwips_.push_back(row.widthTwips);
    }
}

ControlHandle BrowserFormsRuntime::acquire(Control control)
{
    ++liveReferences_;
    return {control};
}

void BrowserFormsRuntime::release(ControlHandle /*handle*/)
{
    --liveReferences_;
}

Status BrowserFormsRuntime::item(ControlHandle array, std::int16_t index, ControlHandle& element)
{
    const Status status = itemStatus(array.control, index);
    if (status == 0) {
        element = acquire(*arrayElement(array.control, index));
    }
    return status;
}

Status BrowserFormsRuntime::writeCaption(ControlHandle label, std::u16string_view text)
{
    if (const Status status = callStatus(label.control, ControlMethod::CaptionWrite); status < 0) {
        return status;
    }
    timeline_.play([id = pageId(label), text = utf8(text)] { mc_page_set_caption(id, text.c_str()); });
    return 0;
}

Status BrowserFormsRuntime::writeVisible(ControlHandle control, bool visible)
{
    if (const Status status = callStatus(control.control, ControlMethod::VisibleWrite); status < 0) {
        return status;
    }
    timeline_.play([id = pageId(control), visible] { mc_page_set_visible(id, visible); });
    return 0;
}

Status BrowserFormsRuntime::writeEnabled(ControlHandle button, bool enabled)
{
    if (const Status status = callStatus(button.control, ControlMethod::EnabledWrite); status < 0) {
        return status;
    }
    timeline_.play([id = pageId(button), enabled] { mc_page_set_enabled(id, enabled); });
    return 0;
}

Status BrowserFormsRuntime::readWidth(ControlHandle shape, float& twips)
{
    if (const Status status = callStatus(shape.control, ControlMethod::WidthRead); status < 0) {
        return status;
    }
    twips = widthsTwips_.at(static_cast<std::size_t>(shape.control));
    return 0;
}

Status BrowserFormsRuntime::writeWidth(ControlHandle shape, float twips)
{
    if (const Status status = widthWriteStatus(shape.control, twips); status < 0) {
        return status;
    }
    widthsTwips_.at(static_cast<std::size_t>(shape.control)) = twips;
    const GaugeReading reading = gaugeReading(shape.control, twips);
    timeline_.play([id = pageId(shape), pixels = twipsToPixels(twips), reading] {
        mc_page_set_width(id, pixels, reading.value, reading.steps);
    });
    return 0;
}

void BrowserFormsRuntime::reseedFromClock()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    random_.reseed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

float BrowserFormsRuntime::nextRandom()
{
    return random_.next();
}

void BrowserFormsRuntime::messageBox(std::u16string_view prompt)
{
    timeline_.playBox([text = utf8(prompt)] { mc_page_show_box(text.c_str(), false); });
}

void BrowserFormsRuntime::end()
{
    endProgram_();
}
