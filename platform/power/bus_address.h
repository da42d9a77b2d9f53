// Where a D-Bus address leads a client that connects to it, read the way libdbus reads it, so that
// the bus can be knocked at on the very socket the real connection will use.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace power {

struct UnixSocketName {
    std::string name;       // a file path, or a name in Linux's abstract namespace
    bool abstract = false;  // unix:abstract= rather than unix:path=
    bool operator==(const UnixSocketName&) const = default;
};

// One element per entry of the ';'-separated list, in order, as libdbus tries them: the Unix
// socket a client connects to for that entry, or std::nullopt when the entry leads anywhere else
// (another transport, an address only a server can use, or one libdbus would not accept).
std::vector<std::optional<UnixSocketName>> unixSocketsOf(std::string_view address);

// The address libdbus connects to for the system bus: DBUS_SYSTEM_BUS_ADDRESS when it is set,
// else libdbus's built-in default.
std::string systemBusAddress();

}  // namespace power
