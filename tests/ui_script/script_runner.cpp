/*
 * Runs a scripted session against the real program on virtual time. runCommands reads a line and
 * executes it. It then prints any shut-down answers, processes Qt events and delivers deferred
 * deletes, so each command's effects settle before the next line. Before `start`, commands choose
 * the template source and the shut-down operation; `start` builds a Runtime whose message loop is
 * Loop, which re-enters runCommands, so the rest of the script is read inside runtime.run(). After
 * start, commands reach controls through the runtime's Inspector and send real input events;
 * `clock` works in both phases.
 */
#include "script_runner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "app/handlers.h"
#include "input_events.h"
#include "power/shutdown_operation.h"
#include "runtime/application.h"
#include "runtime/control.h"
#include "runtime/inspector.h"
#include "runtime/window_template.h"
#include "script_output.h"
#include "support/recording_shutdown_operation.h"
#include "support/reporting_shutdown_operation.h"
#include "text/gbk.h"

namespace ui_script {

// The program's message loop is the rest of the script.
class ScriptRunner::Loop final : public rt::MessageLoop {
  public:
    explicit Loop(ScriptRunner& runner) : runner_(runner) {}
    // Re-enters the command loop, so the lines read here act on the running program.
    void run() override { runner_.runCommands(); }
    // Setting windowGone_ stops runCommands at its next check, and no line after the current one
    // is read.
    void quit() override { runner_.windowGone_ = true; }

  private:
    ScriptRunner& runner_;
};

// Prints the error box's text instead of showing it, and ends as the program would.
class ScriptRunner::Reporter final : public rt::FatalErrorReporter {
  public:
    explicit Reporter(ScriptRunner& runner) : runner_(runner) {}
    [[noreturn]] void reportAndExit(const std::string& boxTextGbk) override {
        runner_.print("fatal " + quoted(gbk::toUtf8(boxTextGbk)));
        runner_.print("exit 255");
        runner_.out_.flush();
        // _Exit skips destructors and exit handlers, which is why the output is flushed first; the
        // status is the runner's own (1 after any error), not the 255 printed above.
        std::_Exit(runner_.errors_ ? 1 : 0);
    }

  private:
    ScriptRunner& runner_;
};

// Prints each request. By default nothing is asked of the system; with `logind on` the login
// manager on whatever bus DBUS_SYSTEM_BUS_ADDRESS names is asked, and its answer printed. That
// answer comes on another thread: the runner waits for it after the command that made the
// request, so the output keeps its order.
class ScriptRunner::Shutdown final : public power::ShutdownOperation {
  public:
    // By default the recording operation answers; report() is called back for each answer and
    // counts it against pending_.
    explicit Shutdown(ScriptRunner& runner)
        : runner_(runner),
          reporting_(
              std::make_unique<power::RecordingShutdownOperation>(),
              [this](std::int32_t mode, bool force, bool taken) { report(mode, force, taken); }) {}
    void useSystem() {
        system_ = true;
        // Reached only through `logind on` before start; system_ also makes report append the
        // answer to each line.
        reporting_.replaceInner(power::makeSystemShutdownOperation());
    }
    void request(std::int32_t mode, bool force, Answer answer) override {
        {
            const std::lock_guard lock(mutex_);
            // The lock is released before the request is passed on, because an answer given at
            // once calls report on this thread, and report takes the same mutex.
            ++pending_;
        }
        reporting_.request(mode, force, std::move(answer));
    }
    // Prints the answers that came from other threads, after waiting for those still due.
    void printAnswers() {
        std::unique_lock lock(mutex_);
        // With nothing pending this returns at once; it gives false only if answers are still due
        // after 15 seconds.
        const bool allAnswered =
            answered_.wait_for(lock, kLongestAnswer, [this] { return pending_ == 0; });
        // The queued lines are taken under the lock but printed after it is released, so printing
        // does not hold up other threads' answers.
        std::vector<std::string> lines = std::exchange(lines_, {});
        lock.unlock();
        for (const std::string& line : lines) {
            runner_.print(line);
        }
        if (!allAnswered) {
            runner_.error("a shut-down request got no answer");
        }
    }

  private:
    // Well beyond the operation's own limit for one request.
    static constexpr std::chrono::seconds kLongestAnswer{15};

    void report(std::int32_t mode, bool force, bool taken) {
        std::string line = "shutdown " + std::to_string(mode) + (force ? " true" : " false");
        if (system_) {
            line += taken ? " -> true" : " -> false";
        }
        const std::lock_guard lock(mutex_);
        --pending_;
        // An answer on the runner's own thread came from within the command, so it is printed in
        // order at once; answers from other threads wait in lines_ for printAnswers.
        if (std::this_thread::get_id() == runnerThread_) {
            runner_.print(line);  // answered at once: printed where it happened
        } else {
            lines_.push_back(std::move(line));
            answered_.notify_all();
        }
    }

    ScriptRunner& runner_;
    bool system_ = false;
    // Captured at construction, which happens on the runner's thread.
    const std::thread::id runnerThread_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::condition_variable answered_;
    int pending_ = 0;
    std::vector<std::string> lines_;
    // Last, so that it goes first: its worker may still answer while it is destroyed.
    power::ReportingShutdownOperation reporting_;
};

namespace {

QWidget* mainWindow(rt::Inspector& inspector) {
    const auto windows = inspector.loadedWindows();
    // The first loaded window is taken as the main one; nullptr when none is loaded.
    return windows.empty() ? nullptr : inspector.windowWidget(windows.front());
}

// The longest wait: the longest timer period, some 24.8 days of virtual time, which passes in
// seconds; far longer waits would run the timers for hours.
constexpr long long kLongestWait = 2147483647;

std::string hexByte(unsigned char byte) {
    static const char kDigits[] = "0123456789ABCDEF";
    // The high and low nibbles index the digit table: 0x1B gives 1 and 11, so "0x1B".
    return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
}

bool parseClock(const std::string& text, int& hour, int& minute, int& second) {
    // The hour takes one or two digits and the minute and second exactly two, so "7:05:00" matches
    // but "07:5:00" does not.
    static const std::regex kClock(R"((\d{1,2}):(\d{2}):(\d{2}))");
    std::smatch match;
    if (!std::regex_match(text, match, kClock)) {
        return false;
    }
    hour = std::stoi(match[1]);
    minute = std::stoi(match[2]);
    second = std::stoi(match[3]);
    // The pattern alone allows values such as "24:00:00", which the range check refuses.
    return hour < 24 && minute < 60 && second < 60;
}

}  // namespace

ScriptRunner::ScriptRunner(std::istream& in, std::ostream& out)
    : in_(in),
      out_(out),
      loop_(std::make_unique<Loop>(*this)),
      reporter_(std::make_unique<Reporter>(*this)),
      shutdown_(std::make_unique<Shutdown>(*this)) {
    // The virtual clock reads noon until a clock command changes it.
    time_.setLocalTime(12, 0, 0);
}

ScriptRunner::~ScriptRunner() = default;

int ScriptRunner::run() {
    runCommands();
    return errors_ ? 1 : 0;
}

void ScriptRunner::print(const std::string& line) {
    out_ << line << '\n' << std::flush;
}

void ScriptRunner::error(const std::string& message) {
    errors_ = true;
    print("error: " + message);
}

void ScriptRunner::runCommands() {
    std::string line;
    // windowGone_ is tested before getline, so no line is consumed once the program has ended.
    while (!windowGone_ && std::getline(in_, line)) {
        // A trailing CR from a CRLF script would otherwise become part of the last word.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Blank lines and lines whose first non-blank character is # are skipped, and none of the
        // after-command steps run for them.
        if (line.find_first_not_of(" \t") == std::string::npos ||
            line[line.find_first_not_of(" \t")] == '#') {
            continue;
        }
        execute(line);
        // Answers are printed before events are processed, so a shutdown line follows the command
        // that caused it.
        shutdown_->printAnswers();
        QApplication::processEvents();
        // Objects released with deleteLater are deleted here, before the next command looks for
        // controls.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Set only when the input ran out rather than the window going; start then leaves out the exit
    // line.
    if (!windowGone_) {
        inputEnded_ = true;
    }
}

void ScriptRunner::execute(const std::string& line) {
    // The command is the text up to the first space and rest is all that follows, inner spaces
    // kept; a command given alone gets an empty rest.
    const std::size_t space = line.find(' ');
    const std::string command = line.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);

    // Handled before the phase check, so the clock can be set both before and after start.
    if (command == "clock") {
        int hour = 0, minute = 0, second = 0;
        if (!parseClock(rest, hour, minute, second)) {
            error("clock wants HH:MM:SS, not \"" + rest + "\"");
            return;
        }
        time_.setLocalTime(hour, minute, second);
        return;
    }
    if (!started_) {
        executeBeforeStart(command, rest);
    } else {
        executeInProgram(command, rest);
    }
}

void ScriptRunner::executeBeforeStart(const std::string& command, const std::string& rest) {
    if (command == "template") {
        templateFile_ = rest;
    } else if (command == "logind") {
        if (rest != "on") {
            error("logind wants \"on\"");
            return;
        }
        shutdown_->useSystem();
    } else if (command == "start") {
        start();
    } else {
        error("unknown command before start: " + command);
    }
}

void ScriptRunner::start() {
    started_ = true;
    std::function<std::optional<std::string>()> readTemplate = rt::readEmbeddedTemplate;
    if (templateFile_) {
        // The file name is copied into the reader, which then does not depend on templateFile_.
        readTemplate = [file = *templateFile_]() -> std::optional<std::string> {
            std::ifstream stream(file, std::ios::binary);
            if (!stream) {
                return std::nullopt;
            }
            // One byte beyond the largest template is enough to refuse it: a file that never
            // ends (/dev/zero) is not read to its end.
            std::string bytes(rt::kMaxTemplateBytes + 1, '\0');
            stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            // gcount is the number of bytes actually read, so a short file comes back at its exact
            // size.
            bytes.resize(static_cast<std::size_t>(stream.gcount()));
            return bytes;
        };
    }
    rt::Services services{time_, *shutdown_, *reporter_, *loop_, readTemplate};
    rt::Runtime runtime(shutdown_timer::program(), services);
    // runtime_ points at a local that lives only while run() is on the stack; executeInProgram is
    // reached only from the loop running inside it.
    runtime_ = &runtime;
    const int status = runtime.run();
    runtime_ = nullptr;
    // When the input ran out first, no exit line is printed.
    if (!inputEnded_) {
        print("exit " + std::to_string(status));
    }
    // The program has ended: the rest of the script is not read.
    windowGone_ = true;
}

void ScriptRunner::executeInProgram(const std::string& command, const std::string& rest) {
    rt::Inspector& inspector = runtime_->inspector();
    QWidget* const window = mainWindow(inspector);
    if (window == nullptr) {
        error("no window is loaded");
        return;
    }
    const auto widgetNamed = [&](const std::string& name) -> QWidget* {
        rt::Control* control = inspector.control(name);
        if (control == nullptr) {
            error("no control named " + name);
            return nullptr;
        }
        if (control->widget() == nullptr) {
            error(name + " has nothing to click");
            return nullptr;
        }
        // A hidden control, or one of a window never shown, has no place on the screen.
        if (!control->widget()->isVisible()) {
            error(name + " is not visible");
            return nullptr;
        }
        return control->widget();
    };

    if (command == "press" || command == "release" || command == "click" || command == "dblclick") {
        const MouseAction action = command == "press"     ? MouseAction::Press
                                   : command == "release" ? MouseAction::Release
                                   : command == "click"   ? MouseAction::Click
                                                          : MouseAction::DoubleClick;
        if (QWidget* target = widgetNamed(rest)) {
            mouse(target, action);
        }
    } else if (command == "titlebar") {
        // front() is safe to call here because a non-null window means at least one window is
        // loaded.
        const std::uint32_t shown = inspector.loadedWindows().front();
        QAbstractButton* button = nullptr;
        if (rest == "close") {
            button = inspector.titleBarButton(shown, rt::TitleBarButton::Close);
        } else if (rest == "minimise") {
            button = inspector.titleBarButton(shown, rt::TitleBarButton::Minimise);
        }
        if (button == nullptr) {
            error("no title bar button " + rest);
            return;
        }
        if (!button->isVisible()) {
            error("title bar button " + rest + " is not visible");
            return;
        }
        mouse(button, MouseAction::Click);
    } else if (command == "type") {
        // Keys are typed by their character; a control character has none (`key` names keys).
        const auto control = std::find_if(rest.begin(), rest.end(), [](char c) {
            // The cast makes bytes of UTF-8 sequences count as 0x80 and above rather than as
            // negative, so only bytes below 0x20 and DEL are refused.
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        });
        if (control != rest.end()) {
            error("type wants printable text; control character " +
                  hexByte(static_cast<unsigned char>(*control)) + " is not typed");
            return;
        }
        // fromStdString decodes UTF-8; characters beyond ASCII have no key to click, so each is
        // sent as an input-method commit.
        for (const QChar character : QString::fromStdString(rest)) {
            if (character.unicode() < 0x80) {
                typeCharacter(window, character);
            } else {
                commitText(window, QString(character));
            }
        }
    } else if (command == "commit") {
        commitText(window, QString::fromStdString(rest));
    } else if (command == "paste") {
        QApplication::clipboard()->setText(QString::fromStdString(rest));
        // The result is not checked because "Ctrl+V" is in pressKey's table.
        pressKey(window, QStringLiteral("Ctrl+V"));
    } else if (command == "key") {
        if (!pressKey(window, QString::fromStdString(rest))) {
            error("unknown key " + rest);
        }
    } else if (command == "wait") {
        char* end = nullptr;
        // errno is cleared so that an ERANGE seen below comes from this strtoll call.
        errno = 0;
        const long long ms = std::strtoll(rest.c_str(), &end, 10);
        // Empty text or trailing characters are refused; strtoll skips leading blanks, so " 5"
        // passes, and "-5" passes here but fails the range check.
        if (rest.empty() || *end != '\0') {
            error("wait wants milliseconds, not \"" + rest + "\"");
            return;
        }
        // The limit is inclusive: 2147483647 is accepted, 2147483648 is refused.
        if (errno == ERANGE || ms < 0 || ms > kLongestWait) {
            error("wait takes 0 to " + std::to_string(kLongestWait) + " milliseconds, not " + rest);
            return;
        }
        time_.advance(ms);
    } else if (command == "get" || command == "set") {
        // NAME INDEX, and for set the VALUE as get prints it: a write by the program itself.
        std::istringstream words(rest);
        std::string name;
        int index = -1;
        // The index must read as an int, so "Text1 x" is refused.
        if (!(words >> name >> index)) {
            error(command + " wants NAME INDEX" + (command == "set" ? " VALUE" : ""));
            return;
        }
        rt::Control* control = inspector.control(name);
        if (control == nullptr) {
            error("no control named " + name);
            return;
        }
        const std::optional<rt::ValueType> type = rt::propertyType(control->kind(), index);
        if (!type) {
            error(name + " has no property " + std::to_string(index));
            return;
        }
        if (command == "get") {
            print(name + " " + std::to_string(index) + " = " + formatValue(control->get(index)));
            return;
        }
        std::string value;
        // The value is the rest of the line after the index, blanks skipped, so a text may hold
        // spaces: set Label1 3 "a b".
        std::getline(words >> std::ws, value);
        const std::optional<rt::Value> parsed = parseValue(*type, value);
        if (!parsed) {
            error("not a value of that property: " + value);
            return;
        }
        control->set(index, *parsed);
    } else if (command == "focus") {
        const std::string name = inspector.controlNameOf(QApplication::focusWidget());
        // An empty name, as for a widget that is no control or no focus at all, is printed as
        // none.
        print("focus = " + (name.empty() ? std::string("none") : name));
    } else if (command == "screenshot") {
        // The window is rendered into a pixmap and saved as PNG, whatever extension the path has.
        if (!window->grab().save(QString::fromStdString(rest), "PNG")) {
            error("cannot save " + rest);
        }
    } else {
        error("unknown command: " + command);
    }
}

}  // namespace ui_script
