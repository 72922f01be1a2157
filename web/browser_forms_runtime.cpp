// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "web/browser_forms_runtime.h"

#include "ui/accessible_texts.h"
#include "ui/pixel_layout.h"
#include "web/page_calls.h"
#include "web/utf8_text.h"

namespace {

// The page numbers controls as the control set does, so a control's id is its enumerator's value.
int pageId(Control control)
{
    return static_cast<int>(control);
}

} // namespace

// The timeline is held by reference and must outlive this runtime; BrowserSession declares its
// timeline before its runtime, so it is built first and destroyed last.
BrowserFormsRuntime::BrowserFormsRuntime(PageTimeline& timeline)
    : CheckedFormsRuntime(systemClockReading), timeline_(timeline)
{
}

void BrowserFormsRuntime::showCaption(Control label, std::u16string_view text)
{
    // The text is turned to UTF-8 now and kept inside the step, because the step may run only
    // after an open box is closed, when the caller's view may be gone.
    timeline_.play([id = pageId(label), text = utf8(text)] { mc_page_set_caption(id, text.c_str()); });
}

void BrowserFormsRuntime::showVisible(Control control, bool visible)
{
    timeline_.play([id = pageId(control), visible] { mc_page_set_visible(id, visible); });
}

void BrowserFormsRuntime::showEnabled(Control button, bool enabled)
{
    timeline_.play([id = pageId(button), enabled] { mc_page_set_enabled(id, enabled); });
}

void BrowserFormsRuntime::showWidth(Control shape, float twips)
{
    // A control with no gauge reading sends 0 and 0; the page reads 0 steps as no reading.
    const GaugeReading reading = gaugeReading(shape, twips).value_or(GaugeReading{0, 0});
    timeline_.play([id = pageId(shape), pixels = twipsToPixels(twips), reading] {
        mc_page_set_width(id, pixels, reading.value, reading.steps);
    });
}

void BrowserFormsRuntime::showFocus(std::optional<Control> control)
{
    // No control is sent as -1, which mc_page_focus takes as focus on none.
    timeline_.play([id = control ? pageId(*control) : -1] { mc_page_focus(id); });
}

void BrowserFormsRuntime::announce(std::u16string_view text)
{
    timeline_.play([text = utf8(text)] { mc_page_announce(text.c_str()); });
}

// The page cannot wait, so this always answers Later: the session goes on, and its boxClosed()
// comes from mc_box_closed() through BrowserSession.
BrowserFormsRuntime::BoxClosed BrowserFormsRuntime::showBox(std::u16string_view text, bool error)
{
    timeline_.playBox([text = utf8(text), error] { mc_page_show_box(text.c_str(), error); });
    return BoxClosed::Later;
}
