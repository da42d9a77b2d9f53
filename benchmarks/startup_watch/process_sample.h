// What the kernel says about a process's memory: resident set now and its high-water mark.
#pragma once

#include <sys/types.h>

#include <optional>

namespace startup_watch {

struct MemorySample {
    long residentKb;  // VmRSS
    long peakKb;      // VmHWM
};

std::optional<MemorySample> sampleMemory(pid_t pid);

}  // namespace startup_watch
