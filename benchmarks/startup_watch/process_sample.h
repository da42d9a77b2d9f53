// What the kernel says about a process's memory: resident set now, its high-water mark, and
// the pages that the process alone has written.
#pragma once

#include <sys/types.h>

#include <optional>

namespace startup_watch {

struct MemorySample {
    long residentKb;      // VmRSS
    long peakKb;          // VmHWM
    long privateDirtyKb;  // Private_Dirty over all mappings (/proc/PID/smaps_rollup)
};

std::optional<MemorySample> sampleMemory(pid_t pid);

}  // namespace startup_watch
