// startup-watch: starts a program under the X server of $DISPLAY and prints, on one line, how
// long after its start its window (of the given size) was mapped and first drawn, and its
// memory a fixed time after the start. Then ends the program.
//
//   startup-watch WIDTH HEIGHT SAMPLE_MS -- PROGRAM [ARGUMENTS...]
//
// The start is the moment just before the program is spawned; every later moment is taken on
// the same monotonic clock, as the X server's notice of it arrives.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

#include "process_sample.h"
#include "window_watch.h"

extern char** environ;

namespace {

constexpr std::int64_t kNsPerMs = 1'000'000;
constexpr std::int64_t kFrameTimeoutNs = 20'000 * kNsPerMs;

double toMs(std::int64_t ns) {
    return static_cast<double>(ns) / kNsPerMs;
}

// Asks the program to end, and makes sure it has.
void endProgram(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int usage() {
    std::fprintf(stderr, "usage: startup-watch WIDTH HEIGHT SAMPLE_MS -- PROGRAM [ARGUMENTS...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6 || std::strcmp(argv[4], "--") != 0) {
        return usage();
    }
    const auto width = static_cast<std::uint16_t>(std::atoi(argv[1]));
    const auto height = static_cast<std::uint16_t>(std::atoi(argv[2]));
    const std::int64_t sampleNs = std::atoll(argv[3]) * kNsPerMs;

    try {
        startup_watch::WindowWatch watch(width, height);

        const std::int64_t startNs = startup_watch::monotonicNs();
        pid_t pid = 0;
        if (posix_spawnp(&pid, argv[5], nullptr, nullptr, &argv[5], environ) != 0) {
            std::fprintf(stderr, "startup-watch: cannot start %s\n", argv[5]);
            return 1;
        }
        const bool drawn = watch.waitForFirstFrame(startNs + kFrameTimeoutNs);
        if (!drawn) {
            std::fprintf(stderr, "startup-watch: no %dx%d window was drawn within %lld ms\n", width,
                         height, static_cast<long long>(kFrameTimeoutNs / kNsPerMs));
            endProgram(pid);
            return 1;
        }

        const std::int64_t waitNs = startNs + sampleNs - startup_watch::monotonicNs();
        if (waitNs > 0) {
            std::this_thread::sleep_for(std::chrono::nanoseconds(waitNs));
        }
        const auto memory = startup_watch::sampleMemory(pid);
        endProgram(pid);
        if (!memory) {
            std::fprintf(stderr, "startup-watch: the program ended before its memory was read\n");
            return 1;
        }
        std::printf(
            "mapped_ms=%.3f first_frame_ms=%.3f rss_kb=%ld hwm_kb=%ld private_dirty_kb=%ld "
            "damage_reports=%d\n",
            toMs(*watch.mappedAtNs() - startNs), toMs(*watch.firstFrameAtNs() - startNs),
            memory->residentKb, memory->peakKb, memory->privateDirtyKb, watch.damageReports());
        return 0;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "startup-watch: %s\n", error.what());
        return 1;
    }
}
