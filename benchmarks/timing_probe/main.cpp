// bench-timing-probe: runs the real program (its handlers, runtime and window) on the wall
// clock for a given time, drives one-minute countdowns and a clock-time wait through real
// input, and writes what it saw to standard output, one stamped line per observation:
//   tick, timer-start, timer-stop   every timer event, by timer number
//   clock                           the clock box's text after each tick of the clock's timer
//   countdown-start, action         the start click and each shut-down request (recorded only)
//
//   bench-timing-probe SECONDS
#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <string>

#include "app/handlers.h"
#include "controls/fonts.h"
#include "countdown_driver.h"
#include "probe_log.h"
#include "probe_services.h"
#include "runtime/application.h"
#include "stamping_time_source.h"

namespace {

// Input starts once the window has been shown and the clock has ticked at least once.
constexpr int kSettleMs = 1500;

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2 || std::atoi(argv[1]) <= 0) {
        std::fprintf(stderr, "usage: bench-timing-probe SECONDS\n");
        return 2;
    }
    const int runMs = std::atoi(argv[1]) * 1000;
    // As the program has it: the runtime, not Qt, decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);
    controls::installFontSubstitutes();

    probe::ProbeLog log(stdout);
    probe::StampingTimeSource time(log);
    probe::ObservedShutdown shutdown;
    probe::QtMessageLoop loop;
    probe::StderrReporter reporter;
    rt::Services services{time, shutdown, reporter, loop, rt::readEmbeddedTemplate};
    rt::Runtime runtime(shutdown_timer::program(), services);
    probe::CountdownDriver driver(runtime, time, log);

    shutdown.setObserver([&](std::int32_t mode, bool force) {
        const probe::Stamp requestedAt = probe::now();
        log.write("action", requestedAt,
                  std::to_string(mode) + (force ? " forced" : " unforced") + " timer " +
                      std::to_string(time.ticking()));
        driver.actionRequested();
    });
    time.setAfterTick([&](int timer, probe::Stamp tickedAt) {
        if (timer == driver.clockTimer()) {
            driver.clockTicked(tickedAt);
        }
    });
    QTimer::singleShot(kSettleMs, [&] { driver.begin(); });
    QTimer::singleShot(runMs, [&] { driver.finish(); });
    return runtime.run();
}
