// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "app/event_wiring.h"
#include "tests/support/memory_runtime.h"

#include <functional>
#include <string>
#include <vector>

// One state of the game and the window: the game variables and every control.
struct GameNode {
    MemoryRuntime runtime;
    GameState state;
};

// An event the window can deliver in a state; a throw carries its roll.
struct Delivery {
    Control control;
    Event event;
    int roll;
};

std::string keyOf(const GameNode& node);
bool gameOnScreen(const MemoryRuntime& runtime);
std::vector<Delivery> deliverable(const MemoryRuntime& runtime);

// Runs the delivery's handler through the wiring on `node`.
void deliver(GameNode& node, const Delivery& delivery);

// Walks every state reachable from start-up, breadth first. `visit` sees each
// transition: the state before, the event and the state after. Events that
// end the program are visited but not followed. Returns the number of states.
std::size_t exploreFromStartUp(
    const std::function<void(const GameNode& before, const Delivery& event, const GameNode& after)>& visit);
