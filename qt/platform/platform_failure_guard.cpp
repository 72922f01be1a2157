// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/platform/platform_failure_guard.h"

#include <QCoreApplication>
#include <QDir>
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
#include <vector>

namespace {

// What Qt loads when QT_QPA_PLATFORM names nothing, on this system.
constexpr auto kDefaultPlatform = "xcb";

// QT_QPA_PLATFORM is "name" or "name:options"; several names separated by
// ';' are tried in turn, and the first one decides whether a window opens.
QString platformName()
{
    const QString setting = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QString first = setting.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0);
    return first.isEmpty() ? QString::fromLatin1(kDefaultPlatform) : first;
}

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

// Unless told otherwise, Qt prefers Wayland in a Wayland session.
bool waylandSessionServes()
{
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && platformPluginInstalled(QStringLiteral("wayland"));
}

// Why Qt could not create its platform plugin, asked once it has given up:
// whether the plugin that Qt would load is there, and for the X11 one
// whether its display answers. What is missing, as one plain line, or
// nothing when neither explains it.
std::optional<std::string> missingForWindow()
{
    if (waylandSessionServes()) {
        return std::nullopt;
    }
    const QString name = platformName();
    if (!platformPluginInstalled(name)) {
        return "no Qt platform plugin \"" + name.toStdString() + "\" is installed";
    }
    if (name == QLatin1String("xcb")) {
        return missingX11Display();
    }
    return std::nullopt;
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

[[noreturn]] void refuse(const QString& qtReason)
{
    const std::string reason = missingForWindow().value_or(qtReason.section(QLatin1Char('\n'), 0, 0).toStdString());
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

PlatformFailureGuard::PlatformFailureGuard(const char* programName, int refusalExitStatus)
{
    guardedProgram = programName;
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
