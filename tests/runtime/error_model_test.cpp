// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/checked_arithmetic.h"
#include "runtime/runtime_error.h"
#include "tests/support/game_fixture.h"

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using enum Control;

// A negative status: injected into a call, it must raise a RuntimeError of kind CallStatus whose
// report carries this same number.
constexpr Status kFailure = -2147417848;

// One injected failure: the step the click starts from, which of that click's control calls is
// made to fail, and the control, control kind and method the error message must name.
struct CallFault {
    std::int16_t step;
    // Counting from 1 also makes it a count of log entries: with 2, the faulty run's log must
    // equal the clean run's first two entries, the failed call included.
    std::size_t failingCall; // 1 = the step's first control call
    Control control;
    ControlKind controlKind;
    ControlMethod method;
};

// A fault in the middle of a step: a picture write, an Item, a Width read.
constexpr std::array kFaults = {
    CallFault{43, 2, pic2, ControlKind::PictureBox, ControlMethod::VisibleWrite},
    CallFault{102, 11, tyArray, ControlKind::ControlArray, ControlMethod::Item},
    CallFault{41, 3, Shape1, ControlKind::Shape, ControlMethod::WidthRead},
    CallFault{40, 1, lblMsg, ControlKind::Label, ControlMethod::CaptionWrite},
};

// An empty subclass, so these tests get their own suite name while using GameFixture's runtime,
// state and clickMessage.
class ErrorModel : public GameFixture {};

TEST_F(ErrorModel, AFailedCallCarriesItsDetailsKeepsEarlierWritesAndLeavesNoReference)
{
    // Each fault runs the same click twice from the same starting state: once clean, to record the
    // full call log, and once with the fault injected, so the faulty log can be checked against a
    // prefix of the clean one.
    for (const CallFault& fault : kFaults) {
        SCOPED_TRACE(testing::Message() << "step " << fault.step << " call " << fault.failingCall);
        MemoryRuntime clean;
        GameState cleanState{fault.step, 5, 4, 0};
        comMsg_Click(clean, cleanState);
        const std::vector<std::string>& fullLog = clean.callLog();

        MemoryRuntime faulty;
        GameState faultyState{fault.step, 5, 4, 0};
        faulty.injectStatus(fault.failingCall, kFailure);
        // Catching into an optional keeps the checks outside the try; the ASSERT below ends the
        // whole test if the click did not throw.
        std::optional<RuntimeError> raised;
        try {
            comMsg_Click(faulty, faultyState);
        } catch (const RuntimeError& error) {
            raised = error;
        }
        ASSERT_TRUE(raised.has_value());
        EXPECT_EQ(raised->kind(), ErrorKind::CallStatus);
        EXPECT_EQ(raised->report().number, kFailure);
        // The player is told which call of which control failed.
        const std::u16string& message = raised->report().message;
        // Control and kind names come as narrow ASCII views; each char is widened into a char16_t
        // string so it can be searched for in the UTF-16 message.
        for (const std::string_view ascii : {controlName(fault.control), controlKindName(fault.controlKind)}) {
            EXPECT_NE(message.find(std::u16string(ascii.begin(), ascii.end())), std::u16string::npos) << ascii;
        }
        EXPECT_NE(message.find(methodWording(fault.method)), std::u16string::npos);
        // The cast turns the unsigned call count into the iterator's signed difference type.
        EXPECT_EQ(
            faulty.callLog(),
            std::vector<std::string>(fullLog.begin(), fullLog.begin() + static_cast<std::ptrdiff_t>(fault.failingCall)))
            << "nothing runs after the failed call";
        EXPECT_EQ(faulty.liveReferences(), 0);
    }
}

// Step 43 with call 2 failing is the first fault above: call 1, which hides pic1, has run, and
// call 2, the Visible write to pic2, is the one that fails.
TEST_F(ErrorModel, WritesBeforeTheFailureStayMade)
{
    state.msgNo = 43;
    runtime.injectStatus(2, kFailure);
    EXPECT_THROW(clickMessage(), RuntimeError);
    EXPECT_FALSE(runtime.state(pic1).visible) << "the write before the failure stays";
    EXPECT_FALSE(runtime.state(pic2).visible) << "the failed write changes nothing";
    EXPECT_EQ(runtime.caption(lblMsg), "ミラコルテへようこそ。▼");
    EXPECT_EQ(state.msgNo, 43) << "the closing increment did not run";
}

TEST_F(ErrorModel, APositiveStatusIsAWarningAndGoesOn)
{
    // A positive status is injected into each of the fourteen calls in turn; every run must still
    // finish, reach step 40 and log all 14 calls, so a warning neither throws nor cuts the step
    // short.
    for (std::size_t call = 1; call <= 14; ++call) {
        MemoryRuntime warned;
        GameState warnedState{103, 5, 5, 0};
        warned.injectStatus(call, 1);
        // A queued random value fixes the throw's roll, so every run follows the same path.
        warned.queueRandom(0.005F);
        EXPECT_NO_THROW(handClick(warned, warnedState, Hand::Gu)) << "call " << call;
        EXPECT_EQ(warnedState.msgNo, 40);
        EXPECT_EQ(warned.callLog().size(), 14U);
    }
}

TEST(CheckedArithmetic, SixteenBitStepsOverflowAtTheEdgesOfTheRange)
{
    constexpr std::int16_t kMax = std::numeric_limits<std::int16_t>::max();
    constexpr std::int16_t kMin = std::numeric_limits<std::int16_t>::min();
    struct Case {
        const char* name;
        std::function<std::int16_t()> step;
        std::optional<std::int16_t> result; // nothing: overflow
    };
    // Each pair sits on either side of an int16 edge: the last result that fits, then one step
    // past it. For example, 10 x 3276 = 32760 fits, but 10 x 3277 = 32770 exceeds 32767.
    const std::array cases = {
        Case{"32766 + 1", [] { return checkedAdd(kMax - 1, 1); }, kMax},
        Case{"32767 + 1", [] { return checkedAdd(kMax, 1); }, std::nullopt},
        Case{"-32767 - 1", [] { return checkedSubtract(kMin + 1, 1); }, kMin},
        Case{"-32768 - 1", [] { return checkedSubtract(kMin, 1); }, std::nullopt},
        Case{"10 x 3276", [] { return checkedMultiply(10, 3276); }, 32760},
        Case{"10 x 3277", [] { return checkedMultiply(10, 3277); }, std::nullopt},
        Case{"10 x -3276", [] { return checkedMultiply(10, -3276); }, -32760},
        Case{"10 x -3277", [] { return checkedMultiply(10, -3277); }, std::nullopt},
    };
    for (const Case& c : cases) {
        if (c.result) {
            EXPECT_EQ(c.step(), *c.result) << c.name;
        } else {
            EXPECT_THROW(c.step(), RuntimeError) << c.name;
        }
    }
}

TEST(CheckedArithmetic, ConversionRoundsDownAndRejectsWhatDoesNotFit)
{
    struct Case {
        double value;
        std::optional<std::int16_t> result;
    };
    // The conversion floors rather than truncates, so -0.5 gives -1. 32767.9 floors to 32767 and
    // fits, while -32768.5 floors to -32769, one below the range. NaN and infinity have no integer
    // value and must throw.
    const std::array cases = {
        Case{1.0, 1},
        Case{100.999, 100},
        Case{-0.5, -1},
        Case{32767.9, 32767},
        Case{32768.0, std::nullopt},
        Case{-32768.0, -32768},
        Case{-32768.5, std::nullopt},
        Case{std::nan(""), std::nullopt},
        Case{std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const Case& c : cases) {
        if (c.result) {
            EXPECT_EQ(floorToInt16(c.value), *c.result) << c.value;
        } else {
            EXPECT_THROW(floorToInt16(c.value), RuntimeError) << c.value;
        }
    }
}

// The same table on every build: where the platform keeps exception flags
// they decide, where it keeps none the values do, with the same outcome.
TEST(CheckedArithmetic, FloatingPointStepsFailOnInvalidDivisionByZeroAndOverflowOnly)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kMax = std::numeric_limits<float>::max();
    const auto multiply = [](float a, float b) { return a * b; };
    const auto divide = [](float a, float b) { return a / b; };
    const auto subtract = [](float a, float b) { return a - b; };
    struct Case {
        const char* name;
        float (*step)(float, float);
        float a;
        float b;
        bool raises;
    };
    // Invalid operations, division by zero and overflow must throw. A quiet NaN or an infinity
    // passing through, underflow and an inexact result must not. The gauge case is exact: 2535 / 5
    // x 4 = 507 x 4 = 2028.
    const std::array cases = {
        Case{"infinity x 0", multiply, kInf, 0.0F, true},
        Case{"infinity - infinity", subtract, kInf, kInf, true},
        Case{"0 / 0", divide, 0.0F, 0.0F, true},
        Case{"1 / 0", divide, 1.0F, 0.0F, true},
        Case{"max x 2", multiply, kMax, 2.0F, true},
        Case{"signalling NaN x 2", multiply, std::numeric_limits<float>::signaling_NaN(), 2.0F, true},
        Case{"quiet NaN x 2", multiply, std::numeric_limits<float>::quiet_NaN(), 2.0F, false},
        Case{"infinity x 2", multiply, kInf, 2.0F, false},
        Case{"underflow", multiply, 1.0e-30F, 1.0e-30F, false},
        Case{"1 / 3, inexact", divide, 1.0F, 3.0F, false},
        Case{"a gauge's four fifths", [](float w, float n) { return w / 5.0F * n; }, 2535.0F, 4.0F, false},
    };
    for (const Case& c : cases) {
        // checkedFloatingPoint receives the operation and its operands, not a finished result, so
        // it checks just that one operation.
        const auto step = [&] { return checkedFloatingPoint(c.step, c.a, c.b); };
        if (c.raises) {
            EXPECT_THROW(step(), RuntimeError) << c.name;
        } else {
            EXPECT_NO_THROW(step()) << c.name;
        }
    }
}

} // namespace
