// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/conformance/play_table.h"

#include <sstream>
#include <stdexcept>

namespace {

int repeats(const std::string& word)
{
    // "x3" gives 3, and "x" or a word not starting with x gives 0; std::stoi reads the leading
    // digits ("x3b" gives 3) and throws when there are none.
    return word.size() > 1 && word.front() == 'x' ? std::stoi(word.substr(1)) : 0;
}

} // namespace

std::vector<Play> readPlays(std::istream& table)
{
    std::vector<Play> plays;
    std::string line;
    while (std::getline(table, line)) {
        // Everything from the first # on is dropped; a line with no # is kept whole.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        PlayerAction action;
        // Blank and comment-only lines have no verb and are skipped.
        if (!(words >> action.verb)) {
            continue;
        }
        if (action.verb == "play") {
            plays.push_back({});
            // The play's name is the next word; it stays empty when there is none.
            words >> plays.back().name;
            continue;
        }
        if (plays.empty()) {
            throw std::runtime_error("an action before the first play: " + line);
        }
        if (action.verb == "rolls") {
            // Rolls are read up to the first word that is not a number.
            for (float roll = 0; words >> roll;) {
                plays.back().rolls.push_back(roll);
            }
            continue;
        }
        int times = 1;
        // Every word after the verb is held, a repeat count or the target; when two words are
        // targets, the last one wins.
        for (std::string word; words >> word;) {
            if (word == "held") {
                action.held = true;
            } else if (const int count = repeats(word); count > 0) {
                times = count;
            } else {
                action.target = word;
            }
        }
        // "key Tab held x3" adds three identical held Tab actions.
        plays.back().actions.insert(plays.back().actions.end(), static_cast<std::size_t>(times), action);
    }
    return plays;
}
