/*
 * Reads a process's current and peak resident memory from /proc/PID/status and its private dirty
 * total from smaps_rollup, giving nothing when any value is missing.
 */
#include "process_sample.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace startup_watch {
namespace {

// The "Key: value kB" lines of a /proc file whose key is asked for.
std::map<std::string, long> readKbFields(const std::string& path,
                                         std::initializer_list<const char*> keys) {
    std::map<std::string, long> found;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string key;
        long kb = 0;
        // Lines whose second field is not a number, such as the name or state lines, are skipped.
        if (!(fields >> key >> kb)) {
            continue;
        }
        for (const char* wanted : keys) {
            if (key == wanted) {
                found[key] = kb;
            }
        }
    }
    return found;
}

}  // namespace

std::optional<MemorySample> sampleMemory(pid_t pid) {
    const std::string proc = "/proc/" + std::to_string(pid);
    const auto status = readKbFields(proc + "/status", {"VmRSS:", "VmHWM:"});
    const auto rollup = readKbFields(proc + "/smaps_rollup", {"Private_Dirty:"});
    // Both files must yield every key; a process that has ended leaves its files unopenable, so
    // the maps stay empty and no sample is given.
    if (status.size() != 2 || rollup.size() != 1) {
        return std::nullopt;
    }
    return MemorySample{status.at("VmRSS:"), status.at("VmHWM:"), rollup.at("Private_Dirty:")};
}

}  // namespace startup_watch
