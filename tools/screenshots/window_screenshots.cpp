// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Saves the title screen, a game in progress and the farewell as PNG files,
// rendered by the game's own window on Qt's offscreen platform.
//   window_screenshots <folder>
#include "app/forms_main.h"
#include "app/forwarding_runtime.h"
#include "app/miracorte_application.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// Enough clicks for the longest game: five throws with their scenes.
constexpr int kMostClicks = 60;

// Every throw wins, so one match runs through all six stage pictures.
class WinningRuntime : public ForwardingRuntime {
public:
    using ForwardingRuntime::ForwardingRuntime;

    float nextRandom() override { return 0.0F; }
};

bool save(const FormSession& session, const QDir& folder, const char* name)
{
    const QString path = folder.filePath(QString::fromUtf8(name));
    const bool saved = session.form().grab().save(path);
    std::printf("%s %s\n", saved ? "saved" : "could not save", path.toUtf8().constData());
    return saved;
}

void click(const FormSession& session, Control control)
{
    QTest::mouseClick(session.widget(control), Qt::LeftButton);
}

// Clicks what a player would, rock whenever the hands are offered, until
// `done` holds.
template <typename Done>
void playUntil(const FormSession& session, Done done)
{
    for (int clicks = 0; !done() && clicks < kMostClicks; ++clicks) {
        click(session, session.widget(Control::gu0)->isEnabled() ? Control::gu0 : Control::comMsg);
    }
}

// Up to the line after the first throw, with both hands on the panel.
void playFirstThrow(const FormSession& session)
{
    QTest::mouseMove(session.widget(Control::Image1));
    click(session, Control::Image2);
    playUntil(session, [&] { return session.widget(Control::gu0)->isEnabled(); });
    click(session, Control::gu0);
    click(session, Control::comMsg);
}

void playToTheFarewell(const FormSession& session)
{
    const auto* line = qobject_cast<const QLabel*>(session.widget(Control::lblMsg));
    playUntil(session, [&] { return line->text() == QStringLiteral("また遊んでね！！"); });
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
    FormSession session(description, [](FormsRuntime& real) { return std::make_unique<WinningRuntime>(real); });
    session.load();
    session.show();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool saved = save(session, folder, "title.png");
    playFirstThrow(session);
    saved = save(session, folder, "game.png") && saved;
    playToTheFarewell(session);
    saved = save(session, folder, "farewell.png") && saved;
    return saved ? 0 : 1;
}
