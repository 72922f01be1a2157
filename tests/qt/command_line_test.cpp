// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/named_case.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Only a hang guard: every case ends before a window could open.
constexpr int kHangMilliseconds = 30000;

struct CommandLineCase : NamedCase {
    std::vector<const char*> arguments;
    int exitCode;
    // Each must be in standard output, or in standard error.
    std::vector<const char*> printed;
    std::vector<const char*> complained;
};

const std::vector<CommandLineCase> kCases = {
    {"Help", {"--help"}, 0, {"Usage: miracorte", "--version", "-platform"}, {}},
    {"Version", {"--version"}, 0, {"miracorte " MC_VERSION "\n"}, {}},
    {"ShortVersion", {"-v"}, 0, {"miracorte " MC_VERSION "\n"}, {}},
    // Qt's options may come first.
    {"HelpAfterQtOption", {"-platform", "offscreen", "--help"}, 0, {"Usage: miracorte"}, {}},
    // A Qt option is no bundle of letters: -reverse holds a v but asks for
    // no version; without a display the game then says so.
    {"QtOptionIsNoVersion", {"-reverse"}, 1, {}, {"DISPLAY"}},
    // Qt reads the option itself and names the platform it has no plugin for.
    {"PlatformReachesQt", {"-platform", "nosuch"}, 1, {}, {"\"nosuch\""}},
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, AnswersWithoutADisplay)
{
    const CommandLineCase& run = GetParam();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"}) {
        environment.remove(QString::fromLatin1(variable));
    }
    QStringList arguments;
    for (const char* argument : run.arguments) {
        arguments.append(QString::fromLatin1(argument));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    // A core file, should one be written, lands out of the way.
    program.setWorkingDirectory(QDir::tempPath());
    program.start(QStringLiteral(GAME_PROGRAM), arguments);
    ASSERT_TRUE(program.waitForFinished(kHangMilliseconds));
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), run.exitCode) << errors.toStdString();
    for (const char* text : run.printed) {
        EXPECT_TRUE(output.contains(QString::fromUtf8(text))) << output.toStdString();
    }
    for (const char* text : run.complained) {
        EXPECT_TRUE(errors.contains(QString::fromUtf8(text))) << errors.toStdString();
    }
    if (run.exitCode == 0) {
        EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    } else {
        EXPECT_TRUE(output.isEmpty()) << output.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLine, ::testing::ValuesIn(kCases), kCaseName);

} // namespace
