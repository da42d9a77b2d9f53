// The scenario runner: reads commands one a line and drives the real program's window on
// virtual time, printing one line per result.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "runtime/runtime.h"
#include "runtime/services.h"
#include "support/virtual_time_source.h"

namespace ui_script {

class ScriptRunner {
  public:
    ScriptRunner(std::istream& in, std::ostream& out);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Runs the whole script; returns the runner's exit status (non-zero after any error).
    int run();

  private:
    class Loop;
    class Reporter;
    class Shutdown;

    // Reads and runs commands until the input ends or the program's window is gone.
    void runCommands();
    void execute(const std::string& line);
    void executeBeforeStart(const std::string& command, const std::string& rest);
    void executeInProgram(const std::string& command, const std::string& rest);
    void start();
    void error(const std::string& message);
    void print(const std::string& line);

    std::istream& in_;
    std::ostream& out_;
    timing::VirtualTimeSource time_;
    std::unique_ptr<Loop> loop_;
    std::unique_ptr<Reporter> reporter_;
    std::unique_ptr<Shutdown> shutdown_;
    std::optional<std::string> templateFile_;
    rt::Runtime* runtime_ = nullptr;
    bool started_ = false;
    bool inputEnded_ = false;
    bool windowGone_ = false;
    bool errors_ = false;
};

}  // namespace ui_script
