// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/state_space.h"

#include "tests/support/control_groups.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

using enum Control;

// A roll from the middle of each outcome's range (win, draw, loss), per hand
// in the order of kHandButtonControls: gu, choki, pa.
constexpr std::array<std::array<int, 3>, 3> kRollPerOutcome = {{{15, 50, 80}, {10, 50, 90}, {20, 50, 80}}};

// Any message box marks the state as an end; such states are visited but never queued.
bool endsTheProgram(const GameNode& node)
{
    return !node.runtime.messageBoxes().empty();
}

} // namespace

// The game variables, then for each control its Visible, Enabled, caption and width, joined with
// '|'. Nodes with equal keys count as one state. The call log, the boxes and the random queue are
// not part of the key.
std::string keyOf(const GameNode& node)
{
    std::ostringstream key;
    key << node.state.msgNo << ',' << node.state.pLifeCount << ',' << node.state.tLifeCount << ','
        << node.state.handRoll;
    for (const ControlRow& row : controlSet()) {
        const auto& control = node.runtime.state(row.control);
        key << '|' << control.visible << control.enabled << node.runtime.caption(row.control) << ':'
            << control.widthTwips;
    }
    return key.str();
}

bool gameOnScreen(const MemoryRuntime& runtime)
{
    // The game counts as on screen when the frame, the message label or any stage picture shows.
    return runtime.isShown(Frame1) || runtime.isShown(lblMsg) || !runtime.shownAmong(kStagePictures).empty();
}

std::vector<Delivery> deliverable(const MemoryRuntime& runtime)
{
    // The game's controls cover the title images whenever they are shown.
    const bool titleUncovered = !gameOnScreen(runtime);
    // Form1 MouseMove comes first and Unload last; both are offered in every state.
    std::vector<Delivery> events = {{Form1, Event::MouseMove, 0}};
    for (auto [image, event] : {std::pair{Image1, Event::MouseMove}, std::pair{Image3, Event::MouseMove},
                                std::pair{Image2, Event::Click}, std::pair{Image4, Event::Click}}) {
        // A title image is offered only when no game control covers it and its own Visible is
        // true.
        if (titleUncovered && runtime.state(image).visible) {
            events.push_back({image, event, 0});
        }
    }
    if (runtime.isShown(comMsg) && runtime.state(comMsg).enabled) {
        events.push_back({comMsg, Event::Click, 0});
    }
    for (std::size_t hand = 0; hand < kHandButtonControls.size(); ++hand) {
        const Control button = kHandButtonControls.at(hand);
        if (runtime.isShown(button) && runtime.state(button).enabled) {
            // One delivery per outcome for each shown, enabled hand button; for gu these are rolls
            // 15, 50 and 80.
            for (int roll : kRollPerOutcome.at(hand)) {
                events.push_back({button, Event::Click, roll});
            }
        }
    }
    events.push_back({Form1, Event::Unload, 0});
    return events;
}

void deliver(GameNode& node, const Delivery& delivery)
{
    if (delivery.roll != 0) {
        // A roll of 0 queues nothing. A roll r queues (r - 0.5) / 100, so 50 becomes 0.495, the
        // middle of its interval.
        node.runtime.queueRandom((static_cast<float>(delivery.roll) - 0.5F) / 100.0F);
    }
    const WiringRow* row = findHandler(delivery.control, delivery.event);
    if (row == nullptr) {
        // Each delivery that deliverable returns needs a wiring row; a missing one stops the walk
        // with logic_error.
        throw std::logic_error("no handler for a deliverable event");
    }
    // The handler receives the control's index from the control set as its argument.
    row->handler(node.runtime, node.state, EventArgs{controlRow(delivery.control).index});
}

std::size_t exploreFromStartUp(
    const std::function<void(const GameNode& before, const Delivery& event, const GameNode& after)>& visit)
{
    GameNode start;
    Form_Load(start.state);
    // The start key is marked seen first, so returning to the start-up state is never queued
    // again.
    std::set<std::string> seen = {keyOf(start)};
    std::deque<GameNode> queue = {start};
    while (!queue.empty()) {
        const GameNode node = std::move(queue.front());
        queue.pop_front();
        for (const Delivery& delivery : deliverable(node.runtime)) {
            // Each event runs on a copy, so all siblings start from the same node. Clearing the
            // log first leaves `after` holding only this delivery's calls.
            GameNode next = node;
            next.runtime.clearCallLog();
            deliver(next, delivery);
            visit(node, delivery, next);
            // Only states that do not end the program enter `seen`, so the returned count is the
            // distinct states that continue, start included.
            if (!endsTheProgram(next) && seen.insert(keyOf(next)).second) {
                queue.push_back(std::move(next));
            }
        }
    }
    return seen.size();
}
