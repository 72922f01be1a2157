// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "ui/control_order.h"

#include <algorithm>

// std::stable_partition moves the controls that have their own window (frames, picture boxes,
// buttons) ahead of the drawn ones. It keeps table order inside each group, so for example comMsg
// still comes before Frame1 and lblMsg after Shape1. The order covers the whole layout; each
// container's order is the subsequence of its own controls.
std::vector<Control> frontToBack(std::span<const ControlLayout> layout)
{
    std::vector<Control> order;
    for (const ControlLayout& row : layout) {
        order.push_back(row.control);
    }
    std::stable_partition(order.begin(), order.end(),
                          [](Control control) { return hasOwnWindow(controlKind(control)); });
    return order;
}

// Collects pointers into `layout`, so the span must stay alive for the whole call.
std::vector<Control> tabOrder(std::span<const ControlLayout> layout)
{
    std::vector<const ControlLayout*> indexed;
    for (const ControlLayout& row : layout) {
        if (row.tabIndex) {
            indexed.push_back(&row);
        }
    }
    // std::stable_sort keeps controls with an equal tab index in table order.
    std::stable_sort(indexed.begin(), indexed.end(),
                     [](const ControlLayout* a, const ControlLayout* b) { return *a->tabIndex < *b->tabIndex; });
    std::vector<Control> order;
    for (const ControlLayout* row : indexed) {
        order.push_back(row->control);
    }
    // A second pass appends the images. In windowLayout() the images have no tab index, so no
    // control appears twice.
    for (const ControlLayout& row : layout) {
        if (controlKind(row.control) == ControlKind::Image) {
            order.push_back(row.control);
        }
    }
    return order;
}
