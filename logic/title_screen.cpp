// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "logic/title_screen.h"

#include "runtime/control_ref.h"

#include <array>
#include <cstddef>
#include <span>

namespace {

using enum Control;

// One Visible write; writeAll applies a table's entries in array order, so in kStartLit, for
// example, Image1 is hidden before Image2 is shown.
struct VisibleWrite {
    Control control;
    bool visible;
};

// clang-format off
constexpr std::array<VisibleWrite, 4> kRest = {{
    {Image2, false}, {Image4, false}, {Image1, true}, {Image3, true},
}};
// clang-format on

// clang-format off
constexpr std::array<VisibleWrite, 4> kStartLit = {{
    {Image1, false}, {Image2, true}, {Image4, false}, {Image3, true},
}};
// clang-format on

// clang-format off
constexpr std::array<VisibleWrite, 4> kExitLit = {{
    {Image3, false}, {Image4, true}, {Image2, false}, {Image1, true},
}};
// clang-format on

// Opens a game: no title image left, the panel, the line, the message button
// and stage picture 1 as the only stage picture.
// clang-format off
constexpr std::array<VisibleWrite, 11> kStartGame = {{
    {Image2, false}, {Image3, false},
    {Frame1, true}, {lblMsg, true}, {comMsg, true},
    {pic2, false}, {pic3, false}, {pic4, false}, {pic5, false}, {pic6, false},
    {pic1, true},
}};
// clang-format on

constexpr std::size_t countShown(std::span<const VisibleWrite> writes)
{
    // Counts the entries that show their control; for kStartGame that is 4: Frame1, lblMsg, comMsg
    // and pic1.
    std::size_t shown = 0;
    for (const VisibleWrite& write : writes) {
        shown += write.visible ? 1 : 0;
    }
    return shown;
}

// Built at compile time from kStartGame, so the list cannot drift from the writes. If the count
// and the filling loop disagreed, at() would fail during constant evaluation and stop the build.
constexpr auto kNewGameShows = [] {
    std::array<Control, countShown(kStartGame)> shown{};
    std::size_t next = 0;
    for (const VisibleWrite& write : kStartGame) {
        if (write.visible) {
            shown.at(next++) = write.control;
        }
    }
    return shown;
}();

// Every entry is written, including values that already hold, through one FormRef for the whole
// table.
void writeAll(FormsRuntime& runtime, std::span<const VisibleWrite> writes)
{
    const FormRef form(runtime);
    for (const VisibleWrite& write : writes) {
        form.control(write.control).setVisible(write.visible);
    }
}

} // namespace

// The span views a static array, so it stays valid for the whole program; it holds Frame1, lblMsg,
// comMsg and pic1 in table order.
std::span<const Control> controlsANewGameShows()
{
    return kNewGameShows;
}

// The pointer over the form itself puts both buttons back to their normal looks: Image2 and Image4
// hidden, Image1 and Image3 shown.
void Form_MouseMove(FormsRuntime& runtime)
{
    writeAll(runtime, kRest);
}

void Image1_MouseMove(FormsRuntime& runtime)
{
    writeAll(runtime, kStartLit);
}

void Image3_MouseMove(FormsRuntime& runtime)
{
    writeAll(runtime, kExitLit);
}

void Image2_Click(FormsRuntime& runtime)
{
    writeAll(runtime, kStartGame);
}

// The message box comes before end(), so the exit line shows before the program ends.
void Image4_Click(FormsRuntime& runtime)
{
    const FormRef form(runtime);
    runtime.messageBox(kExitMessage);
    runtime.end();
}

// Shows the exit line only; this handler ends nothing itself.
void Form_Unload(FormsRuntime& runtime)
{
    const FormRef form(runtime);
    runtime.messageBox(kExitMessage);
}
