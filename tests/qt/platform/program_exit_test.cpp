// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/named_case.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Only a hang guard: a run that ends at all ends in well under a second.
constexpr int kHangMilliseconds = 30000;

// The name comes from NamedCase; scenario is the one argument given to the scripted player,
// exitStatus the exit code expected, and boxes the lines it should print, in order.
struct ProgramCase : NamedCase {
    const char* scenario;
    int exitStatus;
    QStringList boxes;
};

const std::vector<ProgramCase> kRuns = {
    {"exit_button", "exit-button", 0, {QStringLiteral("box ミラコルテ|終了します")}},
    {"close_box", "close-box", 0, {QStringLiteral("box ミラコルテ|終了します")}},
    {"failing_call",
     "failing-call",
     1,
     {QStringLiteral(
         "box ミラコルテ|実行時エラー '-7':\n\nコントロール Image1（Image）の Visible の書き込み に失敗しました。")}},
};

class WholeProgram : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(WholeProgram, EndsWithItsBoxesAndStatus)
{
    const ProgramCase& run = GetParam();
    QProcess program;
    program.start(QStringLiteral(SCRIPTED_PLAYER), {QString::fromUtf8(run.scenario)});
    // Asserted, so a run that never ends stops the test here instead of reading partial output.
    ASSERT_TRUE(program.waitForFinished(kHangMilliseconds));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), run.exitStatus);
    const QString printed = QString::fromUtf8(program.readAllStandardOutput());
    // Each box line ends in a newline, so trimming drops the last one and the lines compare equal
    // to the list joined with newlines.
    EXPECT_EQ(printed.trimmed(), run.boxes.join(QStringLiteral("\n")));
}

INSTANTIATE_TEST_SUITE_P(Runs, WholeProgram, ::testing::ValuesIn(kRuns), kCaseName);

} // namespace
