// Runs the logind tests only when the system bus they would fall back to is not the machine's:
// each suite starts its own private bus (see mock_logind.h).
#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <QCoreApplication>

#include "private_bus_guard.h"

int main(int argc, char** argv) {
    // Listing the tests (what CTest does to find them) asks nothing of any bus.
    const bool listing = std::any_of(argv + 1, argv + argc, [](const char* argument) {
        return std::string_view(argument) == "--gtest_list_tests";
    });
    if (const std::string why = power_test::whyTheSystemBusIsNotPrivate();
        !why.empty() && !listing) {
        std::cerr << "power_logind_tests: refusing to run: " << why << '\n';
        return 2;
    }
    ::testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
