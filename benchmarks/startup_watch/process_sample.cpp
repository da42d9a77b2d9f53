#include "process_sample.h"

#include <fstream>
#include <sstream>
#include <string>

namespace startup_watch {

std::optional<MemorySample> sampleMemory(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::optional<long> resident;
    std::optional<long> peak;
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string key;
        long kb = 0;
        if (!(fields >> key >> kb)) {
            continue;
        }
        if (key == "VmRSS:") {
            resident = kb;
        } else if (key == "VmHWM:") {
            peak = kb;
        }
    }
    if (!resident || !peak) {
        return std::nullopt;
    }
    return MemorySample{*resident, *peak};
}

}  // namespace startup_watch
