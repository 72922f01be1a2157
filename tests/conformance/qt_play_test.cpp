// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "app/miracorte_application.h"
#include "app/miracorte_desktop.h"
#include "qt/forms_main.h"
#include "tests/conformance/memory_play.h"
#include "tests/conformance/qt_player.h"
#include "tests/conformance/transcript.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace {

std::vector<Play> thePlays()
{
    std::ifstream table(PLAYER_ACTIONS);
    return readPlays(table);
}

// The desktop answers the play as the window in memory does: what shows,
// the line, the buttons, the gauges, the focus, the box and what is read out
// after every action.
TEST(Conformance, TheDesktopWritesTheSameTranscript)
{
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }))
        << "no accessibility bus: run under tests/qt/widgets/on_accessibility_bus.sh";
    const std::vector<Play> plays = thePlays();
    ASSERT_FALSE(plays.empty());
    const std::string expected = memoryTranscript(plays);
    const std::string actual = qtTranscript(plays);
    if (const char* keep = std::getenv("TRANSCRIPT_DIR")) {
        std::ofstream(std::string(keep) + "/expected.txt") << expected;
        std::ofstream(std::string(keep) + "/qt.txt") << actual;
    }
    for (const std::string& difference : transcriptDifferences(expected, actual)) {
        ADD_FAILURE() << difference;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    prepareApplication(miraCorteApplication(), miraCorteDesktop());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
