// Measures how long a request of the logind operation keeps its caller waiting against whatever
// the private system bus holds: nothing, a login manager that never answers, a frozen bus.
// Usage: power_logind_wait_bench [MODE [ROUNDS]]   (run it through bench_logind_wait.sh)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <QCoreApplication>

#include "power/logind_shutdown_operation.h"
#include "private_bus_guard.h"

int main(int argc, char** argv) {
    if (const std::string why = power_test::whyTheSystemBusIsNotPrivate(); !why.empty()) {
        std::cerr << "power_logind_wait_bench: refusing to run: " << why << '\n';
        return 2;
    }
    const QCoreApplication application(argc, argv);
    const std::int32_t mode = argc > 1 ? std::atoi(argv[1]) : 1;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;

    power::LogindShutdownOperation operation;
    for (int round = 1; round <= rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const bool result = operation.shutDown(mode, true);
        const std::chrono::duration<double, std::milli> waited =
            std::chrono::steady_clock::now() - start;
        std::printf("shutdown %d true -> %s after %.1f ms\n", mode, result ? "true" : "false",
                    waited.count());
    }
    return 0;
}
