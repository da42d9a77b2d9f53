#include "support/recording_shutdown_operation.h"

namespace power {

void RecordingShutdownOperation::request(std::int32_t mode, bool force, Answer answer) {
    bool taken = false;
    try {
        calls_.push_back({mode, force});
        if (observer_) {
            observer_(mode, force);
        }
        taken = isActionMode(mode) && result_;
    } catch (...) {
        // The operation promises never to throw, whatever the observer does.
    }
    if (answer) {
        answer(taken);
    }
}

}  // namespace power
