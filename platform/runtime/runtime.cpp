/*
 * Runs a program against an embedded window template. initialise parses the template and checks
 * that every handler it names exists. loadWindow builds a window and its controls and fires the
 * window's opening events. The message loop then runs until the last loaded window has closed.
 * Runtime forwards every call to Impl, which also serves as the Inspector. Property access goes
 * through controlFor, which ends the process through the fatal reporter on an unknown window,
 * control or property, or a type mismatch. initialise must come before loadWindow; otherwise
 * findWindow finds nothing and loading is fatal.
 */
#include "runtime/runtime.h"

#include <QPointer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <tuple>

#include "controls/picture_prefetch.h"
#include "controls/read_picture.h"
#include "controls/skinned_window.h"
#include "runtime/control.h"
#include "runtime/fatal_error.h"
#include "runtime/floating_point.h"
#include "runtime/inspector.h"
#include "runtime/services.h"
#include "runtime/window_template.h"
#include "text/gbk.h"

namespace rt {
namespace {

// The runtime's own fatal messages, written in UTF-8; fatal() converts them to GBK for the box.
const char* const kTemplateUnreadable = "载入窗口模板数据段出错!";
const char* const kWindowLoadFailed = "载入启动窗口失败";
const char* const kWindowNotLoaded = "窗口未载入或已被销毁";
const char* const kNoSuchControl = "控件不存在";
const char* const kNoSuchProperty = "控件属性不存在";
const char* const kWrongPropertyType = "控件属性类型不符";

using AnyHandler = std::variant<EventHandler, MouseEventHandler>;
// (window number, control number or the window's own number, event number)
using EventKey = std::tuple<std::uint32_t, std::uint32_t, int>;

// widget is a QPointer, so it reads null once Qt has deleted the window. The destructor and
// destroyWindow both destroy controls before the widget.
struct LoadedWindow {
    QPointer<controls::SkinnedWindow> widget;
    std::vector<std::unique_ptr<Control>> controls;  // in creation order
};

// Relies on ValueType listing its members in the same order as Value's alternatives: Integer 0,
// Double 1, Boolean 2, Text 3.
ValueType typeOf(const Value& value) {
    return static_cast<ValueType>(value.index());
}

const QString kPictureFolder = QStringLiteral(":/template/");

// Every picture the template's windows show, in the order their controls read them.
QStringList picturePaths(const TemplateSet& set) {
    // Empty names are skipped; a name used by two controls is listed twice.
    QStringList paths;
    for (const WindowTemplate& window : set.windows) {
        for (const ControlTemplate& control : window.controls) {
            QStringList names{control.background};
            names += control.minimiseLooks + control.closeLooks + control.pictures;
            names += control.icon;
            for (const QString& name : names) {
                if (!name.isEmpty()) {
                    paths += kPictureFolder + name;
                }
            }
        }
    }
    return paths;
}

}  // namespace

class Runtime::Impl final : public Inspector {
  public:
    Impl(Runtime& self, const Program& program, Services& services)
        : self_(self), program_(program), services_(services) {}

    // Controls go before the widget they live in. Deleting through a QPointer that Qt has already
    // nulled deletes nothing.
    ~Impl() override {
        for (auto& [number, window] : windows_) {
            window.controls.clear();
            delete window.widget.data();
        }
    }

    // The runtime's own failures carry no error code, only their text.
    [[noreturn]] void fatal(const char* message) {
        // Output so far is flushed, because the process ends without a normal exit.
        std::fflush(stdout);
        services_.fatalReporter.reportAndExit(fatalErrorText(0, gbk::fromUtf8(message)));
        std::_Exit(255);  // a reporter that returned after all must not let the program go on
    }

    void initialise() {
        const std::optional<std::string> data = services_.readTemplate();
        // An unreadable template, one that fails to parse, and one that names a handler the
        // program lacks all end the same way.
        std::optional<TemplateSet> parsed = data ? parseTemplate(*data) : std::nullopt;
        if (!parsed || !resolveBindings(*parsed)) {
            fatal(kTemplateUnreadable);
        }
        template_ = std::move(*parsed);
        // Decoded on a helper thread from now on, while the program's entry goes on to load
        // the window and the window thread makes its controls.
        prefetch_.emplace(picturePaths(template_));
    }

    void registerCleanup(CleanupRoutine routine) {
        // Registering a routine twice has it run once; routines run in the order they were first
        // registered.
        if (std::find(cleanups_.begin(), cleanups_.end(), routine) == cleanups_.end()) {
            cleanups_.push_back(routine);
        }
    }

    void runCleanups() {
        // Runs only from run(), after the entry returns; a fatal error ends the process without
        // these routines.
        for (CleanupRoutine routine : cleanups_) {
            routine();
        }
    }

    void loadWindow(std::uint32_t number) {
        const WindowTemplate* data = findWindow(number);
        // An unknown window number is fatal, and so is one that is already loaded. A destroyed
        // window can be loaded again, since destroyWindow erases its entry.
        if (data == nullptr || windows_.count(number) != 0) {
            fatal(kWindowLoadFailed);
        }
        // The entry exists before any control does, so events raised while controls are created
        // find the window loaded.
        LoadedWindow& window = windows_[number];
        window.widget = new controls::SkinnedWindow();
        window.widget->setWindowTitle(data->title);
        window.widget->setFixedSize(data->size);
        if (data->startCentred) {
            window.widget->centreOnScreen();
        } else {
            window.widget->move(data->storedPlace);
        }
        for (const ControlTemplate& controlData : data->controls) {
            // Each control's raise carries its window and control numbers, so its events reach
            // dispatch with the full binding key.
            ControlContext context{window.widget.data(), services_.time,
                                   [this, number, control = controlData.number](
                                       int event, std::int32_t a, std::int32_t b) {
                                       dispatch(number, control, event, a, b);
                                   },
                                   [this](const QString& name) { return picture(name); }};
            std::unique_ptr<Control> control = createControl(controlData, context);
            if (!control) {
                fatal(kWindowLoadFailed);
            }
            window.controls.push_back(std::move(control));
        }
        // The controls keep their pictures at the size they draw them; the full-size decodes
        // shared while they were made go now.
        pictures_.clear();
        prefetch_.reset();
        // Runs only after every control exists, so a control can place itself under or over all
        // its siblings.
        for (const auto& control : window.controls) {
            control->windowComplete();
        }
        // Closing the window destroys it, which may end the message loop.
        QObject::connect(window.widget.data(), &controls::SkinnedWindow::closed,
                         [this, number] { destroyWindow(number); });

        // Created, PositionChanged and SizeChanged go out in that order with zero arguments. A
        // handler may close the window, so each later step first checks that it is still loaded; a
        // window closed this way is never shown.
        dispatch(number, number, Window::Created, 0, 0);
        if (isLoaded(number)) {
            dispatch(number, number, Window::PositionChanged, 0, 0);
        }
        if (isLoaded(number)) {
            dispatch(number, number, Window::SizeChanged, 0, 0);
        }
        if (isLoaded(number) && data->visible) {
            controls::SkinnedWindow* widget = windows_[number].widget.data();
            widget->showNormal();
            widget->raise();
            widget->activateWindow();
        }
    }

    void runMessageLoop() {
        // With no window loaded, nothing would ever end the loop, so it is not entered.
        if (windows_.empty()) {
            return;
        }
        // From here on, destroyWindow quits the loop when the last window goes.
        loopEntered_ = true;
        services_.messageLoop.run();
    }

    // The checks run in order: window loaded, control present, property declared for its kind,
    // type equal. The first to fail is fatal; reading index 18 of a LabelEx, for example, ends
    // with kNoSuchProperty.
    Control& controlFor(ControlRef ref, int index, ValueType type) {
        Control& control = find(ref);
        const std::optional<ValueType> declared = propertyType(control.kind(), index);
        if (!declared) {
            fatal(kNoSuchProperty);
        }
        if (*declared != type) {
            fatal(kWrongPropertyType);
        }
        return control;
    }

    Value read(ControlRef ref, int index, ValueType type) {
        return controlFor(ref, index, type).get(index);
    }

    void write(ControlRef ref, int index, const Value& value) {
        // The type checked is the one the value holds, so setInteger on a Text property fails as a
        // mismatch.
        controlFor(ref, index, typeOf(value)).set(index, value);
    }

    void focus(ControlRef ref) {
        // A control without a widget, such as a timer, takes no focus and raises no error.
        if (QWidget* widget = find(ref).widget()) {
            widget->setFocus(Qt::OtherFocusReason);
        }
    }

    timing::DateTime localNow() { return services_.time.localNow(); }

    void shutDown(ActionMode mode, bool force) {
        // The handlers pass the runtime's modes; the operation numbers them the same way.
        static_assert(static_cast<std::int32_t>(ActionMode::PowerOff) ==
                          static_cast<std::int32_t>(power::ActionMode::PowerOff) &&
                      static_cast<std::int32_t>(ActionMode::Hibernate) ==
                          static_cast<std::int32_t>(power::ActionMode::Hibernate));
        // No answer is passed, so whether the system took the request is not reported back.
        services_.shutdown.request(static_cast<std::int32_t>(mode), force, {});
    }

    int run() {
        // The entry's return value becomes the exit status; cleanups run before it is returned.
        const int code = program_.entry(self_);
        runCleanups();
        return code;
    }

    // Inspector
    std::vector<std::uint32_t> loadedWindows() const override {
        std::vector<std::uint32_t> numbers;
        // The numbers come out in ascending order, as std::map keeps them.
        for (const auto& entry : windows_) {
            numbers.push_back(entry.first);
        }
        return numbers;
    }
    QWidget* windowWidget(std::uint32_t number) const override {
        const auto it = windows_.find(number);
        return it == windows_.end() ? nullptr : it->second.widget.data();
    }
    Control* control(const std::string& name) const override {
        // Windows are searched in number order and controls in creation order; when names repeat,
        // the first match wins.
        for (const auto& entry : windows_) {
            for (const auto& control : entry.second.controls) {
                if (control->name() == name) {
                    return control.get();
                }
            }
        }
        return nullptr;
    }
    std::string controlNameOf(const QWidget* widget) const override {
        // Walks from the widget up through its parents, so a child inside a control's widget still
        // names that control.
        for (; widget != nullptr; widget = widget->parentWidget()) {
            for (const auto& entry : windows_) {
                for (const auto& control : entry.second.controls) {
                    if (control->widget() == widget) {
                        return control->name();
                    }
                }
            }
        }
        return {};
    }
    QAbstractButton* titleBarButton(std::uint32_t number, TitleBarButton which) const override {
        const auto it = windows_.find(number);
        if (it == windows_.end()) {
            return nullptr;
        }
        // The first control, in creation order, that has the button answers.
        for (const auto& control : it->second.controls) {
            if (QAbstractButton* button = control->titleBarButton(which)) {
                return button;
            }
        }
        return nullptr;
    }

  private:
    const WindowTemplate* findWindow(std::uint32_t number) const {
        for (const WindowTemplate& window : template_.windows) {
            if (window.number == number) {
                return &window;
            }
        }
        return nullptr;
    }

    bool isLoaded(std::uint32_t number) const { return windows_.count(number) != 0; }

    // Both failures end the process, so a caller always gets a control.
    Control& find(ControlRef ref) {
        const auto window = windows_.find(ref.window);
        if (window == windows_.end()) {
            fatal(kWindowNotLoaded);
        }
        for (const auto& control : window->second.controls) {
            if (control->number() == ref.control) {
                return *control;
            }
        }
        fatal(kNoSuchControl);
    }

    // Every handler named in the template must be one of the program's.
    bool resolveBindings(const TemplateSet& set) {
        bindings_.clear();
        const auto bind = [this](std::uint32_t window, std::uint32_t control,
                                 const EventBindings& events) {
            for (const auto& event : events) {
                const std::string& name = event.second;
                const auto handler = std::find_if(
                    program_.handlers.begin(), program_.handlers.end(),
                    [&name](const HandlerBinding& candidate) { return candidate.name == name; });
                // One unknown handler name rejects the whole template.
                if (handler == program_.handlers.end()) {
                    return false;
                }
                // A second binding for the same key replaces the first.
                bindings_[EventKey{window, control, event.first}] = handler->handler;
            }
            return true;
        };
        for (const WindowTemplate& window : set.windows) {
            // A window's own events use its number as the control number, the same key loadWindow
            // dispatches with.
            if (!bind(window.number, window.number, window.events)) {
                return false;
            }
            for (const ControlTemplate& control : window.controls) {
                if (!bind(window.number, control.number, control.events)) {
                    return false;
                }
            }
        }
        return true;
    }

    // Runs the handler bound to an event; an unbound event does nothing. Input still queued
    // for a window that has been closed (keys typed right behind Esc) is dropped: its handlers
    // would only find the window gone.
    void dispatch(std::uint32_t window, std::uint32_t control, int event, std::int32_t a,
                  std::int32_t b) {
        const auto it = bindings_.find(EventKey{window, control, event});
        // An event with no handler, or one for a window no longer loaded, does nothing.
        if (it == bindings_.end() || !isLoaded(window)) {
            return;
        }
        // Plain handlers get only the runtime; mouse handlers also get the two event arguments.
        if (const auto* plain = std::get_if<EventHandler>(&it->second)) {
            (*plain)(self_);
        } else {
            std::get<MouseEventHandler>(it->second)(self_, a, b);
        }
    }

    // A closed window is destroyed: its timers stop at once, its widgets go once the event
    // that closed it has been handled.
    void destroyWindow(std::uint32_t number) {
        const auto it = windows_.find(number);
        if (it == windows_.end()) {
            return;
        }
        // The entry is moved out and erased first. That way dispatch sees the window as gone while
        // its controls are destroyed, and a second close signal returns early.
        LoadedWindow window = std::move(it->second);
        windows_.erase(it);
        window.controls.clear();
        if (window.widget) {
            window.widget->hide();
            // deleteLater rather than delete, because this widget is still emitting the closed
            // signal that led here.
            window.widget->deleteLater();
        }
        // Quits only when the last window closes after the loop has started.
        if (windows_.empty() && loopEntered_) {
            services_.messageLoop.quit();
        }
    }

    QImage picture(const QString& name) {
        const auto cached = pictures_.find(name);
        if (cached != pictures_.end()) {
            return cached->second;
        }
        const QString path = kPictureFolder + name;
        // An empty name gives a null image. While the first window loads, pictures come from the
        // prefetch; afterwards they are read directly. The result, null or not, is cached, so each
        // name is fetched once per window load.
        const QImage image = name.isEmpty() ? QImage()
                             : prefetch_    ? prefetch_->take(path)
                                            : controls::readPicture(path);
        pictures_[name] = image;
        return image;
    }

    Runtime& self_;
    Program program_;
    Services& services_;
    TemplateSet template_;
    std::map<EventKey, AnyHandler> bindings_;
    std::vector<CleanupRoutine> cleanups_;
    std::map<std::uint32_t, LoadedWindow> windows_;
    std::map<QString, QImage> pictures_;
    std::optional<controls::PicturePrefetch> prefetch_;
    bool loopEntered_ = false;
};

// Impl keeps a reference back to this Runtime, which it hands to every handler it calls.
Runtime::Runtime(const Program& program, Services& services)
    : impl_(std::make_unique<Impl>(*this, program, services)) {}
Runtime::~Runtime() = default;

void Runtime::initialise() {
    impl_->initialise();
}
void Runtime::initialiseFloatingPoint() {
    setInitialFloatingPointEnvironment();
}
void Runtime::registerCleanup(CleanupRoutine routine) {
    impl_->registerCleanup(routine);
}
void Runtime::loadWindow(std::uint32_t windowNumber) {
    impl_->loadWindow(windowNumber);
}
void Runtime::runMessageLoop() {
    impl_->runMessageLoop();
}

// std::get cannot fail here, because controlFor has already matched the declared type.
Text Runtime::text(ControlRef control, int index) {
    return std::get<std::string>(impl_->read(control, index, ValueType::Text));
}
std::int32_t Runtime::integer(ControlRef control, int index) {
    return std::get<std::int32_t>(impl_->read(control, index, ValueType::Integer));
}
bool Runtime::boolean(ControlRef control, int index) {
    return std::get<bool>(impl_->read(control, index, ValueType::Boolean));
}
// The view's characters are copied into the Value's own string.
void Runtime::setText(ControlRef control, int index, std::string_view value) {
    impl_->write(control, index, Value{std::string(value)});
}
void Runtime::setInteger(ControlRef control, int index, std::int32_t value) {
    impl_->write(control, index, Value{value});
}
void Runtime::setBoolean(ControlRef control, int index, bool value) {
    impl_->write(control, index, Value{value});
}
void Runtime::focus(ControlRef control) {
    impl_->focus(control);
}
timing::DateTime Runtime::localNow() {
    return impl_->localNow();
}
void Runtime::shutDown(ActionMode mode, bool force) {
    impl_->shutDown(mode, force);
}
int Runtime::run() {
    return impl_->run();
}
// Impl itself is the Inspector, so what it reports is the runtime's live state.
Inspector& Runtime::inspector() {
    return *impl_;
}

}  // namespace rt
