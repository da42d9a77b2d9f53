// Which Unix sockets a D-Bus address leads a client to, entry by entry, as libdbus reads it.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "power/bus_address.h"

namespace power_test {
namespace {

using power::UnixSocketName;
using power::unixSocketsOf;
using Sockets = std::vector<std::optional<UnixSocketName>>;

// UnixSocketName is built as {name, abstract}; these two helpers keep the flag readable in the
// expected values.
UnixSocketName path(std::string name) {
    return {std::move(name), false};
}
UnixSocketName abstractName(std::string name) {
    return {std::move(name), true};
}

TEST(BusAddress, UnixPathAndAbstractNameLeadToTheirSockets) {
    EXPECT_EQ(unixSocketsOf("unix:path=/run/dbus/system_bus_socket"),
              Sockets{path("/run/dbus/system_bus_socket")});
    EXPECT_EQ(unixSocketsOf("unix:abstract=/tmp/dbus-AbC123,guid=0123456789abcdef"),
              Sockets{abstractName("/tmp/dbus-AbC123")});
}

TEST(BusAddress, EscapedBytesAreDecoded) {
    // %20, %2c, %3B and %25 decode to space, comma, semicolon and percent, and the hex digits may
    // be in either case.
    EXPECT_EQ(unixSocketsOf("unix:path=/tmp/a%20b%2cc%3Bd%25"), Sockets{path("/tmp/a b,c;d%")});
}

TEST(BusAddress, EntriesKeepTheirOrderAndOnlyUnixSocketsLeadSomewhere) {
    // Five entries give five slots: the empty entry between ";;" and the tmpdir entry still take a
    // nullopt place, so each index matches its entry.
    EXPECT_EQ(unixSocketsOf("tcp:host=localhost,port=4711;unix:path=/a;;unix:tmpdir=/tmp;"
                            "unix:abstract=b"),
              (Sockets{std::nullopt, path("/a"), std::nullopt, std::nullopt, abstractName("b")}));
    // An empty address has no entries at all, which is different from one entry that leads
    // nowhere.
    EXPECT_TRUE(unixSocketsOf("").empty());
}

TEST(BusAddress, EntriesLibdbusWouldNotConnectToLeadNowhere) {
    // With this length, "/" plus 99 characters is too long for a path and 99 characters are too
    // long for an abstract name. The expectations at the end show 99 for a path and 98 for an
    // abstract name still being taken.
    const std::string longest(99, 'x');
    for (const std::string& entry :
         {std::string("unixexec:path=/bin/true"), std::string("unix:tmpdir=/tmp"),
          std::string("unix:runtime=yes"), std::string("unix:path=/a,abstract=b"),
          std::string("unix:path=/a,path=/b"), std::string("unix:"), std::string("unix:path="),
          std::string("unix:path"), std::string("unix"), std::string("unix:path=/a b"),
          std::string("unix:path=/a%2"), std::string("unix:path=/a%zz"),
          std::string("unix:path=/a%00b"), "unix:path=/" + longest, "unix:abstract=" + longest}) {
        SCOPED_TRACE(entry);
        // Each rejected entry still gives exactly one nullopt slot, not an empty vector.
        EXPECT_EQ(unixSocketsOf(entry), Sockets{std::nullopt});
    }
    // The longest names libdbus still takes.
    EXPECT_EQ(unixSocketsOf("unix:path=" + longest), Sockets{path(longest)});
    EXPECT_EQ(unixSocketsOf("unix:abstract=" + longest.substr(1)),
              Sockets{abstractName(longest.substr(1))});
}

class SystemBusAddress : public ::testing::Test {
  protected:
    // Remembers whether the variable existed at all, so TearDown can either restore it or remove
    // it and each test leaves the environment as it found it.
    void SetUp() override {
        const char* value = std::getenv(kVariable);
        saved_ = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }
    void TearDown() override {
        saved_ ? ::setenv(kVariable, saved_->c_str(), 1) : ::unsetenv(kVariable);
    }

    static constexpr const char* kVariable = "DBUS_SYSTEM_BUS_ADDRESS";
    std::optional<std::string> saved_;
};

TEST_F(SystemBusAddress, EnvironmentNamesTheBusVerbatim) {
    for (const char* address : {"unix:path=/tmp/private/system_bus_socket;tcp:host=h", ""}) {
        SCOPED_TRACE(address);
        ::setenv(kVariable, address, 1);
        // Even an empty value comes back verbatim instead of being replaced by the default.
        EXPECT_EQ(power::systemBusAddress(), address);
    }
}

TEST_F(SystemBusAddress, WithoutEnvironmentItIsLibdbusDefault) {
    ::unsetenv(kVariable);
    EXPECT_EQ(power::systemBusAddress(), "unix:path=/var/run/dbus/system_bus_socket");
}

}  // namespace
}  // namespace power_test
