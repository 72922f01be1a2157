// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Start-up to the first painted frame, and peak memory, of the game beside a
// bare Qt window of the same size, and the first start click of a fresh
// game process: interleaved runs, spaced apart, on the offscreen platform and
// under an Xvfb server that this program starts.
#include "spread.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Each round runs both programs once, so each program gets 41 start-up samples on each platform.
constexpr int kStartRuns = 41;
constexpr int kClickRuns = 21;
// An X server is still tearing down the last client's connection for a while
// after it leaves; a run started at once would pay for that.
constexpr std::chrono::milliseconds kSpacing{150};
// startXvfb waits for this socket file to appear before setting DISPLAY to this number.
constexpr const char* kXvfbDisplay = ":97";
constexpr const char* kXvfbSocket = "/tmp/.X11-unix/X97";

// name labels the printed rows and error messages; path is executed with no arguments.
struct Program {
    const char* name;
    const char* path;
};

constexpr std::array kStartPrograms = {
    Program{"game", GAME_FIRST_FRAME},
    Program{"bare window", MINIMAL_WINDOW},
};
constexpr Program kFirstClick{"first start click", FIRST_CLICK};

// The child prints its monotonic clock at the first frame. Start-up is that reading minus
// startedNanoseconds, both taken from CLOCK_MONOTONIC.
struct Run {
    long long startedNanoseconds;
    std::string output;
    double peakMebibytes;
};

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// Runs the program to its end and keeps what it printed.
Run runOnce(const Program& program, const char* platform)
{
    // The pause comes before every run, the first included, so no run starts right after an X
    // client has left.
    std::this_thread::sleep_for(kSpacing);
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        throw std::runtime_error("pipe failed");
    }
    // Timed after the pipe exists and before the fork, so fork and exec count towards start-up.
    Run run{monotonicNanoseconds(), {}, 0.0};
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        setenv("QT_QPA_PLATFORM", platform, 1);
        execl(program.path, program.path, static_cast<char*>(nullptr));
        // If exec fails, status 127 makes the parent throw below.
        _exit(127);
    }
    // The parent closes its write end so that read sees end-of-file once the child's output
    // closes.
    close(pipeEnds[1]);
    std::array<char, 64> buffer{};
    for (ssize_t got = 0; (got = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;) {
        run.output.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    // wait4 reaps the child and returns its resource use. ru_maxrss is in KiB on Linux, so
    // dividing by 1024 gives MiB.
    wait4(child, &status, 0, &usage);
    // A run that fails, is killed or prints nothing throws, and main then ends the whole
    // benchmark.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || run.output.empty()) {
        throw std::runtime_error(std::string(program.name) + " failed under " + platform);
    }
    run.peakMebibytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return run;
}

void printSpread(const char* what, const char* unit, const Spread& s)
{
    std::printf("  %-34s n %3zu   min %7.2f   median %7.2f   max %7.2f %s\n", what, s.n, s.min, s.median, s.max, unit);
}

void measureStartUp(const char* platform)
{
    std::array<std::vector<double>, kStartPrograms.size()> times;
    std::array<std::vector<double>, kStartPrograms.size()> memory;
    for (int run = 0; run < kStartRuns; ++run) {
        // Each program goes first in every other round.
        for (std::size_t i = 0; i < kStartPrograms.size(); ++i) {
            // Rotates the order: in round 0 the game runs first, in round 1 the bare window runs
            // first, and so on.
            const std::size_t p = (i + static_cast<std::size_t>(run)) % kStartPrograms.size();
            const Run done = runOnce(kStartPrograms.at(p), platform);
            // The output is read as nanoseconds. A reading of 1 005 000 000 against a start of 1
            // 000 000 000 gives 5 ms.
            times.at(p).push_back(static_cast<double>(std::stoll(done.output) - done.startedNanoseconds) / 1e6);
            memory.at(p).push_back(done.peakMebibytes);
        }
    }
    std::printf("platform %s: start-up to the first frame, interleaved runs %lld ms apart\n", platform,
                static_cast<long long>(kSpacing.count()));
    std::array<Spread, kStartPrograms.size()> time;
    std::array<Spread, kStartPrograms.size()> peak;
    for (std::size_t p = 0; p < kStartPrograms.size(); ++p) {
        time.at(p) = spreadOf(times.at(p));
        peak.at(p) = spreadOf(memory.at(p));
        printSpread((std::string(kStartPrograms.at(p).name) + ", start-up").c_str(), "ms", time.at(p));
        printSpread((std::string(kStartPrograms.at(p).name) + ", peak RSS").c_str(), "MiB", peak.at(p));
    }
    // Index 0 is the game and index 1 is the bare window, as in kStartPrograms.
    std::printf("  ratio of medians, game / bare window: start-up %.2f (target 1.3 offscreen, 1.2 Xvfb), "
                "peak RSS %.2f (target 1.2)\n",
                time[0].median / time[1].median, peak[0].median / peak[1].median);
}

void measureFirstClick(const char* platform)
{
    std::vector<double> clicks;
    for (int run = 0; run < kClickRuns; ++run) {
        // first_click prints microseconds, so dividing by 1000 gives ms.
        clicks.push_back(std::stod(runOnce(kFirstClick, platform).output) / 1000.0);
    }
    const Spread s = spreadOf(clicks);
    printSpread("first start click, fresh process", "ms", s);
    std::printf("  target: every click under 4 ms at the 99th percentile; slowest here %.2f ms\n", s.max);
}

void measure(const char* platform)
{
    measureStartUp(platform);
    measureFirstClick(platform);
}

pid_t startXvfb()
{
    const pid_t server = fork();
    if (server == 0) {
        // Listens only on a local socket, with one 1280x1024 screen at 24-bit depth.
        execlp("Xvfb", "Xvfb", kXvfbDisplay, "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    struct stat socketState {};
    // Waits at most 100 tries of 50 ms, about 5 s, and then goes on either way.
    for (int tries = 0; tries < 100 && stat(kXvfbSocket, &socketState) != 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Set in this process's environment, so every later child inherits the display.
    setenv("DISPLAY", kXvfbDisplay, 1);
    return server;
}

void stopXvfb(pid_t server)
{
    // SIGTERM, then waitpid reaps the server so that it leaves no zombie.
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

} // namespace

int main()
{
    try {
        // Offscreen needs no server, so it runs before Xvfb starts.
        measure("offscreen");
        const pid_t server = startXvfb();
        try {
            measure("xcb");
        } catch (...) {
            stopXvfb(server);
            throw;
        }
        stopXvfb(server);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
