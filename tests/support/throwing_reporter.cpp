/*
 * Converts the GBK box text to UTF-8 and throws it as FatalReported instead of ending the process.
 */
#include "support/throwing_reporter.h"

#include "text/gbk.h"

namespace test_support {

void ThrowingReporter::reportAndExit(const std::string& boxTextGbk) {
    throw FatalReported{gbk::toUtf8(boxTextGbk)};
}

}  // namespace test_support
