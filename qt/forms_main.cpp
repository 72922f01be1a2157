// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/forms_main.h"

#include "qt/platform/destroyed_window_watch.h"
#include "qt/platform/platform_failure_guard.h"
#include "qt/qt_conversions.h"
#include "qt/widgets/accessible_boxes.h"

#include <QAccessible>
#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <optional>

void prepareApplication(const ApplicationDescription& application, const DesktopSettings& desktop)
{
    QLocale::setDefault(QLocale(toQString(application.locale)));
    QGuiApplication::setApplicationDisplayName(toQString(application.window.caption));
    // Before the window exists: its Wayland app id is taken when it is made.
    QGuiApplication::setDesktopFileName(toQString(desktop.desktopEntry));
    QApplication::setFont(qtFont(application.window.font));
    QAccessible::installFactory(accessibleBox);
}

int formsMain(int& argc, char** argv, const ApplicationDescription& application, const DesktopSettings& desktop)
{
    return formsMain(argc, argv, application, desktop, {}, {});
}

int formsMain(int& argc, char** argv, const ApplicationDescription& application, const DesktopSettings& desktop,
              const RuntimeDecorator& decorate, const std::function<void(FormSession&)>& shown)
{
    const char* programName = argv[0];
    // The layout is in whole pixels: a desktop scale of 1.25 or 1.5 draws it
    // at 1, where it is sharp and fits screens that a 1.5 times larger
    // window would overflow (1280 x 720 at 150 %); from 1.75 on, at 2 with
    // the double-density pictures. QT_SCALE_FACTOR is not rounded.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    std::optional<PlatformFailureGuard> guard(std::in_place, argc, argv, kErrorExitStatus);
    QApplication qtApplication(argc, argv);
    guard.reset();
    prepareApplication(application, desktop);

    FormSession session(application, desktop, decorate);
    DestroyedWindowWatch watch;
    qtApplication.installNativeEventFilter(&watch);
    QObject::connect(&watch, &DestroyedWindowWatch::windowDestroyed, &session, [&](QWidget* window) {
        if (window == &session.form()) {
            std::fprintf(stderr, "%s: another program destroyed the game window\n", programName);
            session.abandon();
        }
    });
    // exit() leaves the event loop without closing the window first, so the
    // end operation never runs the Unload handler.
    QObject::connect(&session, &FormSession::programEnded, &qtApplication,
                     [](int status) { QCoreApplication::exit(status); });
    session.load();
    if (session.hasEnded()) {
        return session.exitStatus();
    }
    session.show();
    if (shown) {
        shown(session);
    }
    return QApplication::exec();
}
