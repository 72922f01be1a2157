// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/platform/platform_failure_guard.h"

#include "qt/platform/platform_check.h"
#include "runtime/error_report.h"

#include <QMessageLogContext>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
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

[[noreturn]] void refuse(const QString& qtReason)
{
    const std::string reason = missingForWindow().value_or(qtReason.section(QLatin1Char('\n'), 0, 0).toStdString());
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
