// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/game_fixture.h"
#include "tests/support/state_space.h"

#include <iostream>
#include <set>
#include <string>

namespace {

// The status injected as a failure: the handler must raise ErrorKind::CallStatus when one of its
// calls returns it.
constexpr Status kFailure = -2147467259;
// The status injected as a warning, which must leave the outcome the same as a clean run.
constexpr Status kWarning = 7;

// The window as it is after replaying a run's first `count` logged calls,
// each of them a success.
MemoryRuntime replay(const MemoryRuntime& before, const std::vector<std::string>& log, std::size_t count)
{
    // The replay starts from a copy, so before stays as it is.
    MemoryRuntime replayed = before;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& entry = log.at(i);
        const std::size_t dot = entry.find('.');
        const std::size_t equals = entry.find('=');
        if (equals == std::string::npos) {
            continue; // an Item or a Width read changes nothing
        }
        // Entries read "name.Property=value": "lblMsg.Visible=True" gives lblMsg, Visible and
        // True.
        const std::string name = entry.substr(0, dot);
        const std::string property = entry.substr(dot + 1, equals - dot - 1);
        const std::string value = entry.substr(equals + 1);
        const auto row =
            std::find_if(controlSet().begin(), controlSet().end(), [&](const ControlRow& r) { return r.name == name; });
        const ControlHandle handle{row->control};
        if (property == "Visible") {
            replayed.writeVisible(handle, value == "True");
        } else if (property == "Enabled") {
            replayed.writeEnabled(handle, value == "True");
        } else if (property == "Width") {
            replayed.writeWidth(handle, std::stof(value));
        } else {
            replayed.writeCaption(handle, fromUtf8(value));
        }
    }
    return replayed;
}

bool sameControls(const MemoryRuntime& a, const MemoryRuntime& b)
{
    // Both nodes get the same empty second field, so the keys differ only through their runtimes.
    GameNode left{a, {}};
    GameNode right{b, {}};
    return keyOf(left) == keyOf(right);
}

TEST(FaultInjection, AFailureAtEveryControlCallOfEveryHandlerStopsThereAndLeavesNoReference)
{
    std::size_t injected = 0;
    std::size_t warned = 0;
    std::set<std::string> callSites;
    // The callback runs for every transition found from start-up, with the node before it, the
    // event and the node after it.
    exploreFromStartUp([&](const GameNode& before, const Delivery& event, const GameNode& after) {
        const std::vector<std::string>& fullLog = after.runtime.callLog();
        // Calls are numbered from 1 up to the number of calls the clean delivery logged, so every
        // call the handler made gets a failure in turn.
        for (std::size_t call = 1; call <= fullLog.size(); ++call) {
            GameNode faulty = before;
            // With the log cleared, it holds only this delivery's calls, to compare with fullLog.
            faulty.runtime.clearCallLog();
            faulty.runtime.injectStatus(call, kFailure);
            const std::optional<ErrorKind> error = raisedError([&] { deliver(faulty, event); });
            const std::string where = controlName(event.control).data() + (" call " + fullLog.at(call - 1));
            ++injected;
            callSites.insert(where);
            ASSERT_EQ(error, ErrorKind::CallStatus) << where;
            // The log must end with the failing call itself: nothing after it runs.
            ASSERT_EQ(faulty.runtime.callLog(),
                      std::vector<std::string>(fullLog.begin(), fullLog.begin() + static_cast<std::ptrdiff_t>(call)))
                << where;
            ASSERT_EQ(faulty.runtime.liveReferences(), 0) << where;
            // The result must equal a replay of the call - 1 successful calls before the failure.
            ASSERT_TRUE(sameControls(faulty.runtime, replay(before.runtime, fullLog, call - 1)))
                << "the writes before the failure stay, nothing after it runs: " << where;

            // The same call is run again with the warning status from a fresh copy of before.
            GameNode warnedNode = before;
            warnedNode.runtime.clearCallLog();
            warnedNode.runtime.injectStatus(call, kWarning);
            deliver(warnedNode, event);
            ++warned;
            ASSERT_EQ(keyOf(warnedNode), keyOf(after)) << "a warning changes nothing: " << where;
        }
    });
    std::cout << "distinct call sites: " << callSites.size() << ", failing calls injected: " << injected
              << ", warnings injected: " << warned << '\n';
    // The total counts one failure for each call of each transition explored, so it must come out
    // above 10000.
    EXPECT_GT(injected, 10000U);
}

} // namespace
