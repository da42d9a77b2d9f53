/*
 * Tests RecordingShutdownOperation through request() and its callback. Every call is recorded and
 * passed to the observer, in order, whatever its mode. The configured result is answered for the
 * modes tested as actions (1, 3 and 5) and false for 0, 6, -1 and the int extremes. An observer
 * that throws does not reach the caller.
 */
#include "support/recording_shutdown_operation.h"

#include <climits>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using power::RecordingShutdownOperation;
using Call = RecordingShutdownOperation::Call;

// The recording operation answers at once, before request() returns.
std::optional<bool> ask(RecordingShutdownOperation& operation, std::int32_t mode, bool force) {
    // Stays empty unless the callback runs before request() returns, so expecting a value also
    // checks that the answer came at once.
    std::optional<bool> answer;
    operation.request(mode, force, [&answer](bool taken) { answer = taken; });
    return answer;
}

TEST(RecordingShutdownOperation, RecordsEveryCallInOrderAndTellsTheObserver) {
    RecordingShutdownOperation operation;
    std::vector<Call> observed;
    operation.setObserver([&](std::int32_t mode, bool force) {
        observed.push_back({mode, force});
    });

    // The modes include 0 and 6, which never get true, to show that recording does not depend on
    // the mode.
    const std::vector<Call> asked = {{1, true}, {4, false}, {0, true}, {3, true}, {6, false}};
    for (const Call& call : asked) {
        // An empty callback is passed; recording must still happen.
        operation.request(call.mode, call.force, {});
    }
    EXPECT_EQ(operation.calls(), asked);
    EXPECT_EQ(observed, asked);
}

TEST(RecordingShutdownOperation, AnswersTheConfiguredResultForActionModesOnly) {
    struct Case {
        bool result;
        std::int32_t mode;
        bool expected;
    };
    const Case cases[] = {
        {true, 1, true},   {true, 5, true},        {false, 1, false},
        {false, 3, false}, {true, 0, false},       {true, 6, false},
        {true, -1, false}, {true, INT_MIN, false}, {true, INT_MAX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "result " << c.result << " mode " << c.mode);
        // A fresh operation for each case, built with that case's result.
        RecordingShutdownOperation operation(c.result);
        EXPECT_EQ(ask(operation, c.mode, true), c.expected);
    }
    // setResult changes the answer of an operation built with the default.
    RecordingShutdownOperation operation;
    operation.setResult(false);
    EXPECT_EQ(ask(operation, 1, true), false);
}

TEST(RecordingShutdownOperation, ThrowingObserverNeverEscapes) {
    RecordingShutdownOperation operation;
    operation.setObserver([](std::int32_t, bool) { throw std::runtime_error("observer failed"); });
    std::optional<bool> answer;
    EXPECT_NO_THROW(answer = ask(operation, 1, true));
    // The throw becomes a false answer, and the call is still recorded.
    EXPECT_EQ(answer, false);
    EXPECT_EQ(operation.calls(), (std::vector<Call>{{1, true}}));
}

}  // namespace
