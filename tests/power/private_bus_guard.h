// The logind tests really ask for shut-downs, so they may only ever reach a private system bus.
#pragma once

#include <string>

namespace power_test {

// Empty when DBUS_SYSTEM_BUS_ADDRESS names a bus these tests may use; otherwise the reason not.
std::string whyTheSystemBusIsNotPrivate();

}  // namespace power_test
