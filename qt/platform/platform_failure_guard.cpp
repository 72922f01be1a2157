// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/platform/platform_failure_guard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QMessageLogContext>
#include <QPluginLoader>
#include <QString>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What Qt loads when nothing asks for another platform, on this system.
constexpr auto kDefaultPlatform = "xcb";
// The display a Wayland client connects to when WAYLAND_DISPLAY names none.
constexpr auto kDefaultWaylandDisplay = "wayland-0";

bool pluginOffers(const QString& file, const QString& name)
{
    const QJsonObject metaData = QPluginLoader(file).metaData().value(QStringLiteral("MetaData")).toObject();
    const QJsonArray keys = metaData.value(QStringLiteral("Keys")).toArray();
    return std::any_of(keys.begin(), keys.end(),
                       [&](const QJsonValue& key) { return key.toString().compare(name, Qt::CaseInsensitive) == 0; });
}

QStringList platformPluginFolders()
{
    QStringList folders;
    for (const QString& path : QCoreApplication::libraryPaths()) {
        folders.append(path + QStringLiteral("/platforms"));
    }
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH")) {
        folders.append(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    }
    return folders;
}

bool platformPluginInstalled(const QString& name)
{
    for (const QString& folder : platformPluginFolders()) {
        const QDir platforms(folder);
        for (const QString& file : platforms.entryList(QDir::Files)) {
            if (pluginOffers(platforms.filePath(file), name)) {
                return true;
            }
        }
    }
    return false;
}

// The -platform argument, which Qt prefers to QT_QPA_PLATFORM.
QString platformArgument;

// Qt's own reading of the arguments: "-platform name", or "--platform name".
QString platformArgumentOf(int argc, const char* const* argv)
{
    QString platform;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform") {
            platform = QString::fromLocal8Bit(argv[++i]);
        }
    }
    return platform;
}

// The platforms Qt tries in turn until one opens: those the -platform
// argument or QT_QPA_PLATFORM names ("name" or "name:options", separated by
// ';'); without either, Wayland first in a Wayland session when its plugin
// is there, then X11.
QStringList platformsTried()
{
    const QString setting = platformArgument.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platformArgument;
    if (!setting.isEmpty()) {
        QStringList names;
        for (const QString& entry : setting.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            names.append(entry.section(QLatin1Char(':'), 0, 0));
        }
        return names;
    }
    const QString defaultPlatform = QString::fromLatin1(kDefaultPlatform);
    const bool waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    if (waylandSession && platformPluginInstalled(QStringLiteral("wayland"))) {
        return {QStringLiteral("wayland"), defaultPlatform};
    }
    return {defaultPlatform};
}

std::optional<std::string> missingX11Display()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        return "no display: DISPLAY is not set";
    }
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!reached) {
        return "cannot open display " + display.toStdString();
    }
    return std::nullopt;
}

// A socket that is there but refuses is left to Qt's own words; one handed
// over in WAYLAND_SOCKET is not looked for at all.
std::optional<std::string> missingWaylandDisplay()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
        return std::nullopt;
    }
    const QString display = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? QString::fromLatin1(kDefaultWaylandDisplay)
                                                                           : qEnvironmentVariable("WAYLAND_DISPLAY");
    const std::string named = "cannot open Wayland display " + display.toStdString();
    QString socket = display;
    if (QDir::isRelativePath(display)) {
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            return named + ": XDG_RUNTIME_DIR is not set";
        }
        socket = qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + display;
    }
    if (!QFileInfo::exists(socket)) {
        return named + ": there is no socket " + socket.toStdString();
    }
    return std::nullopt;
}

std::optional<std::string> missingFor(const QString& platform)
{
    if (!platformPluginInstalled(platform)) {
        return "no Qt platform plugin \"" + platform.toStdString() + "\" is installed";
    }
    if (platform == QLatin1String("xcb")) {
        return missingX11Display();
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        return missingWaylandDisplay();
    }
    return std::nullopt;
}

// Why Qt could not create its platform plugin, asked once it has given up:
// for each platform Qt tried, whether its plugin is there, for X11 whether
// the display answers and for Wayland whether the display's socket exists.
// What is missing, as one plain line naming each tried platform's lack, or
// nothing when one of them is not explained.
std::optional<std::string> missingForWindow()
{
    std::string missing;
    for (const QString& platform : platformsTried()) {
        const std::optional<std::string> missingHere = missingFor(platform);
        if (!missingHere) {
            return std::nullopt;
        }
        missing += (missing.empty() ? "" : "; ") + *missingHere;
    }
    return missing.empty() ? std::nullopt : std::optional(missing);
}

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

const char* guardedProgram = nullptr;
int refusalStatus = 1;
QtMessageHandler passOn = nullptr;
std::vector<HeldMessage> held;

// Category under which Qt reports a platform plugin that failed to start.
constexpr std::string_view kPluginCategory = "qt.qpa.plugin";

// Qt's own reason for giving up. When a platform plugin failed to start, Qt
// gives up with advice about reinstalling; the plugin's complaint, logged
// just before the failure, says why (the last one when Qt tried several).
// Otherwise the fatal message itself is the reason.
std::string qtReason(const QString& fatal)
{
    QString reason = fatal;
    QString complaint;
    for (const HeldMessage& message : held) {
        if (message.category == kPluginCategory) {
            if (!complaint.isEmpty()) {
                reason = complaint;
            }
        } else if (message.type == QtWarningMsg || message.type == QtCriticalMsg) {
            complaint = message.text;
        }
    }
    return reason.section(QLatin1Char('\n'), 0, 0).toStdString();
}

[[noreturn]] void refuse(const QString& fatal)
{
    const std::string reason = missingForWindow().value_or(qtReason(fatal));
    std::fprintf(stderr, "%s: %s\n", guardedProgram, reason.c_str());
    std::fflush(stderr);
    std::_Exit(refusalStatus);
}

void holdOrRefuse(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        refuse(text);
    }
    held.push_back({type, context.category != nullptr ? context.category : "", text});
}

} // namespace

PlatformFailureGuard::PlatformFailureGuard(int argc, const char* const* argv, int refusalExitStatus)
{
    guardedProgram = argv[0];
    platformArgument = platformArgumentOf(argc, argv);
    refusalStatus = refusalExitStatus;
    passOn = qInstallMessageHandler(holdOrRefuse);
}

PlatformFailureGuard::~PlatformFailureGuard()
{
    qInstallMessageHandler(passOn);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        passOn(message.type, context, message.text);
    }
    held.clear();
}
