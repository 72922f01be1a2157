// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/named_case.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Only a hang guard: the program answers before it opens anything.
constexpr int kHangMilliseconds = 30000;

// No X server listens under this display number.
constexpr auto kDeadDisplay = ":59999";

struct Setting {
    const char* variable;
    // Null removes the variable.
    const char* value;
};

struct EnvironmentCase : NamedCase {
    std::vector<Setting> settings;
    // What the one line names as missing.
    const char* named;
};

const std::vector<EnvironmentCase> kCases = {
    {"NoDisplay", {{"QT_QPA_PLATFORM", nullptr}, {"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}}, "DISPLAY"},
    {"DisplayNobodyServes", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", kDeadDisplay}}, kDeadDisplay},
    {"UnknownPlatform", {{"QT_QPA_PLATFORM", "nonsense"}}, "\"nonsense\""},
};

QProcessEnvironment environmentOf(const EnvironmentCase& run)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const Setting& setting : run.settings) {
        if (setting.value == nullptr) {
            environment.remove(QString::fromLatin1(setting.variable));
        } else {
            environment.insert(QString::fromLatin1(setting.variable), QString::fromLatin1(setting.value));
        }
    }
    return environment;
}

class UnusableDisplay : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(UnusableDisplay, OnePlainLineAndStatusOne)
{
    const EnvironmentCase& run = GetParam();
    QProcess program;
    program.setProcessEnvironment(environmentOf(run));
    // A core file, should one be written, lands out of the way.
    program.setWorkingDirectory(QDir::tempPath());
    program.start(QStringLiteral(GAME_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(kHangMilliseconds));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QStringList lines =
        QString::fromUtf8(program.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.front().contains(QString::fromLatin1(run.named))) << lines.front().toStdString();
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Environments, UnusableDisplay, ::testing::ValuesIn(kCases), kCaseName);

} // namespace
