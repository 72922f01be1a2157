// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Start-up to the first painted frame, and peak memory, of the game beside a
// bare Qt window of the same size: interleaved runs, medians and ratios, on
// the offscreen platform and under an Xvfb server that this program starts.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

constexpr int kRuns = 21;
constexpr const char* kXvfbDisplay = ":97";
constexpr const char* kXvfbSocket = "/tmp/.X11-unix/X97";

struct Program {
    const char* name;
    const char* path;
};

constexpr std::array kPrograms = {
    Program{"game", GAME_FIRST_FRAME},
    Program{"bare window", MINIMAL_WINDOW},
};

struct Sample {
    double milliseconds;
    double peakMebibytes;
};

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

Sample runOnce(const Program& program, const char* platform)
{
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const long long started = monotonicNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        setenv("QT_QPA_PLATFORM", platform, 1);
        execl(program.path, program.path, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string output;
    std::array<char, 64> buffer{};
    for (ssize_t got = 0; (got = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;) {
        output.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty()) {
        throw std::runtime_error(std::string(program.name) + " did not report its first frame");
    }
    const long long painted = std::stoll(output);
    return {static_cast<double>(painted - started) / 1e6, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void measure(const char* platform)
{
    std::array<std::vector<double>, kPrograms.size()> times;
    std::array<std::vector<double>, kPrograms.size()> memory;
    for (int run = 0; run < kRuns; ++run) {
        for (std::size_t p = 0; p < kPrograms.size(); ++p) {
            const Sample sample = runOnce(kPrograms.at(p), platform);
            times.at(p).push_back(sample.milliseconds);
            memory.at(p).push_back(sample.peakMebibytes);
        }
    }
    std::printf("platform %s, %d interleaved runs each\n", platform, kRuns);
    for (std::size_t p = 0; p < kPrograms.size(); ++p) {
        std::printf("  %-12s start-up to first frame: median %7.1f ms   peak RSS: median %6.1f MiB\n",
                    kPrograms.at(p).name, median(times.at(p)), median(memory.at(p)));
    }
    std::printf("  ratio game / bare window: start-up %.2f, peak RSS %.2f\n",
                median(times[0]) / median(times[1]), median(memory[0]) / median(memory[1]));
}

pid_t startXvfb()
{
    const pid_t server = fork();
    if (server == 0) {
        execlp("Xvfb", "Xvfb", kXvfbDisplay, "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    struct stat socketState {};
    for (int tries = 0; tries < 100 && stat(kXvfbSocket, &socketState) != 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    setenv("DISPLAY", kXvfbDisplay, 1);
    return server;
}

void stopXvfb(pid_t server)
{
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

} // namespace

int main()
{
    try {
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
