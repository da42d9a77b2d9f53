/*
 * Makes the control for a template of the timer kind.
 */
#pragma once

#include <memory>

#include "runtime/control.h"

namespace rt {

std::unique_ptr<Control> createTimerControl(const ControlTemplate& data, ControlContext& context);

}  // namespace rt
