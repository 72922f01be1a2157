// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "app/event_wiring.h"

#include "logic/dialogue_script.h"
#include "logic/hand_round.h"
#include "ui/title_screen.h"

#include <algorithm>
#include <array>

namespace {

using enum Control;
using enum Event;
using S = GameState;
using R = FormsRuntime;
using A = EventArgs;

// clang-format off
constexpr std::array kWiring = {
//  control        event      handler                                                                  name
    WiringRow{Form1,  Load,      [](R&, S& s, const A&) { Form_Load(s); },                            "Form_Load"},
    WiringRow{Form1,  Unload,    [](R& r, S&, const A&) { Form_Unload(r); },                          "Form_Unload"},
    WiringRow{Form1,  MouseMove, [](R& r, S&, const A&) { Form_MouseMove(r); },                       "Form_MouseMove"},
    WiringRow{Image1, MouseMove, [](R& r, S&, const A&) { Image1_MouseMove(r); },                     "Image1_MouseMove"},
    WiringRow{Image2, Click,     [](R& r, S&, const A&) { Image2_Click(r); },                         "Image2_Click"},
    WiringRow{Image3, MouseMove, [](R& r, S&, const A&) { Image3_MouseMove(r); },                     "Image3_MouseMove"},
    WiringRow{Image4, Click,     [](R& r, S&, const A&) { Image4_Click(r); },                         "Image4_Click"},
    WiringRow{comMsg, Click,     [](R& r, S& s, const A&) { comMsg_Click(r, s); },                    "comMsg_Click"},
    WiringRow{gu0,    Click,     [](R& r, S& s, const A& a) { gu_Click(r, s, a.index); },             "gu_Click"},
    WiringRow{pa1,    Click,     [](R& r, S& s, const A& a) { pa_Click(r, s, a.index); },             "pa_Click"},
    WiringRow{ty2,    Click,     [](R& r, S& s, const A& a) { ty_Click(r, s, a.index); },             "ty_Click"},
};
// clang-format on

} // namespace

std::span<const WiringRow> eventWiring()
{
    return kWiring;
}

const WiringRow* findHandler(Control control, Event event)
{
    const auto* found = std::find_if(kWiring.begin(), kWiring.end(), [&](const WiringRow& row) {
        return row.control == control && row.event == event;
    });
    return found != kWiring.end() ? found : nullptr;
}
