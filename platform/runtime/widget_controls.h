#pragma once

#include <memory>

#include "runtime/control.h"

namespace rt {

// Creates a control shown by a skinned widget; nothing for other kinds or missing pictures.
std::unique_ptr<Control> createWidgetControl(const ControlTemplate& data, ControlContext& context);

}  // namespace rt
