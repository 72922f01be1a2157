// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Where this process's resident memory lies now, by what is mapped: each
// library and the program by its file (the pages of code and data touched),
// the heap, the other anonymous mappings (pictures of their own, thread
// stacks) and the stack, largest first, from /proc/self/smaps.
inline void printResidentMemory(std::size_t rows)
{
    std::ifstream smaps("/proc/self/smaps");
    std::map<std::string, long> kibibytes;
    std::string line;
    std::string mapping;
    while (std::getline(smaps, line)) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first == "Rss:") {
            long size = 0;
            fields >> size;
            kibibytes[mapping] += size;
        } else if (first.find('-') != std::string::npos && first.back() != ':') {
            // "start-end perms offset device inode [name]"
            std::string skipped;
            fields >> skipped >> skipped >> skipped >> skipped;
            mapping.clear();
            std::getline(fields >> std::ws, mapping);
            mapping = mapping.empty() ? "[anonymous]" : mapping;
        }
    }
    std::vector<std::pair<long, std::string>> largest;
    long total = 0;
    for (const auto& [name, size] : kibibytes) {
        largest.emplace_back(size, name);
        total += size;
    }
    std::sort(largest.rbegin(), largest.rend());
    std::printf("resident now: %.1f MiB; largest mappings:\n", static_cast<double>(total) / 1024.0);
    for (std::size_t i = 0; i < std::min(rows, largest.size()); ++i) {
        std::printf("  %6.2f MiB  %s\n", static_cast<double>(largest[i].first) / 1024.0, largest[i].second.c_str());
    }
}
