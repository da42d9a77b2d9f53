#pragma once

#include <QEvent>

namespace controls {

// Mouse input that a disabled control leaves to the window under it. QAbstractButton swallows
// these while disabled; the window's buttons let them through like every other disabled
// control, so that a press on one still drags the window.
inline bool isMouseInput(const QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::ContextMenu:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

}  // namespace controls
