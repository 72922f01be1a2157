// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "app/forms_main.h"

#include "app/japanese_fonts.h"
#include "app/qt_text.h"

#include <QApplication>
#include <QLocale>

#include <stdexcept>

void prepareApplication(const ApplicationDescription& application)
{
    QLocale::setDefault(QLocale(QString::fromUtf8(application.locale.data(), static_cast<qsizetype>(application.locale.size()))));
    QGuiApplication::setApplicationDisplayName(toQString(application.title));
    installGothicStandIns(application.window.font.face);
    for (const ControlLayout& row : application.layout) {
        if (row.font) {
            installGothicStandIns(row.font->face);
        }
    }
    QApplication::setFont(qtFont(application.window.font));
}

int formsMain(char* programName, const ApplicationDescription& application, const RunHooks& hooks)
{
    // Widgets live on the thread that runs the event loop, and so do the
    // handlers: one thread is the only model this runtime offers.
    if (application.threading != Threading::SingleThreaded || application.startupWindow != Control::Form1) {
        throw std::invalid_argument("the runtime runs one window on one thread");
    }
    int argc = 1;
    char* argv[] = {programName, nullptr};
    const QApplication qtApplication(argc, argv);
    prepareApplication(application);

    FormSession session(application, hooks.decorate);
    // exit() leaves the event loop without closing the window first, so the
    // end operation never runs the Unload handler.
    QObject::connect(&session, &FormSession::programEnded, &qtApplication, [](int status) { QCoreApplication::exit(status); });
    session.load();
    if (session.hasEnded()) {
        return session.exitStatus();
    }
    session.show();
    if (hooks.shown) {
        hooks.shown(session);
    }
    return QApplication::exec();
}
