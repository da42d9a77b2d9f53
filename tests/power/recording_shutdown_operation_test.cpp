#include "power/recording_shutdown_operation.h"

#include <climits>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using power::RecordingShutdownOperation;
using Call = RecordingShutdownOperation::Call;

TEST(RecordingShutdownOperation, RecordsEveryCallInOrderAndTellsTheObserver) {
    RecordingShutdownOperation operation;
    std::vector<Call> observed;
    operation.setObserver([&](std::int32_t mode, bool force) {
        observed.push_back({mode, force});
    });

    const std::vector<Call> asked = {{1, true}, {4, false}, {0, true}, {3, true}, {6, false}};
    for (const Call& call : asked) {
        operation.shutDown(call.mode, call.force);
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
        RecordingShutdownOperation operation(c.result);
        EXPECT_EQ(operation.shutDown(c.mode, true), c.expected);
    }
    RecordingShutdownOperation operation;
    operation.setResult(false);
    EXPECT_FALSE(operation.shutDown(1, true));
}

TEST(RecordingShutdownOperation, ThrowingObserverNeverEscapes) {
    RecordingShutdownOperation operation;
    operation.setObserver([](std::int32_t, bool) { throw std::runtime_error("observer failed"); });
    bool answer = true;
    EXPECT_NO_THROW(answer = operation.shutDown(1, true));
    EXPECT_FALSE(answer);
    EXPECT_EQ(operation.calls(), (std::vector<Call>{{1, true}}));
}

}  // namespace
