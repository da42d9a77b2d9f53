// Measures, against whatever the private system bus holds (nothing, a login manager that never
// answers, a frozen bus), how long a request of the logind operation keeps its caller waiting
// and how long its answer takes.
// Usage: power_logind_wait_bench [MODE [ROUNDS]]   (run it through bench_logind_wait.sh)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <iostream>

#include "power/logind_shutdown_operation.h"
#include "private_bus_guard.h"

int main(int argc, char** argv) {
    if (const std::string why = power_test::whyTheSystemBusIsNotPrivate(); !why.empty()) {
        std::cerr << "power_logind_wait_bench: refusing to run: " << why << '\n';
        return 2;
    }
    const std::int32_t mode = argc > 1 ? std::atoi(argv[1]) : 1;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;

    power::LogindShutdownOperation operation;
    for (int round = 1; round <= rounds; ++round) {
        std::promise<bool> answer;
        const auto start = std::chrono::steady_clock::now();
        operation.request(mode, true, [&answer](bool taken) { answer.set_value(taken); });
        const auto returned = std::chrono::steady_clock::now();
        const bool taken = answer.get_future().get();
        const auto answered = std::chrono::steady_clock::now();
        using Ms = std::chrono::duration<double, std::milli>;
        std::printf("shutdown %d true: caller waited %.3f ms; answer %s after %.1f ms\n", mode,
                    Ms(returned - start).count(), taken ? "true" : "false",
                    Ms(answered - start).count());
    }
    return 0;
}
