// A shut-down operation that asks the system for nothing and remembers what it was asked.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "power/shutdown_operation.h"

namespace power {

class RecordingShutdownOperation final : public ShutdownOperation {
  public:
    struct Call {
        std::int32_t mode;
        bool force;
        bool operator==(const Call&) const = default;
    };
    using Observer = std::function<void(std::int32_t mode, bool force)>;

    // `result` is what every request of an action mode is answered.
    explicit RecordingShutdownOperation(bool result = true) : result_(result) {}

    // Records the request and tells the observer, whatever the mode, so that a caller passing
    // a bad mode shows up in the record; then answers at once, on the caller's thread: false
    // for a mode outside 1..5 or when the observer throws.
    void request(std::int32_t mode, bool force, Answer answer) override;

    const std::vector<Call>& calls() const { return calls_; }
    void setResult(bool result) { result_ = result; }
    void setObserver(Observer observer) { observer_ = std::move(observer); }

  private:
    bool result_;
    Observer observer_;
    std::vector<Call> calls_;
};

}  // namespace power
