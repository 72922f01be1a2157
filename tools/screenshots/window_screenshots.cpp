// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Saves the title screen, a game in progress, her longest line and the
// farewell as PNG files, rendered by the game's own window on Qt's offscreen
// platform.
//   window_screenshots <folder>
#include "app/miracorte_application.h"
#include "app/miracorte_desktop.h"
#include "qt/forms_main.h"
#include "tests/support/pointer.h"
#include "tests/support/window_driver.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace {

bool save(WindowDriver& window, const QDir& folder, const char* name)
{
    // The pointer rests on the stage, which draws no hover, so no button is
    // caught lit under it.
    if (window.isShown(Control::Frame1)) {
        movePointer(window.widget(Control::pic1), {10, 10});
    }
    const QString path = folder.filePath(QString::fromUtf8(name));
    const bool saved = window.session().form().grab().save(path);
    std::printf("%s %s\n", saved ? "saved" : "could not save", path.toUtf8().constData());
    return saved;
}

// Up to the line after the first throw, with both hands on the panel.
void playFirstThrow(WindowDriver& window)
{
    window.startGame();
    window.playUntil([&] { return window.widget(Control::gu0)->isEnabled(); });
    clickPointer(window.widget(Control::gu0));
    clickPointer(window.widget(Control::comMsg));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_screenshots <folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    prepareApplication(miraCorteApplication(), miraCorteDesktop());
    WindowDriver window;
    // Every throw wins, so one match runs through all six stage pictures.
    window.script().setRandom(0.0F);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool saved = save(window, folder, "title.png");
    playFirstThrow(window);
    saved = save(window, folder, "game.png") && saved;
    // Step 23 fills both lines of the dialogue label.
    window.playUntil([&] { return window.currentLine().startsWith(QStringLiteral("こ、こうなったら")); });
    saved = save(window, folder, "longest-line.png") && saved;
    window.playUntil([&] { return window.currentLine() == QStringLiteral("また遊んでね！！"); });
    saved = save(window, folder, "farewell.png") && saved;
    return saved ? 0 : 1;
}
