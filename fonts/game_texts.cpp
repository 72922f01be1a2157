// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "fonts/game_texts.h"

#include "logic/dialogue_script.h"
#include "logic/hand_round.h"
#include "logic/title_screen.h"
#include "runtime/runtime_error.h"
#include "ui/window_description.h"

#include <array>

namespace {

using enum Control;

// The one button of every message box, labelled by the toolkit.
constexpr std::u16string_view kBoxButton = u"OK";

// Per laid-out control, adds the fixed caption then the start caption, skipping empty ones; when
// both exist, both are listed even if equal.
void addCaptions(std::vector<ShownText>& texts)
{
    for (const ControlLayout& layout : windowLayout()) {
        const std::u16string_view start = controlRow(layout.control).caption;
        for (const std::u16string_view caption : {layout.fixedCaption, start}) {
            if (!caption.empty()) {
                texts.push_back({layout.control, std::u16string(caption)});
            }
        }
    }
}

void addDialogue(std::vector<ShownText>& texts)
{
    for (const ScriptRow& row : dialogueScript()) {
        if (const auto* line = std::get_if<Line>(&row.action)) {
            texts.push_back({lblMsg, std::u16string(line->text)});
        }
    }
    // The call line and the shout are not Line rows of the script, so they are added here, also
    // shown in lblMsg.
    texts.push_back({lblMsg, std::u16string(kCallLine)});
    texts.push_back({lblMsg, std::u16string(kShout)});
}

// A failed call names its control and the call, so every pair is listed.
void addErrorReports(std::vector<ShownText>& texts)
{
    // The two errors built without a control come first; call-status reports use only
    // kNotSupported, so 10 controls and 6 methods would add 60.
    std::vector<RuntimeError> errors = {RuntimeError::overflow(), RuntimeError::floatingPoint()};
    for (const ControlRow& row : controlSet()) {
        for (const ControlMethod method : controlMethods()) {
            errors.push_back(RuntimeError::callStatus(kNotSupported, row.control, method));
        }
    }
    for (const RuntimeError& error : errors) {
        // No control: each report is sized as message-box text.
        texts.push_back({std::nullopt, errorReportText(error.report())});
    }
    texts.push_back({std::nullopt, errorReportText(internalErrorReport())});
}

} // namespace

// Lists captions, dialogue, the exit message, the box button and error reports in that order;
// repeated texts are kept.
std::vector<ShownText> gameTexts()
{
    std::vector<ShownText> texts;
    addCaptions(texts);
    addDialogue(texts);
    texts.push_back({std::nullopt, std::u16string(kExitMessage)});
    texts.push_back({std::nullopt, std::u16string(kBoxButton)});
    addErrorReports(texts);
    return texts;
}
