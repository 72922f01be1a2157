// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Pictures are decoded when first needed; wherever the window shows a
// picture holder, it must hold its picture, at the size that shows. The
// large ones, the stage pictures, are let go once hidden.
#include "qt/embedded_picture.h"
#include "tests/support/pointer.h"
#include "tests/support/state_space.h"
#include "tests/support/window_driver.h"
#include "ui/window_description.h"

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

using enum Control;

struct PictureHolder {
    Control control;
    std::string_view picture;
};

std::vector<PictureHolder> pictureHolders()
{
    std::vector<PictureHolder> holders = {{Form1, windowSettings().picture}};
    for (const ControlLayout& row : windowLayout()) {
        if (!row.picture.empty()) {
            holders.push_back({row.control, row.picture});
        }
    }
    return holders;
}

// The shown holders that hold no picture, or one of another size.
std::vector<std::string> wronglyHeld(WindowDriver& window)
{
    std::vector<std::string> wrong;
    for (const PictureHolder& holder : pictureHolders()) {
        const QWidget* widget = window.widget(holder.control);
        if (!widget->isVisible()) {
            continue;
        }
        const QSize shows = embeddedPictureSize(holder.picture).boundedTo(widget->size());
        const QPixmap held = window.session().runtime().window().heldPicture(holder.control);
        if (held.deviceIndependentSize().toSize() != shows) {
            wrong.emplace_back(controlName(holder.control));
        }
    }
    return wrong;
}

const std::vector<std::string> kNone;

TEST(HeldPictures, EveryShownHolderHoldsItsPictureThroughAMatch)
{
    WindowDriver window;
    // Every throw wins, so the match shows all six stage pictures and ends.
    window.script().setRandom(0.0F);
    EXPECT_EQ(wronglyHeld(window), kNone) << "title at rest";
    movePointer(window.widget(Image3), {90, 40});
    EXPECT_EQ(wronglyHeld(window), kNone) << "exit button lit";
    window.startGame();
    int clicks = 0;
    window.playUntil([&] {
        EXPECT_EQ(wronglyHeld(window), kNone) << "after click " << clicks++;
        return false;
    });
    EXPECT_FALSE(window.isShown(Frame1)) << "the match ran to its end";
}

// The stage pictures that are hidden and still hold their picture.
std::vector<std::string> hiddenButHeld(WindowDriver& window)
{
    std::vector<std::string> held;
    for (const Control stage : {pic1, pic2, pic3, pic4, pic5, pic6}) {
        if (!window.widget(stage)->isVisible() && !window.session().runtime().window().heldPicture(stage).isNull()) {
            held.emplace_back(controlName(stage));
        }
    }
    return held;
}

TEST(HeldPictures, HiddenStagePicturesAreLetGoThroughTwoMatches)
{
    WindowDriver window;
    // Every throw wins, so each match shows all six stage pictures in turn.
    window.script().setRandom(0.0F);
    for (int match = 1; match <= 2; ++match) {
        window.startGame();
        int clicks = 0;
        window.playUntil([&] {
            EXPECT_EQ(hiddenButHeld(window), kNone) << "match " << match << ", after click " << clicks++;
            return false;
        });
        EXPECT_EQ(hiddenButHeld(window), kNone) << "back at the title after match " << match;
    }
}

// The panel and the picture holders within the window, which always shows.
std::vector<Control> visibilityControls()
{
    std::vector<Control> controls = {Frame1};
    for (const PictureHolder& holder : pictureHolders()) {
        if (holder.control != Form1) {
            controls.push_back(holder.control);
        }
    }
    return controls;
}

// Every mix of visible pictures the game can reach, in the order the walk
// over its states first meets them.
std::vector<std::vector<bool>> reachableVisibilities()
{
    const std::vector<Control> controls = visibilityControls();
    std::vector<std::vector<bool>> ordered;
    std::set<std::vector<bool>> seen;
    exploreFromStartUp([&](const GameNode&, const Delivery&, const GameNode& after) {
        std::vector<bool> visible;
        for (const Control control : controls) {
            visible.push_back(after.runtime.state(control).visible);
        }
        if (seen.insert(visible).second) {
            ordered.push_back(visible);
        }
    });
    return ordered;
}

TEST(HeldPictures, EveryShownHolderHoldsItsPictureInEveryReachableMix)
{
    const std::vector<Control> controls = visibilityControls();
    const std::vector<std::vector<bool>> mixes = reachableVisibilities();
    WindowDriver window;
    for (std::size_t mix = 0; mix < mixes.size(); ++mix) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            ASSERT_EQ(window.script().writeVisible({controls[i]}, mixes[mix][i]), 0);
        }
        EXPECT_EQ(wronglyHeld(window), kNone) << "mix " << mix;
    }
    std::cout << "mixes of visible pictures: " << mixes.size() << '\n';
    EXPECT_GT(mixes.size(), 10U) << "every stage picture and hand shows in some state";
}

} // namespace
