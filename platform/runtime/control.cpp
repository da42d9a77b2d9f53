/*
 * Gives every control kind the eight common properties and hands every other index to the kind's
 * own getOwn and setOwn. The runtime checks each access against propertyType first, so get and set
 * can take the variant alternative for granted. When widget() is null, as for timers, the base
 * class's copies are the values. Otherwise reads come from the widget, and writes go to both the
 * widget and the copies. createControl picks the timer factory or the widget factory by kind.
 */
#include "runtime/control.h"

#include <algorithm>

namespace rt {

// Common indices 0 to 7 are answered for every kind; any other index must be paired with the kind
// in kOwn. For example, EditboxEx with 18 gives Integer, but LabelEx with 18 gives nothing.
std::optional<ValueType> propertyType(ControlKind kind, int index) {
    switch (index) {
        case Common::Left:
        case Common::Top:
        case Common::Width:
        case Common::Height:
        case Common::MousePointer:
            return ValueType::Integer;
        case Common::Tag:
            return ValueType::Text;
        case Common::Visible:
        case Common::Disabled:
            return ValueType::Boolean;
        default:
            break;
    }
    struct Own {
        ControlKind kind;
        int index;
        ValueType type;
    };
    // The same index means different things in different kinds (8 is Content, Caption, Position
    // and Period), so both kind and index must match.
    static constexpr Own kOwn[] = {
        {ControlKind::WindowEx, WindowEx::TitleBarSetting, ValueType::Integer},
        {ControlKind::SuperbuttonEx, SuperbuttonEx::Disabled, ValueType::Boolean},
        {ControlKind::EditboxEx, EditboxEx::Content, ValueType::Text},
        {ControlKind::EditboxEx, EditboxEx::MaxLength, ValueType::Integer},
        {ControlKind::EditboxEx, EditboxEx::Disabled, ValueType::Boolean},
        {ControlKind::LabelEx, LabelEx::Caption, ValueType::Text},
        {ControlKind::ProgressbarEx, ProgressbarEx::Position, ValueType::Integer},
        {ControlKind::ProgressbarEx, ProgressbarEx::Maximum, ValueType::Integer},
        {ControlKind::RadiobuttonsEx, RadiobuttonsEx::Checked, ValueType::Boolean},
        {ControlKind::Timer, Timer::Period, ValueType::Integer},
    };
    for (const Own& own : kOwn) {
        if (own.kind == kind && own.index == index) {
            return own.type;
        }
    }
    return std::nullopt;
}

Control::Control(const ControlTemplate& data)
    : kind_(data.kind),
      name_(data.name),
      number_(data.number),
      place_(data.place),
      visible_(data.visible),
      disabled_(data.disabled),
      tag_(data.tag),
      mousePointer_(data.mousePointer) {}

Control::~Control() = default;

Value Control::get(int index) const {
    QWidget* const shown = widget();
    switch (index) {
        case Common::Left:
            // With a widget, geometry is read from it, so a move made by Qt or the user shows;
            // place_ may lag behind in that case.
            return shown ? shown->x() : place_.x();
        case Common::Top:
            return shown ? shown->y() : place_.y();
        case Common::Width:
            return shown ? shown->width() : place_.width();
        case Common::Height:
            return shown ? shown->height() : place_.height();
        case Common::Tag:
            // Tag and MousePointer live only here, with or without a widget.
            return tag_;
        case Common::Visible:
            // Hidden-ness, not visibility: a control of a window not yet shown is still "visible".
            return shown ? !shown->isHidden() : visible_;
        case Common::Disabled:
            // Disabled is the inverse of Qt's enabled state; isEnabled also turns false when an
            // ancestor widget is disabled.
            return shown ? !shown->isEnabled() : disabled_;
        case Common::MousePointer:
            return mousePointer_;
        default:
            // Indices 8 and up belong to the kind.
            return getOwn(index);
    }
}

void Control::set(int index, const Value& value) {
    QWidget* const shown = widget();
    switch (index) {
        case Common::Left:
        case Common::Top:
        case Common::Width:
        case Common::Height: {
            // Starting from the current geometry keeps the other three values as they are.
            // moveLeft and moveTop keep the size, and negative sizes are clamped: setting Width to
            // -5 gives 0.
            QRect rect = shown ? shown->geometry() : place_;
            // std::get would throw on a wrong alternative; the runtime's type check before set
            // rules that out.
            const int v = std::get<std::int32_t>(value);
            if (index == Common::Left)
                rect.moveLeft(v);
            if (index == Common::Top)
                rect.moveTop(v);
            if (index == Common::Width)
                rect.setWidth(std::max(v, 0));
            if (index == Common::Height)
                rect.setHeight(std::max(v, 0));
            // place_ is written even when a widget exists, so it holds the last value set.
            place_ = rect;
            if (shown)
                shown->setGeometry(rect);
            return;
        }
        case Common::Tag:
            tag_ = std::get<std::string>(value);
            return;
        case Common::Visible:
            // The flag is kept even with a widget, so it survives as the base-class value.
            visible_ = std::get<bool>(value);
            if (shown)
                shown->setVisible(visible_);
            return;
        case Common::Disabled:
            disabled_ = std::get<bool>(value);
            if (shown)
                shown->setEnabled(!disabled_);
            return;
        case Common::MousePointer:
            mousePointer_ = std::get<std::int32_t>(value);
            return;
        default:
            setOwn(index, value);
    }
}

}  // namespace rt

#include "runtime/timer_control.h"
#include "runtime/widget_controls.h"

namespace rt {

// A null result from either factory passes straight through; loadWindow treats it as a failed
// load.
std::unique_ptr<Control> createControl(const ControlTemplate& data, ControlContext& context) {
    if (data.kind == ControlKind::Timer) {
        return createTimerControl(data, context);
    }
    return createWidgetControl(data, context);
}

}  // namespace rt
