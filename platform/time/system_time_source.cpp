#include "time/system_time_source.h"

#include <QTimer>

#include <algorithm>
#include <ctime>

namespace timing {
namespace {

// Qt's precise timers schedule each expiry from the previous one, not from the moment the
// handler finished, so a 1000 ms timer does not drift against the wall clock.
class QtPeriodicTimer final : public PeriodicTimer {
  public:
    explicit QtPeriodicTimer(std::function<void()> onTick) {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, std::move(onTick));
    }
    void start(int periodMs) override { timer_.start(periodMs); }
    void stop() override { timer_.stop(); }

  private:
    QTimer timer_;
};

}  // namespace

DateTime SystemTimeSource::localNow() {
    // localtime_r keeps the zone it first loaded. tzset() loads it again once it has changed
    // (with TZ unset, glibc sees /etc/localtime replaced), so the clock follows a change of the
    // system's zone within a tick instead of at the next start.
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        return DateTime{};  // midnight of no day: the clock then shows 00:00:00
    }
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
}

std::unique_ptr<PeriodicTimer> SystemTimeSource::createTimer(std::function<void()> onTick) {
    return std::make_unique<QtPeriodicTimer>(std::move(onTick));
}

}  // namespace timing
