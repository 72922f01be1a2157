// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Saves the title screen and a game in progress as PNG files, rendered by the
// game's own window on Qt's offscreen platform.
//   window_screenshots <folder>
#include "app/forms_main.h"
#include "app/miracorte_application.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdio>

namespace {

bool save(const FormSession& session, const QDir& folder, const char* name)
{
    const QString path = folder.filePath(QString::fromUtf8(name));
    const bool saved = session.form().grab().save(path);
    std::printf("%s %s\n", saved ? "saved" : "could not save", path.toUtf8().constData());
    return saved;
}

// Plays up to the first throw and the line that follows it.
void playFirstThrow(const FormSession& session)
{
    QTest::mouseMove(session.widget(Control::Image1));
    QTest::mouseClick(session.widget(Control::Image2), Qt::LeftButton);
    while (!session.widget(Control::gu0)->isEnabled()) {
        QTest::mouseClick(session.widget(Control::comMsg), Qt::LeftButton);
    }
    QTest::mouseClick(session.widget(Control::gu0), Qt::LeftButton);
    QTest::mouseClick(session.widget(Control::comMsg), Qt::LeftButton);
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
    const ApplicationDescription description = miraCorteApplication();
    prepareApplication(description);
    FormSession session(description);
    session.load();
    session.show();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool saved = save(session, folder, "title.png");
    playFirstThrow(session);
    saved = save(session, folder, "game.png") && saved;
    return saved ? 0 : 1;
}
