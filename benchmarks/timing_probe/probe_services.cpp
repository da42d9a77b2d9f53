/*
 * Backs the probe's services with Qt's event loop, a stderr line and exit status 255 for a fatal
 * error, and a shut-down that only reports.
 */
#include "probe_services.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "text/gbk.h"

namespace probe {

void QtMessageLoop::run() {
    QApplication::exec();
}
void QtMessageLoop::quit() {
    QCoreApplication::exit(0);
}

void StderrReporter::reportAndExit(const std::string& boxTextGbk) {
    std::fprintf(stderr, "fatal: %s\n", gbk::toUtf8(boxTextGbk).c_str());
    // Flushes every open stream first, because _Exit does not.
    std::fflush(nullptr);
    std::_Exit(255);
}

void ObservedShutdown::request(std::int32_t mode, bool force, Answer answer) {
    if (observer_) {
        observer_(mode, force);
    }
    if (answer) {
        answer(power::isActionMode(mode));
    }
}

}  // namespace probe
