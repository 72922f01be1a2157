// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/window_builder.h"

#include <QObject>

#include <cstddef>
#include <span>

// The work that waits for the window's first frame, done in small steps
// while the program is idle, so that the window shows as early as a bare one
// and the first game still opens as fast as later ones: the window icon,
// the window gothic, decoding the other small pictures on a worker thread,
// and drawing the controls every game opens with once off screen, their
// large pictures kept ready from then on. The first text drawn in a process
// loads the fonts and renders glyphs, and the first disabled picture button
// makes its greyed icon; drawing them here takes that out of the first click.
class WarmUpWhileIdle : public QObject {
    Q_OBJECT

public:
    WarmUpWhileIdle(WindowBuilder& window, const WindowSettings& settings, std::span<const ControlLayout> layout,
                    std::span<const Control> warmWhileIdle);

signals:
    // Everything is done; the next click costs what any later one does.
    void done();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    void warm(std::size_t next);
    void drawOffScreen(Control control);

    WindowBuilder& window_;
    const WindowSettings& settings_;
    std::span<const ControlLayout> layout_;
    std::span<const Control> warmWhileIdle_;
    bool painted_ = false;
};
