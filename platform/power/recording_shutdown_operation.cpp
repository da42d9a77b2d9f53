#include "power/recording_shutdown_operation.h"

namespace power {

bool RecordingShutdownOperation::shutDown(std::int32_t mode, bool force) {
    try {
        calls_.push_back({mode, force});
        if (observer_) {
            observer_(mode, force);
        }
        return isActionMode(mode) && result_;
    } catch (...) {
        // The operation promises never to throw, whatever the observer does.
        return false;
    }
}

}  // namespace power
