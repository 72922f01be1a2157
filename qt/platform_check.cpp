// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/platform_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <xcb/xcb.h>

#include <algorithm>

namespace {

// What Qt loads when nothing asks for another platform, on this system.
constexpr auto kDefaultPlatform = "xcb";
// The display a Wayland client connects to when WAYLAND_DISPLAY names none.
constexpr auto kDefaultWaylandDisplay = "wayland-0";

bool pluginOffers(const QString& file, const QString& name)
{
    // Reads the plugin's JSON metadata without loading the library and looks for the name among
    // its "Keys", ignoring case; a file without plugin metadata offers no keys and so nothing.
    const QJsonObject metaData = QPluginLoader(file).metaData().value(QStringLiteral("MetaData")).toObject();
    const QJsonArray keys = metaData.value(QStringLiteral("Keys")).toArray();
    return std::any_of(keys.begin(), keys.end(),
                       [&](const QJsonValue& key) { return key.toString().compare(name, Qt::CaseInsensitive) == 0; });
}

// Each Qt library path's "platforms" subfolder, then QT_QPA_PLATFORM_PLUGIN_PATH, which is taken
// as the platforms folder itself rather than its parent.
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

// Stops at the first file that offers the name; a folder that does not exist lists no files and is
// passed over.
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

// The platforms Qt tries in turn until one opens: those QT_QPA_PLATFORM
// names ("name" or "name:options", separated by ';'); without it, Wayland
// first in a Wayland session when its plugin is there, then X11.
QStringList platformsTried()
{
    const QString setting = qEnvironmentVariable("QT_QPA_PLATFORM");
    // A variable that is set but empty counts as unset. Empty entries are skipped, so
    // "xcb:foo;;wayland" gives {"xcb", "wayland"}.
    if (!setting.isEmpty()) {
        QStringList names;
        for (const QString& entry : setting.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            names.append(entry.section(QLatin1Char(':'), 0, 0));
        }
        return names;
    }
    const QString defaultPlatform = QString::fromLatin1(kDefaultPlatform);
    const bool waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    // Without its plugin, Wayland is not among the tries, so a Wayland session lacking that plugin
    // is reported only for X11.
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
    // xcb_connect returns a connection object even when it fails, so the error is read from it and
    // it is disconnected either way.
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
    // WAYLAND_DISPLAY unset or empty means the default name.
    const QString display = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? QString::fromLatin1(kDefaultWaylandDisplay)
                                                                           : qEnvironmentVariable("WAYLAND_DISPLAY");
    const std::string named = "cannot open Wayland display " + display.toStdString();
    QString socket = display;
    // A relative name lies under XDG_RUNTIME_DIR: "wayland-1" with XDG_RUNTIME_DIR=/run/user/1000
    // is /run/user/1000/wayland-1. An absolute name is the socket path itself.
    if (QDir::isRelativePath(display)) {
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            return named + ": XDG_RUNTIME_DIR is not set";
        }
        socket = qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + display;
    }
    // Only the socket's existence is checked; nothing connects to it.
    if (!QFileInfo::exists(socket)) {
        return named + ": there is no socket " + socket.toStdString();
    }
    return std::nullopt;
}

std::optional<std::string> missingFor(const QString& platform)
{
    // The plugin comes first: without it, the display is not looked at. A platform other than X11
    // or Wayland whose plugin is there counts as unexplained.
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

} // namespace

std::optional<std::string> missingForWindow()
{
    std::string missing;
    // The first platform with nothing missing ends the search with nothing, so Qt's own reason is
    // used instead.
    for (const QString& platform : platformsTried()) {
        const std::optional<std::string> missingHere = missingFor(platform);
        if (!missingHere) {
            return std::nullopt;
        }
        // Two lacks read "no Qt platform plugin \"wayland\" is installed; cannot open display :0".
        missing += (missing.empty() ? "" : "; ") + *missingHere;
    }
    // No platforms tried, as with QT_QPA_PLATFORM=";", explains nothing.
    return missing.empty() ? std::nullopt : std::optional(missing);
}
