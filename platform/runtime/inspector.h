// A look inside the runtime for the scenario runner and tests: loaded windows and controls by
// name, and the widgets behind them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/control.h"

namespace rt {

class Inspector {
  public:
    virtual ~Inspector() = default;
    virtual std::vector<std::uint32_t> loadedWindows() const = 0;
    virtual QWidget* windowWidget(std::uint32_t window) const = 0;
    // The control of that name in any loaded window, or null.
    virtual Control* control(const std::string& name) const = 0;
    // The name of the control shown by `widget` (or one of its ancestors), or empty.
    virtual std::string controlNameOf(const QWidget* widget) const = 0;
    // A button of the window's title bar, or null when no control draws one.
    virtual QAbstractButton* titleBarButton(std::uint32_t window, TitleBarButton which) const = 0;
};

}  // namespace rt
