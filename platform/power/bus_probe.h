// A knock at a D-Bus bus with a time limit, made before Qt DBus connects to it. Qt DBus lets
// libdbus authenticate and say Hello without any time limit, so a bus daemon that has stopped
// (but whose socket still takes connections) would keep the window waiting for good. The knock
// goes to the socket libdbus will connect to and waits for the daemon's first answer no longer
// than the deadline.
#pragma once

#include <string_view>

#include <QDeadlineTimer>

namespace power {

enum class ProbeResult {
    Answered,      // the bus daemon answered the start of the authentication
    NoAnswer,      // the socket took the connection, or kept it waiting, but nobody answered
    Inconclusive,  // nothing to knock at, or the socket refused or closed: connecting will tell
};

// Tries the entries of the D-Bus `address` in order, as libdbus does, and knocks at the first
// Unix socket that takes the connection. An entry that is not a Unix socket ends the probe
// inconclusively, as libdbus may well connect there instead.
ProbeResult probeBus(std::string_view address, const QDeadlineTimer& deadline);

}  // namespace power
