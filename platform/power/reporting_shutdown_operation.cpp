#include "power/reporting_shutdown_operation.h"

namespace power {

bool ReportingShutdownOperation::shutDown(std::int32_t mode, bool force) {
    const bool result = inner_ && inner_->shutDown(mode, force);
    try {
        if (reporter_) {
            reporter_(mode, force, result);
        }
    } catch (...) {
        // A failing report must not turn into an exception for the caller; the answer stands.
    }
    return result;
}

}  // namespace power
