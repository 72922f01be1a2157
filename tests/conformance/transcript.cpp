// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/conformance/transcript.h"

#include "ui/window_description.h"

#include <array>
#include <sstream>
#include <utility>

namespace {

std::string joined(const std::vector<std::string>& words, const char* between)
{
    // {"a", "b"} joined with " " gives "a b"; a list with no text gives "-".
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : between) + word;
    }
    return text.empty() ? "-" : text;
}

// A corner of the window that no control covers at the title.
constexpr PlayerReach::Point kBareCorner = {8 * kTwipsPerPixel, 8 * kTwipsPerPixel};

// clang-format off
constexpr std::array<std::pair<const char*, Key>, 6> kKeys = {{
    {"Tab", Key::Tab}, {"BackTab", Key::BackTab}, {"Space", Key::Space}, {"Return", Key::Return},
    {"Escape", Key::Escape}, {"Other", Key::Other},
}};
// clang-format on

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> all;
    std::istringstream in(text);
    // getline leaves out the line breaks, and a final newline adds no empty line, so a transcript
    // ending in "\n" is not counted one line longer.
    for (std::string line; std::getline(in, line);) {
        all.push_back(line);
    }
    return all;
}

} // namespace

std::string transcriptBlock(const std::string& heading, const Look& look)
{
    std::string block = heading + '\n';
    if (look.ended) {
        // An ended game prints only its heading and this line, with none of the other fields.
        return block + "ended: yes\n";
    }
    block += "shown: " + joined(look.shown, " ") + '\n';
    // An empty line prints as "-", the same as the empty lists.
    block += "line: " + (look.line.empty() ? std::string("-") : look.line) + '\n';
    block += "buttons: " + joined(look.buttons, " ") + '\n';
    block += "gauges: " + joined(look.gauges, ", ") + '\n';
    block += "focus: " + look.focus + '\n';
    block += "box: " + look.box + '\n';
    block += "said: " + joined(look.said, " | ") + '\n';
    return block;
}

std::string actionHeading(const Play& play, std::size_t number, const PlayerAction& action,
                          std::optional<PlayerReach::Point> pixels)
{
    // For example "== p #2 key Tab held", then " @x,y" for a pointer action.
    std::string heading = "== " + play.name + " #" + std::to_string(number) + ' ' + action.verb;
    if (!action.target.empty()) {
        heading += ' ' + action.target;
    }
    if (action.held) {
        heading += " held";
    }
    if (pixels) {
        heading += " @" + std::to_string(pixels->x) + ',' + std::to_string(pixels->y);
    }
    // A play's first heading carries its dice, so a runtime can replay the
    // play from its transcript alone.
    if (number == 0 && !play.rolls.empty()) {
        std::ostringstream rolls;
        for (const float roll : play.rolls) {
            // tellp is 0 only before the first roll is written, so rolls 0.5 and 0.25 give " rolls
            // 0.5,0.25".
            rolls << (rolls.tellp() > 0 ? "," : "") << roll;
        }
        heading += " rolls " + rolls.str();
    }
    return heading;
}

std::optional<Control> controlNamed(const std::string& name)
{
    // A linear search by exact name; an unknown name gives nullopt.
    for (const ControlRow& row : controlSet()) {
        if (row.name == name) {
            return row.control;
        }
    }
    return std::nullopt;
}

Key keyNamed(const std::string& name)
{
    // Names match exactly and are case-sensitive; any other name is Other.
    for (const auto& [keyName, key] : kKeys) {
        if (name == keyName) {
            return key;
        }
    }
    return Key::Other;
}

std::optional<PlayerReach::Point> actionPoint(const PlayerReach& reach, const PlayerAction& action)
{
    if (action.verb != "hover" && action.verb != "click") {
        return std::nullopt;
    }
    const std::optional<Control> control = controlNamed(action.target);
    // An unknown target goes to the bare corner too, the same as Form1.
    return !control || *control == Control::Form1 ? kBareCorner : reach.centreOf(*control);
}

std::vector<std::string> transcriptDifferences(const std::string& expected, const std::string& actual)
{
    const std::vector<std::string> want = lines(expected);
    const std::vector<std::string> got = lines(actual);
    std::vector<std::string> differences;
    std::string heading;
    // The shorter transcript is padded with "(nothing)", so missing or extra lines show up as
    // differences.
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        const std::string wanted = i < want.size() ? want[i] : "(nothing)";
        const std::string found = i < got.size() ? got[i] : "(nothing)";
        if (wanted.starts_with("== ")) {
            // The heading is taken from the expected side only, so each difference is named by the
            // action that was expected there.
            heading = wanted;
        }
        if (wanted != found) {
            differences.push_back(heading + ": expected \"" + wanted + "\", got \"" + found + '"');
            // A mismatch on a heading line means the two transcripts no longer line up, so
            // comparing stops at that first one.
            if (wanted.starts_with("== ") || found.starts_with("== ")) {
                break; // out of step: what follows would only repeat it
            }
        }
    }
    return differences;
}
