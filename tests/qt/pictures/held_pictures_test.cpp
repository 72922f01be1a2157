// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Pictures are decoded when first needed; wherever the window shows a
// picture holder, it must hold its picture, at the size that shows. The
// large ones, the stage pictures, are let go once hidden.
#include "qt/pictures/embedded_picture.h"
#include "qt/widgets/picture_holder.h"
#include "tests/support/pointer.h"
#include "tests/support/state_space.h"
#include "tests/support/window_driver.h"
#include "ui/pixel_layout.h"

#include <QImageReader>
#include <QPushButton>

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

using enum Control;

std::vector<HeldPicture> everyHolder()
{
    return heldPictures(windowSettings(), windowLayout());
}

// The picture a holder holds now: null before it has been given one. A
// graphical button holds it as its icon.
QPixmap pictureHeldBy(const QWidget* holder)
{
    if (const auto* pictureHolder = qobject_cast<const PictureHolder*>(holder)) {
        return pictureHolder->picture();
    }
    const auto* button = qobject_cast<const QPushButton*>(holder);
    return button->icon().isNull() ? QPixmap() : button->icon().pixmap(button->iconSize());
}

// The shown holders that hold no picture, or one of another size.
std::vector<std::string> wronglyHeld(WindowDriver& window)
{
    std::vector<std::string> wrong;
    for (const HeldPicture& holder : everyHolder()) {
        const QWidget* widget = window.widget(holder.holder);
        if (!widget->isVisible()) {
            continue;
        }
        const QSize shows = QImageReader(embeddedPicturePath(holder.picture)).size().boundedTo(widget->size());
        if (pictureHeldBy(widget).deviceIndependentSize().toSize() != shows) {
            wrong.emplace_back(controlName(holder.holder));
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
    lightExitButton(window.session());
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
        if (!window.widget(stage)->isVisible() && !pictureHeldBy(window.widget(stage)).isNull()) {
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
    for (const HeldPicture& holder : everyHolder()) {
        if (holder.holder != Form1) {
            controls.push_back(holder.holder);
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
