// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// A test-only program: the real game from the same libraries, played by a
// script named on its command line. It answers every box and prints it as
// "box <title>|<text>", one line each.
#include "app/miracorte_application.h"
#include "app/miracorte_desktop.h"
#include "qt/forms_main.h"
#include "tests/support/box_answerer.h"
#include "tests/support/window_driver.h"

#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

// The first Visible write of the first handler fails with this status.
constexpr Status kInjectedFailure = -7;

void leaveByExitButton(FormSession& session)
{
    lightExitButton(session);
    pressLitExitButton(session);
}

void leaveByCloseBox(FormSession& session)
{
    session.form().windowHandle()->close();
}

struct Scenario {
    std::function<void(FormSession&)> play;
    bool failFirstCall;
};

const std::map<std::string, Scenario> kScenarios = {
    {"exit-button", {leaveByExitButton, false}},
    {"close-box", {leaveByCloseBox, false}},
    {"failing-call", {lightStartButton, true}},
};

void printBox(const BoxAnswerer::Box& box)
{
    std::printf("box %s|%s\n", box.title.toUtf8().constData(), box.text.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    const auto scenario = argc == 2 ? kScenarios.find(argv[1]) : kScenarios.end();
    if (scenario == kScenarios.end()) {
        std::fprintf(stderr, "usage: scripted_player exit-button|close-box|failing-call\n");
        return 2;
    }
    RuntimeDecorator decorate;
    if (scenario->second.failFirstCall) {
        decorate = [](FormsRuntime& real) {
            auto script = std::make_unique<ScriptedRuntime>(real);
            script->failCall(1, kInjectedFailure);
            return script;
        };
    }
    std::unique_ptr<BoxAnswerer> answerer;
    const auto shown = [&](FormSession& session) {
        answerer = std::make_unique<BoxAnswerer>(printBox);
        QTimer::singleShot(0, &session, [&session, play = scenario->second.play] { play(session); });
    };
    return formsMain(argc, argv, miraCorteApplication(), miraCorteDesktop(), decorate, shown);
}
