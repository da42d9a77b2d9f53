#include "private_bus_guard.h"

#include <cstdlib>
#include <string_view>

namespace power_test {

std::string whyTheSystemBusIsNotPrivate() {
    const char* address = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
    if (address == nullptr || *address == '\0') {
        // Unset, D-Bus would fall back to the machine's own system bus.
        return "DBUS_SYSTEM_BUS_ADDRESS is not set; set it to a bus that does not exist (CTest "
               "does)";
    }
    if (std::string_view(address).find("/run/dbus/system_bus_socket") != std::string_view::npos) {
        return std::string("DBUS_SYSTEM_BUS_ADDRESS names the machine's own system bus: ") +
               address;
    }
    return {};
}

}  // namespace power_test
