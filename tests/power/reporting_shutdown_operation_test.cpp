/*
 * Tests ReportingShutdownOperation. It forwards each request to an inner operation and passes the
 * mode, the force flag and the inner answer to a reporter. The tests cover swapping the inner with
 * replaceInner, having no inner at all, and a reporter that throws. In every case the caller gets
 * exactly the answer the inner gave, or false when there is no inner.
 */
#include "support/reporting_shutdown_operation.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "support/recording_shutdown_operation.h"

namespace {

using power::RecordingShutdownOperation;
using power::ReportingShutdownOperation;
using Report = std::tuple<std::int32_t, bool, bool>;

// The inner operations here answer at once, before request() returns.
std::optional<bool> ask(ReportingShutdownOperation& operation, std::int32_t mode, bool force) {
    std::optional<bool> answer;
    // Stays empty unless the callback runs before request() returns.
    operation.request(mode, force, [&answer](bool taken) { answer = taken; });
    return answer;
}

TEST(ReportingShutdownOperation, ReportsEachRequestWithTheInnerAnswerAcrossASwap) {
    std::vector<Report> reports;
    std::vector<std::int32_t> firstAsked;
    std::vector<std::int32_t> secondAsked;
    // Each inner operation logs the modes it saw, so the test can tell which one served each
    // request.
    auto accepting = std::make_unique<RecordingShutdownOperation>(true);
    accepting->setObserver([&](std::int32_t mode, bool) { firstAsked.push_back(mode); });
    auto refusing = std::make_unique<RecordingShutdownOperation>(false);
    refusing->setObserver([&](std::int32_t mode, bool) { secondAsked.push_back(mode); });
    ReportingShutdownOperation operation(std::move(accepting),
                                         [&](std::int32_t mode, bool force, bool result) {
                                             reports.emplace_back(mode, force, result);
                                         });

    EXPECT_EQ(ask(operation, 1, true), true);
    // An accepting inner still answers false for mode 7, and the report carries that false, not
    // the configured result.
    EXPECT_EQ(ask(operation, 7, false), false);
    // Requests after the swap go only to the new inner; the first sees no more calls.
    operation.replaceInner(std::move(refusing));
    EXPECT_EQ(ask(operation, 2, true), false);

    EXPECT_EQ(reports, (std::vector<Report>{{1, true, true}, {7, false, false}, {2, true, false}}));
    EXPECT_EQ(firstAsked, (std::vector<std::int32_t>{1, 7}));
    EXPECT_EQ(secondAsked, (std::vector<std::int32_t>{2}));
}

TEST(ReportingShutdownOperation, WithoutInnerOrWithAFailingReporterKeepsItsPromises) {
    std::vector<Report> reports;
    ReportingShutdownOperation empty(nullptr, [&](std::int32_t mode, bool force, bool result) {
        reports.emplace_back(mode, force, result);
    });
    // With a null inner the request is still answered, with false, and still reported.
    EXPECT_EQ(ask(empty, 1, true), false);
    EXPECT_EQ(reports, (std::vector<Report>{{1, true, false}}));

    ReportingShutdownOperation throwing(
        std::make_unique<RecordingShutdownOperation>(true),
        [](std::int32_t, bool, bool) { throw std::runtime_error("report failed"); });
    std::optional<bool> answer;
    // The reporter's exception is kept from the caller, and the inner's true answer still reaches
    // the callback.
    EXPECT_NO_THROW(answer = ask(throwing, 1, true));
    EXPECT_EQ(answer, true);
}

}  // namespace
