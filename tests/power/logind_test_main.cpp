// Runs the logind tests only against a private system bus (see private_logind.py).
#include <iostream>

#include <gtest/gtest.h>
#include <QCoreApplication>

#include "private_bus_guard.h"

int main(int argc, char** argv) {
    if (const std::string why = power_test::whyTheSystemBusIsNotPrivate(); !why.empty()) {
        std::cerr << "power_logind_tests: refusing to run: " << why << '\n';
        return 2;
    }
    ::testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
