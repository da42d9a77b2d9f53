// Passes each request on to another shut-down operation, which can be swapped at any time, and
// reports the request together with its answer (what a test driver prints as it goes).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "power/shutdown_operation.h"

namespace power {

class ReportingShutdownOperation final : public ShutdownOperation {
  public:
    // Called when the answer comes, on whichever thread the inner operation answers.
    using Reporter = std::function<void(std::int32_t mode, bool force, bool taken)>;

    ReportingShutdownOperation(std::unique_ptr<ShutdownOperation> inner, Reporter reporter)
        : inner_(std::move(inner)), reporter_(std::move(reporter)) {}

    // Without an inner operation every request is answered false at once. A reporter that
    // throws changes nothing of the answer.
    void request(std::int32_t mode, bool force, Answer answer) override;

    void replaceInner(std::unique_ptr<ShutdownOperation> inner) { inner_ = std::move(inner); }
    ShutdownOperation* inner() const { return inner_.get(); }

  private:
    std::unique_ptr<ShutdownOperation> inner_;
    Reporter reporter_;
};

}  // namespace power
