#include "support/reporting_shutdown_operation.h"

namespace power {

void ReportingShutdownOperation::request(std::int32_t mode, bool force, Answer answer) {
    // The answer may come after the reporter has been swapped or this object is gone: it
    // carries its own copy.
    Answer reportThenAnswer = [reporter = reporter_, mode, force,
                               answer = std::move(answer)](bool taken) {
        try {
            if (reporter) {
                reporter(mode, force, taken);
            }
        } catch (...) {
            // A failing report must not turn into an exception for the caller; the answer stands.
        }
        if (answer) {
            answer(taken);
        }
    };
    if (inner_) {
        inner_->request(mode, force, std::move(reportThenAnswer));
    } else {
        reportThenAnswer(false);
    }
}

}  // namespace power
