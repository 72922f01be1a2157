// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/named_case.h"
#include "tests/support/pointer.h"
#include "tests/support/window_driver.h"
#include "ui/accessible_texts.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

namespace {

using enum Control;

// What reaches assistive technology while a test runs: the value changes of
// every object, and what each shown notification says as it is shown.
struct Heard {
    std::map<const QObject*, std::vector<int>> valueChanges;
    std::vector<QString> notifications;
};

Heard* listening = nullptr;

void hear(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::ValueChanged) {
        const auto* change = static_cast<QAccessibleValueChangeEvent*>(event);
        listening->valueChanges[event->object()].push_back(change->value().toInt());
    }
    QAccessibleInterface* source = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && source != nullptr && source->role() == QAccessible::Notification) {
        listening->notifications.push_back(source->text(QAccessible::Name));
    }
}

// Stands in for the platform's bridge to assistive technology. Qt hands
// events on only while that bridge is active, so these tests run where Qt
// has joined an accessibility bus.
class Listener {
public:
    Listener() : previous_(QAccessible::installUpdateHandler(hear)) { listening = &heard; }
    ~Listener()
    {
        QAccessible::installUpdateHandler(previous_);
        listening = nullptr;
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    static constexpr const char* kWhere = "no accessibility bus: run under tests/qt/widgets/on_accessibility_bus.sh";

    static bool bridgeActive()
    {
        return QTest::qWaitFor([] { return QAccessible::isActive(); });
    }

    Heard heard;

private:
    QAccessible::UpdateHandler previous_;
};

QString spokenName(Control control)
{
    return QString::fromStdU16String(std::u16string(accessibleText(control)->name));
}

int reading(const WindowDriver& window, Control gauge)
{
    return QAccessible::queryAccessibleInterface(window.widget(gauge))->valueInterface()->currentValue().toInt();
}

// One click as a player makes it: on the hand while hands are offered.
void clickNext(WindowDriver& window)
{
    clickPointer(window.widget(window.widget(gu0)->isEnabled() ? gu0 : comMsg));
}

const std::vector<Control> kGauges = {pLife0, tLife1};
const std::vector<Control> kHands = {picGu, picTyo, picPa, picGuteki, picTyoteki, picPateki};

struct GameCase : NamedCase {
    float random;
    Control losingSide;
};

const std::vector<GameCase> kGames = {
    {"WonMatch", 0.0F, tLife1},
    {"LostGame", 0.99F, pLife0},
};

class HeardChanges : public ::testing::TestWithParam<GameCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Listener::bridgeActive()) << Listener::kWhere;
        window.script().setRandom(GetParam().random);
        window.startGame();
    }

    WindowDriver window;
    Listener listener;
};

// Each life lost reaches the reader as one value change of the losing side's
// gauge carrying the lives it shows; the other gauge stays silent.
TEST_P(HeardChanges, EachLifeLostIsOneValueChangeOfItsGauge)
{
    const Control losing = GetParam().losingSide;
    std::vector<int> readings;
    for (int clicks = 0; window.isShown(Frame1) && clicks < kMostClicks; ++clicks) {
        const int before = reading(window, losing);
        clickNext(window);
        if (reading(window, losing) != before) {
            readings.push_back(reading(window, losing));
        }
    }
    // Five lives lost, the gauge falling by one for each down to the game's
    // end, then full again for the next game.
    const std::vector<int> falls = {4, 3, 2, 1};
    ASSERT_GE(readings.size(), falls.size());
    EXPECT_TRUE(std::equal(falls.begin(), falls.end(), readings.begin()));
    EXPECT_EQ(readings.back(), 5);
    EXPECT_EQ(listener.heard.valueChanges[window.widget(losing)], readings);
    const Control keeping = losing == pLife0 ? tLife1 : pLife0;
    EXPECT_TRUE(listener.heard.valueChanges[window.widget(keeping)].empty());
}

// Each click that brings a new line is answered by one notification that
// says the line, the hands that came up and the gauges that moved; the click
// that leaves the game for the title says nothing.
TEST_P(HeardChanges, EachAnswerIsSaidOnceWithAllThatChanged)
{
    for (int clicks = 0; window.isShown(Frame1) && clicks < kMostClicks; ++clicks) {
        std::vector<Control> hidden;
        std::copy_if(kHands.begin(), kHands.end(), std::back_inserter(hidden),
                     [&](Control hand) { return !window.isShown(hand); });
        std::vector<int> gaugesBefore;
        for (const Control gauge : kGauges) {
            gaugesBefore.push_back(reading(window, gauge));
        }
        const std::size_t said = listener.heard.notifications.size();

        clickNext(window);
        if (!window.isShown(Frame1)) {
            EXPECT_EQ(listener.heard.notifications.size(), said) << "back at the title";
            break;
        }
        ASSERT_EQ(listener.heard.notifications.size(), said + 1) << "click " << clicks;
        const QString& saying = listener.heard.notifications.back();
        EXPECT_TRUE(saying.contains(window.currentLine())) << saying.toStdString();
        for (const Control hand : hidden) {
            EXPECT_EQ(saying.contains(spokenName(hand)), window.isShown(hand)) << saying.toStdString();
        }
        for (std::size_t i = 0; i < kGauges.size(); ++i) {
            const QString life =
                QStringLiteral("%1 %2 / 5").arg(spokenName(kGauges[i])).arg(reading(window, kGauges[i]));
            EXPECT_EQ(saying.contains(life), reading(window, kGauges[i]) != gaugesBefore[i]) << saying.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Games, HeardChanges, ::testing::ValuesIn(kGames), kCaseName);

TEST(HeardStart, TheFirstLineIsSaidWithTheStage)
{
    ASSERT_TRUE(Listener::bridgeActive()) << Listener::kWhere;
    WindowDriver window;
    const Listener listener;
    window.startGame();
    ASSERT_EQ(listener.heard.notifications.size(), 1U);
    EXPECT_EQ(listener.heard.notifications.front(), window.currentLine() + u' ' + spokenName(pic1));
}

} // namespace
