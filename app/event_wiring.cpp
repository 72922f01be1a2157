// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "app/event_wiring.h"

#include "logic/hand_round.h"
#include "logic/message_button.h"
#include "logic/title_screen.h"

#include <algorithm>
#include <array>

namespace {

using enum Control;
using enum Event;
using S = GameState;
using R = FormsRuntime;
using A = EventArgs;

// Every event that reaches the game: the window, the title images, the
// message button, the hand buttons.
// clang-format off
constexpr std::array kWiring = {
//  control        event      handler
    WiringRow{Form1,  Load,      [](R&, S& s, const A&) { Form_Load(s); }},
    WiringRow{Form1,  Unload,    [](R& r, S&, const A&) { Form_Unload(r); }},
    WiringRow{Form1,  MouseMove, [](R& r, S&, const A&) { Form_MouseMove(r); }},
    WiringRow{Image1, MouseMove, [](R& r, S&, const A&) { Image1_MouseMove(r); }},
    WiringRow{Image2, Click,     [](R& r, S&, const A&) { Image2_Click(r); }},
    WiringRow{Image3, MouseMove, [](R& r, S&, const A&) { Image3_MouseMove(r); }},
    WiringRow{Image4, Click,     [](R& r, S&, const A&) { Image4_Click(r); }},
    WiringRow{comMsg, Click,     [](R& r, S& s, const A&) { comMsg_Click(r, s); }},
    WiringRow{gu0,    Click,     [](R& r, S& s, const A& a) { gu_Click(r, s, a.index); }},
    WiringRow{pa1,    Click,     [](R& r, S& s, const A& a) { pa_Click(r, s, a.index); }},
    WiringRow{ty2,    Click,     [](R& r, S& s, const A& a) { ty_Click(r, s, a.index); }},
};
// clang-format on

} // namespace

// Searches the table in order; each control and event pair has one row, so the first match is the
// only one.
const WiringRow* findHandler(Control control, Event event)
{
    const auto* found = std::find_if(kWiring.begin(), kWiring.end(), [&](const WiringRow& row) {
        return row.control == control && row.event == event;
    });
    // Points into the static table, so the row stays valid for the whole run; a miss becomes null
    // so callers test one value.
    return found != kWiring.end() ? found : nullptr;
}

// Unwired events are dropped silently. Every handler called through this object shares state_, so
// the start values Load stores are what later clicks read and change.
void WiredGame::handle(FormsRuntime& runtime, Control control, Event event, const EventArgs& args)
{
    if (const WiringRow* row = findHandler(control, event)) {
        // Each handler gets all three arguments; the hand buttons' handlers take the clicked index
        // from args.
        row->handler(runtime, state_, args);
    }
}
