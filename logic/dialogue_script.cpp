// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "logic/dialogue_script.h"

#include "app/checked_arithmetic.h"
#include "app/control_ref.h"
#include "logic/dialogue_steps.h"
#include "logic/hand_round.h"

#include <array>

namespace {

using enum Control;

constexpr std::int16_t kGameOverStep = 1000;

// The call hides the hand pictures of the last throw in this order.
constexpr std::array kHandPictureHideOrder = {picGuteki, picPateki, picTyoteki, picGu, picTyo, picPa};

// A life bar is this many fifths of the gauge.
constexpr float kLivesPerGauge = 5.0F;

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
        state.msgNo = kGameOverStep;
        state.pLifeCount = kFullLives;
        state.tLifeCount = kFullLives;
    }
}

void playRoundCall(const Window& window)
{
    window.control(lblMsg).setCaption(kCallLine);
    for (Control picture : kHandPictureHideOrder) {
        window.control(picture).setVisible(false);
    }
    window.control(comMsg).setEnabled(false);
    for (const HandButton& button : kHandButtons) {
        window.control(button.array).item(button.index).setEnabled(true);
    }
}

void apply(const Window& window, GameState& state, const Action& action)
{
    switch (action.kind) {
    case ActionKind::Line:
        window.control(action.control).setCaption(action.text);
        break;
    case ActionKind::Show:
        window.control(action.control).setVisible(true);
        break;
    case ActionKind::Hide:
        window.control(action.control).setVisible(false);
        break;
    case ActionKind::RoundCall:
        playRoundCall(window);
        break;
    case ActionKind::SetMsgNo:
        state.msgNo = action.value;
        break;
    case ActionKind::SetPLifeCount:
        state.pLifeCount = action.value;
        break;
    case ActionKind::SetTLifeCount:
        state.tLifeCount = action.value;
        break;
    }
}

void playStep(const Window& window, GameState& state, std::int16_t step)
{
    for (const ScriptRow& row : dialogueScript()) {
        if (row.step == step) {
            apply(window, state, row.action);
        }
    }
}

float fifthsOfGauge(float gaugeWidth, std::int16_t lives)
{
    // Kept in memory so the flag test cannot be scheduled before the arithmetic.
    const volatile float width = gaugeWidth / kLivesPerGauge * static_cast<float>(lives);
    checkFloatingPointFlags();
    return width;
}

void sizeLifeBars(const Window& window, const GameState& state)
{
    for (const LifeBar& bar : kLifeBars) {
        window.control(bar.array).item(bar.index).setWidth(
            fifthsOfGauge(window.control(Shape1).width(), state.*bar.lives));
    }
}

} // namespace

void comMsg_Click(FormsRuntime& runtime, GameState& state)
{
    const Window window(runtime);
    gameOverCheck(state);
    playStep(window, state, state.msgNo);
    state.msgNo = checkedAdd(state.msgNo, 1);
    sizeLifeBars(window, state);
}
