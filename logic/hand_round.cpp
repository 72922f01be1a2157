// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "logic/hand_round.h"

#include "logic/dialogue_steps.h"
#include "runtime/checked_arithmetic.h"
#include "runtime/control_ref.h"
#include "ui/enum_indexed.h"

#include <algorithm>
#include <cstddef>

namespace {

using enum Control;
using enum Outcome;

struct OutcomeRange {
    Outcome outcome;
    std::int16_t lastRoll; // ranges are closed and follow on from each other
    Control opponentPicture;
};

// One hand of the throw: the opponent does not choose, the roll draws the
// outcome with fixed odds for the played hand and the picture follows.
struct HandRow {
    Hand hand;
    std::array<Control, 2> playersOtherHands; // hidden first, in this order
    Control playerPicture;
    std::array<OutcomeRange, 3> outcomes; // tested in this order
};

// clang-format off
constexpr std::array kHands = {
//          hand         hide first        show    win                     draw                    loss
    HandRow{Hand::Gu,    {picTyo, picPa},  picGu,  {{{Win, 30, picTyoteki}, {Draw, 66, picGuteki},  {Loss, 100, picPateki}}}},
    HandRow{Hand::Choki, {picPa,  picGu},  picTyo, {{{Win, 25, picPateki},  {Draw, 75, picTyoteki}, {Loss, 100, picGuteki}}}},
    HandRow{Hand::Pa,    {picGu,  picTyo}, picPa,  {{{Win, 40, picGuteki},  {Draw, 60, picPateki},  {Loss, 100, picTyoteki}}}},
};
// clang-format on

static_assert(indexedByEnum(kHands, &HandRow::hand), "the table is indexed by the hand");

// The opponent's pictures are hidden in this order, leaving out the one shown.
constexpr std::array kOpponentHideOrder = {picPateki, picTyoteki, picGuteki};

// The roll's constants are single precision; the arithmetic is double, so
// 1 + 100 * r is exact for every float r.
constexpr float kRollScale = 100.0F;
constexpr float kRollBase = 1.0F;

const HandRow& handRow(Hand hand)
{
    return kHands.at(static_cast<std::size_t>(hand));
}

const OutcomeRange& rangeOfRoll(const HandRow& row, std::int16_t roll)
{
    const auto* found = std::find_if(row.outcomes.begin(), row.outcomes.end(),
                                     [roll](const OutcomeRange& range) { return roll <= range.lastRoll; });
    return found != row.outcomes.end() ? *found : row.outcomes.back();
}

std::int16_t rollFrom(float r)
{
    return floorToInt16(checkedFloatingPoint(
        [](float value) {
            return static_cast<double>(value) * static_cast<double>(kRollScale) + static_cast<double>(kRollBase);
        },
        r));
}

void showPlayersHand(const FormRef& form, const HandRow& row)
{
    for (Control picture : row.playersOtherHands) {
        form.control(picture).setVisible(false);
    }
    form.control(row.playerPicture).setVisible(true);
}

void showOpponentsHand(const FormRef& form, Control shown)
{
    for (Control picture : kOpponentHideOrder) {
        if (picture != shown) {
            form.control(picture).setVisible(false);
        }
    }
    form.control(shown).setVisible(true);
}

void lockTheThrow(const FormRef& form)
{
    for (const HandButton& button : kHandButtons) {
        form.control(button.array).item(button.index).setEnabled(false);
    }
    form.control(comMsg).setEnabled(true);
}

void recordWin(GameState& state)
{
    state.tLifeCount = checkedSubtract(state.tLifeCount, 1);
    state.msgNo = checkedMultiply(step::kPerLifeLeft, state.tLifeCount);
}

void recordDraw(GameState& state)
{
    state.msgNo = step::kDraw;
}

void recordLoss(GameState& state)
{
    state.msgNo = step::kLoss;
    state.pLifeCount = checkedSubtract(state.pLifeCount, 1);
}

// The change of GameState that each result makes.
struct OutcomeRecord {
    Outcome outcome;
    void (*record)(GameState&);
};

constexpr std::array kRecords = {
    OutcomeRecord{Win, recordWin},
    OutcomeRecord{Draw, recordDraw},
    OutcomeRecord{Loss, recordLoss},
};

static_assert(indexedByEnum(kRecords, &OutcomeRecord::outcome), "the table is indexed by the outcome");

} // namespace

Outcome outcomeOfRoll(Hand hand, std::int16_t roll)
{
    return rangeOfRoll(handRow(hand), roll).outcome;
}

void handClick(FormsRuntime& runtime, GameState& state, Hand hand)
{
    const FormRef form(runtime);
    const HandRow& row = handRow(hand);
    form.control(lblMsg).setCaption(kShout);
    runtime.reseedFromClock();
    state.handRoll = rollFrom(runtime.nextRandom());
    showPlayersHand(form, row);
    const OutcomeRange& range = rangeOfRoll(row, state.handRoll);
    showOpponentsHand(form, range.opponentPicture);
    lockTheThrow(form);
    kRecords.at(static_cast<std::size_t>(range.outcome)).record(state);
}

void gu_Click(FormsRuntime& runtime, GameState& state, std::int16_t /*index*/)
{
    handClick(runtime, state, Hand::Gu);
}

void ty_Click(FormsRuntime& runtime, GameState& state, std::int16_t /*index*/)
{
    handClick(runtime, state, Hand::Choki);
}

void pa_Click(FormsRuntime& runtime, GameState& state, std::int16_t /*index*/)
{
    handClick(runtime, state, Hand::Pa);
}
