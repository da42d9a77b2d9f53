// A created control as the runtime holds it: typed property access by index, the widget that
// shows it (none for timers) and the events it raises.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "runtime/properties.h"
#include "runtime/window_template.h"
#include "time/time_source.h"

class QAbstractButton;

namespace rt {

enum class TitleBarButton { Minimise, Close };

// The declared type of a property of a kind, or nothing when the kind has no such property.
std::optional<ValueType> propertyType(ControlKind kind, int index);

class Control {
  public:
    explicit Control(const ControlTemplate& data);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    std::uint32_t number() const { return number_; }

    // The index has been checked against propertyType() and the value's type matches.
    Value get(int index) const;
    void set(int index, const Value& value);

    virtual QWidget* widget() const { return nullptr; }
    // Called once every control of the window exists, for a control that must lie under or
    // over all the others.
    virtual void windowComplete() {}
    // A button of the title bar, for the control that draws the window's frame.
    virtual QAbstractButton* titleBarButton(TitleBarButton) const { return nullptr; }

  protected:
    virtual Value getOwn(int index) const = 0;
    virtual void setOwn(int index, const Value& value) = 0;

  private:
    ControlKind kind_;
    std::string name_;
    std::uint32_t number_;
    // Common values of controls without a widget, and the ones no widget holds.
    QRect place_;
    bool visible_;
    bool disabled_;
    std::string tag_;
    std::int32_t mousePointer_;
};

struct ControlContext {
    QWidget* window;
    timing::TimeSource& time;
    // Raises an event of the control being created: event number and two arguments.
    std::function<void(int event, std::int32_t a, std::int32_t b)> raise;
    // A picture of the template by resource name; null when it cannot be read.
    std::function<QImage(const QString& name)> picture;
};

// Creates a control from its template values; nothing when it cannot be created.
std::unique_ptr<Control> createControl(const ControlTemplate& data, ControlContext& context);

}  // namespace rt
