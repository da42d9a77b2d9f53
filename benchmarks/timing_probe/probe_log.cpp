/*
 * Reads the monotonic and real-time clocks together and prints each observation as one line,
 * flushed at once.
 */
#include "probe_log.h"

#include <ctime>

namespace probe {
namespace {

std::int64_t read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    // Seconds are scaled to nanoseconds in 64 bits, so 3 s and 250 ns give 3000000250.
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

Stamp now() {
    return Stamp{read(CLOCK_MONOTONIC), read(CLOCK_REALTIME)};
}

void ProbeLog::write(const char* kind, Stamp stamp, const std::string& details) {
    std::fprintf(out_, "%s %lld %lld%s%s\n", kind, static_cast<long long>(stamp.monotonicNs),
                 static_cast<long long>(stamp.realtimeNs), details.empty() ? "" : " ",
                 details.c_str());
    std::fflush(out_);
}

}  // namespace probe
