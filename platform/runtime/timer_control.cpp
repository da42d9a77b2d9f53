// The timer control: a period in milliseconds and a periodic event, on the one time source.
#include "runtime/timer_control.h"

#include <algorithm>

namespace rt {
namespace {

class TimerControl final : public Control {
  public:
    TimerControl(const ControlTemplate& data, ControlContext& context)
        : Control(data),
          timer_(context.time.createTimer([raise = context.raise] { raise(Timer::Tick, 0, 0); })) {
        // A period stored in the template starts the timer as it is created.
        setPeriod(data.period);
    }

  protected:
    Value getOwn(int) const override { return period_; }
    void setOwn(int, const Value& value) override { setPeriod(std::get<std::int32_t>(value)); }

  private:
    // A negative period counts as 0, 0 stops, a new positive period starts afresh with the first
    // tick one whole period later, and the period the timer already has changes nothing.
    void setPeriod(std::int32_t period) {
        period = std::max(period, 0);
        if (period == period_) {
            return;
        }
        period_ = period;
        if (period_ == 0) {
            timer_->stop();
        } else {
            timer_->start(period_);
        }
    }

    std::unique_ptr<timing::PeriodicTimer> timer_;
    std::int32_t period_ = 0;
};

}  // namespace

std::unique_ptr<Control> createTimerControl(const ControlTemplate& data, ControlContext& context) {
    return std::make_unique<TimerControl>(data, context);
}

}  // namespace rt
