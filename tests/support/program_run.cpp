/*
 * ProgramRun::run builds a Runtime whose message loop just calls the test body and whose fatal
 * reporter throws. It then turns a thrown FatalReported into the returned text, and returns
 * nothing when the run ends normally.
 */
#include "support/program_run.h"

#include <utility>

#include "runtime/application.h"
#include "runtime/services.h"
#include "support/throwing_reporter.h"

namespace test_support {
namespace {

class BodyLoop final : public rt::MessageLoop {
  public:
    explicit BodyLoop(std::function<void()> body) : body_(std::move(body)) {}
    // run calls the body once and returns, which ends the "loop". quit has nothing to stop.
    void run() override { body_(); }
    void quit() override {}

  private:
    std::function<void()> body_;
};

}  // namespace

std::optional<std::string> ProgramRun::run(const rt::Program& program,
                                           std::function<void(rt::Runtime&)> body) {
    // The loop has to exist before the Runtime, but the body needs the Runtime. The pointer is
    // filled in after construction and before run() reaches the loop.
    rt::Runtime* running = nullptr;
    BodyLoop loop([&] { body(*running); });
    ThrowingReporter reporter;
    rt::Services services{time_, shutdown_, reporter, loop, rt::readEmbeddedTemplate};
    rt::Runtime runtime(program, services);
    running = &runtime;
    // ThrowingReporter unwinds out of runtime.run() with FatalReported. Any other exception passes
    // on to the test.
    try {
        runtime.run();
    } catch (const FatalReported& fatal) {
        return fatal.text;
    }
    return std::nullopt;
}

}  // namespace test_support
