// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "logic/message_button.h"

#include "logic/dialogue_script.h"
#include "logic/dialogue_steps.h"
#include "logic/hand_round.h"
#include "runtime/checked_arithmetic.h"
#include "runtime/control_ref.h"

#include <array>
#include <variant>

namespace {

using enum Control;

// The call hides the hand pictures of the last throw in this order.
constexpr std::array kHandPictureHideOrder = {picGuteki, picPateki, picTyoteki, picGu, picTyo, picPa};

// A life bar shows the lives as fifths of the gauge, in single precision.
constexpr auto kLivesPerGauge = static_cast<float>(kFullLives);

struct LifeBar {
    Control array;
    std::int16_t index;
    std::int16_t GameState::*lives;
};

// Sized in this order at the end of every click: the opponent's, the player's.
constexpr std::array<LifeBar, 2> kLifeBars = {{
    {tLifeArray, 1, &GameState::tLifeCount},
    {pLifeArray, 0, &GameState::pLifeCount},
}};

void gameOverCheck(GameState& state)
{
    if (state.pLifeCount == 0) {
        state.msgNo = step::kGameOver;
        state.pLifeCount = kFullLives;
        state.tLifeCount = kFullLives;
    }
}

void playRoundCall(const FormRef& form)
{
    form.control(lblMsg).setCaption(kCallLine);
    for (Control picture : kHandPictureHideOrder) {
        form.control(picture).setVisible(false);
    }
    form.control(comMsg).setEnabled(false);
    for (const HandButton& button : kHandButtons) {
        form.control(button.array).item(button.index).setEnabled(true);
    }
}

// Calls the overload of Fs that takes the visited alternative.
template <typename... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
// Spelled out: clang 14 deduces no template arguments for an aggregate.
template <typename... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

void apply(const FormRef& form, GameState& state, const Action& action)
{
    std::visit(Overloaded{
                   [&](const Line& line) { form.control(lblMsg).setCaption(line.text); },
                   [&](const SetVisible& set) { form.control(set.control).setVisible(set.visible); },
                   [&](const RoundCall&) { playRoundCall(form); },
                   [&](const SetVariable& set) { state.*set.variable = set.value; },
               },
               action);
}

void playStep(const FormRef& form, GameState& state, std::int16_t step)
{
    for (const ScriptRow& row : dialogueScript()) {
        if (row.step == step) {
            apply(form, state, row.action);
        }
    }
}

float fifthsOfGauge(float gaugeWidth, std::int16_t lives)
{
    return checkedFloatingPoint([](float width, float count) { return width / kLivesPerGauge * count; }, gaugeWidth,
                                static_cast<float>(lives));
}

void sizeLifeBars(const FormRef& form, const GameState& state)
{
    for (const LifeBar& bar : kLifeBars) {
        form.control(bar.array).item(bar.index).setWidth(fifthsOfGauge(form.control(Shape1).width(), state.*bar.lives));
    }
}

} // namespace

void comMsg_Click(FormsRuntime& runtime, GameState& state)
{
    const FormRef form(runtime);
    gameOverCheck(state);
    playStep(form, state, state.msgNo);
    state.msgNo = checkedAdd(state.msgNo, 1);
    sizeLifeBars(form, state);
}
