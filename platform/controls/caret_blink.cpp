/*
 * Blinks a caret by flipping a flag on a basic timer at half the system's cursor flash time and
 * repainting the box. The box's paint code asks isOn() and then calls paint() to draw it.
 */
#include "controls/caret_blink.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyleHints>
#include <QTimerEvent>
#include <QWidget>

namespace controls {
namespace {

const QColor kCaretColour(0, 0, 0);
constexpr int kCaretWidth = 1;

}  // namespace

CaretBlink::CaretBlink(QWidget* box) : box_(box) {}

void CaretBlink::restart(bool shown) {
    on_ = shown;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    // A flash time of 0 or less means no timer, so the caret stays shown or stays hidden.
    if (shown && flashTime > 0) {
        timer_.start(flashTime / 2, this);
    } else {
        timer_.stop();
    }
    box_->update();
}

bool CaretBlink::isOn() const {
    return on_;
}

void CaretBlink::paint(QPainter& painter, const QRect& cursorRect) {
    // QLineEdit's cursor rectangle runs from 5 px left of the caret to the line's full height.
    painter.fillRect(
        QRect(cursorRect.left() + 5, cursorRect.top(), kCaretWidth, cursorRect.height() - 1),
        kCaretColour);
}

void CaretBlink::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    on_ = !on_;
    box_->update();
}

}  // namespace controls
