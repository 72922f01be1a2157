// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/named_case.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {

// Only a hang guard: the program answers before it opens anything.
constexpr int kHangMilliseconds = 30000;

// No X server listens under this display number.
constexpr auto kDeadDisplay = ":59999";
// Wayland displays in the test's own runtime folder: one has no socket, the
// other a socket that nobody listens on, as a compositor that died leaves.
constexpr auto kMissingSocket = "no-compositor-here";
constexpr auto kRefusingSocket = "compositor-gone";

struct Setting {
    const char* variable;
    // Null removes the variable.
    const char* value;
};

struct EnvironmentCase : NamedCase {
    std::vector<Setting> settings;
    // What the one line names: what is missing, or Qt's own reason.
    std::vector<const char*> named;
};

const std::vector<EnvironmentCase> kCases = {
    {"NoDisplay",
     {{"QT_QPA_PLATFORM", nullptr}, {"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"XDG_SESSION_TYPE", nullptr}},
     {"DISPLAY"}},
    {"DisplayNobodyServes", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", kDeadDisplay}}, {kDeadDisplay}},
    {"UnknownPlatform", {{"QT_QPA_PLATFORM", "nonsense"}}, {"\"nonsense\""}},
    {"WaylandSocketMissing", {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", kMissingSocket}}, {kMissingSocket}},
    // Qt tries Wayland, then X11: the line says why neither opens.
    {"WaylandSessionNeitherServes",
     {{"QT_QPA_PLATFORM", nullptr}, {"WAYLAND_DISPLAY", kMissingSocket}, {"DISPLAY", kDeadDisplay}},
     {kMissingSocket, kDeadDisplay}},
    // The socket is there, so the check cannot tell: Qt's own reason, not its
    // advice to reinstall.
    {"WaylandSocketRefuses", {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", kRefusingSocket}}, {"wl_display"}},
};

// A socket file that is bound but never listened on: connecting is refused.
bool leaveRefusingSocket(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(file.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, file.constData(), static_cast<std::size_t>(file.size()));
    const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socketFd);
    return bound;
}

QProcessEnvironment environmentOf(const EnvironmentCase& run, const QString& runtimeFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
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
    const QTemporaryDir runtimeFolder;
    ASSERT_TRUE(runtimeFolder.isValid());
    ASSERT_TRUE(leaveRefusingSocket(runtimeFolder.filePath(QString::fromLatin1(kRefusingSocket))));
    QProcess program;
    program.setProcessEnvironment(environmentOf(run, runtimeFolder.path()));
    // A core file, should one be written, lands out of the way.
    program.setWorkingDirectory(QDir::tempPath());
    program.start(QStringLiteral(GAME_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(kHangMilliseconds));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QStringList lines =
        QString::fromUtf8(program.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    for (const char* named : run.named) {
        EXPECT_TRUE(lines.front().contains(QString::fromLatin1(named))) << lines.front().toStdString();
    }
    EXPECT_FALSE(lines.front().contains(QStringLiteral("Reinstalling"))) << lines.front().toStdString();
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Environments, UnusableDisplay, ::testing::ValuesIn(kCases), kCaseName);

} // namespace
