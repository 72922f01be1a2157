// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/platform_failure_guard.h"

#include "qt/platform_check.h"
#include "runtime/error_report.h"

#include <QMessageLogContext>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

const char* guardedProgram = nullptr;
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
    std::_Exit(kErrorExitStatus);
}

void holdOrRefuse(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        refuse(text);
    }
    held.push_back({type, context.category != nullptr ? context.category : "", text});
}

} // namespace

PlatformFailureGuard::PlatformFailureGuard(const char* programName)
{
    guardedProgram = programName;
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
