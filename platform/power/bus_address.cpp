#include "power/bus_address.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace power {
namespace {

// libdbus's own default; on current systems /var/run leads to /run.
constexpr std::string_view kDefaultSystemBusAddress = "unix:path=/var/run/dbus/system_bus_socket";

// libdbus refuses longer socket names, an abstract name counted with its leading nul byte.
constexpr std::size_t kMaxSocketNameLength = 99;

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Only these bytes may stand in an address value as they are; all others come %-escaped.
bool mayStandUnescaped(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-_/.\\*").find(c) != std::string_view::npos;
}

std::optional<std::string> unescaped(std::string_view value) {
    std::string result;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (mayStandUnescaped(value[i])) {
            result.push_back(value[i]);
            continue;
        }
        if (value[i] != '%' || value.size() - i < 3) {
            return std::nullopt;
        }
        const int high = hexDigitValue(value[i + 1]);
        const int low = hexDigitValue(value[i + 2]);
        // libdbus reads values as C strings, so an escaped nul byte would cut the name short.
        if (high < 0 || low < 0 || (high == 0 && low == 0)) {
            return std::nullopt;
        }
        result.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return result;
}

// An entry is "method:key=value,key=value"; a client connects to a Unix socket for exactly one
// of path= and abstract=. Anything unusual is left for libdbus to judge.
std::optional<UnixSocketName> unixSocketOf(std::string_view entry) {
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos || entry.substr(0, colon) != "unix") {
        return std::nullopt;
    }
    std::optional<std::string> path;
    std::optional<std::string> abstractName;
    for (std::size_t pos = colon + 1; pos < entry.size();) {
        const std::size_t end = std::min(entry.find(',', pos), entry.size());
        const std::string_view pair = entry.substr(pos, end - pos);
        pos = end + 1;
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view key = pair.substr(0, equals);
        if (key == "guid") {
            continue;
        }
        std::optional<std::string>* slot =
            key == "path" ? &path : (key == "abstract" ? &abstractName : nullptr);
        if (slot == nullptr || slot->has_value()) {
            return std::nullopt;
        }
        *slot = unescaped(pair.substr(equals + 1));
        if (!slot->has_value()) {
            return std::nullopt;
        }
    }
    if (path.has_value() == abstractName.has_value()) {
        return std::nullopt;
    }
    UnixSocketName socket{path ? std::move(*path) : std::move(*abstractName),
                          abstractName.has_value()};
    const std::size_t length = socket.name.size() + (socket.abstract ? 1 : 0);
    if (socket.name.empty() || length > kMaxSocketNameLength) {
        return std::nullopt;
    }
    return socket;
}

}  // namespace

std::vector<std::optional<UnixSocketName>> unixSocketsOf(std::string_view address) {
    std::vector<std::optional<UnixSocketName>> sockets;
    for (std::size_t pos = 0; pos < address.size();) {
        const std::size_t end = std::min(address.find(';', pos), address.size());
        sockets.push_back(unixSocketOf(address.substr(pos, end - pos)));
        pos = end + 1;
    }
    return sockets;
}

std::string systemBusAddress() {
    const char* fromEnvironment = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
    return fromEnvironment != nullptr ? std::string(fromEnvironment)
                                      : std::string(kDefaultSystemBusAddress);
}

}  // namespace power
