// The runtime as the program sees it: start-up operations, control properties by index,
// focus, the local time and the shut-down request. Handlers reach the window only here.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <variant>

#include "runtime/properties.h"
#include "text/texts.h"
#include "time/date_time.h"

namespace rt {

using texts::Text;

// A control of a loaded window: the window's number and the control's number.
struct ControlRef {
    std::uint32_t window;
    std::uint32_t control;
};

class Runtime;
using EventHandler = void (*)(Runtime&);
// Mouse events of edit boxes pass the pointer position.
using MouseEventHandler = void (*)(Runtime&, std::int32_t x, std::int32_t y);
using CleanupRoutine = void (*)();

// A handler that the window template can bind by name.
struct HandlerBinding {
    std::string_view name;
    std::variant<EventHandler, MouseEventHandler> handler;
};

// What the program hands the runtime: its entry and the handlers the template may name.
struct Program {
    int (*entry)(Runtime&);
    std::span<const HandlerBinding> handlers;
};

// The program's own texts are written in UTF-8 in its source; the controls take GBK.
Text programText(std::string_view utf8);

// The actions the shut-down operation can ask the system for.
enum class ActionMode : std::int32_t {
    PowerOff = 1,
    Restart = 2,
    LogOff = 3,
    Suspend = 4,
    Hibernate = 5,
};

struct Services;
class Inspector;

class Runtime {
  public:
    Runtime(const Program& program, Services& services);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Reads the window template and resolves its event bindings.
    void initialise();
    // Rounding to nearest with every floating-point exception masked, whatever state the
    // environment was left in: an overflow gives an infinity and an invalid operation a NaN.
    void initialiseFloatingPoint();
    // Adds a routine to run at a normal end, once however often it is registered.
    void registerCleanup(CleanupRoutine routine);
    // Creates the window and its controls, raises its created event and shows it.
    void loadWindow(std::uint32_t windowNumber);
    // Runs until no loaded window is left; returns at once when there is none.
    void runMessageLoop();

    Text text(ControlRef control, int index);
    std::int32_t integer(ControlRef control, int index);
    bool boolean(ControlRef control, int index);
    void setText(ControlRef control, int index, std::string_view value);
    void setInteger(ControlRef control, int index, std::int32_t value);
    void setBoolean(ControlRef control, int index, bool value);

    // Gives the keyboard focus to a control.
    void focus(ControlRef control);

    timing::DateTime localNow();

    // Asks the operating system for an action, forced when `force`, and returns at once: the
    // requests go out one after the other in the order asked, and their answers are not
    // handed back.
    void shutDown(ActionMode mode, bool force);

    // Runs the program's entry, then the clean-up routines; returns the entry's result.
    int run();

    Inspector& inspector();

  private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
