// Measures what the knock at the bus adds to every request: how long one knock at the private
// system bus takes, and what it found. Usage: power_bus_probe_bench [ROUNDS]
// (run it through bench_logind_wait.sh)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <QDeadlineTimer>

#include "power/bus_address.h"
#include "power/bus_probe.h"
#include "private_bus_guard.h"

namespace {

const char* nameOf(power::ProbeResult result) {
    switch (result) {
        case power::ProbeResult::Answered:
            return "answered";
        case power::ProbeResult::NoAnswer:
            return "no answer";
        case power::ProbeResult::Inconclusive:
            return "inconclusive";
    }
    return "?";
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::string why = power_test::whyTheSystemBusIsNotPrivate(); !why.empty()) {
        std::cerr << "power_bus_probe_bench: refusing to run: " << why << '\n';
        return 2;
    }
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    const std::string address = power::systemBusAddress();
    for (int round = 1; round <= rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const power::ProbeResult result =
            power::probeBus(address, QDeadlineTimer(std::chrono::seconds{5}));
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        std::printf("knock -> %s after %.3f ms\n", nameOf(result), took.count());
    }
    return 0;
}
