// The probe's record: one line per observation, each stamped on the monotonic clock (and, where
// the wall-clock second matters, on the real-time clock too), for benchmarks/harness to analyse.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace probe {

struct Stamp {
    std::int64_t monotonicNs;
    std::int64_t realtimeNs;
};

Stamp now();

class ProbeLog {
  public:
    explicit ProbeLog(std::FILE* out) : out_(out) {}
    // Writes "<kind> <monotonic ns> <real-time ns> <details>" and flushes, so that a probe that
    // is stopped early still leaves what it saw.
    void write(const char* kind, Stamp stamp, const std::string& details = {});

  private:
    std::FILE* out_;
};

}  // namespace probe
