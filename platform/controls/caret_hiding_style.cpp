/*
 * A proxy style that reports a text-cursor width of zero, so QLineEdit draws no cursor of its own.
 */
#include "controls/caret_hiding_style.h"

#include <QApplication>
#include <QPointer>

namespace controls {

CaretHidingStyle* CaretHidingStyle::shared() {
    static QPointer<CaretHidingStyle> instance;
    // The QPointer turns null if the instance is deleted, so a later call makes a new one.
    if (instance.isNull()) {
        instance = new CaretHidingStyle;
        instance->setParent(qApp);
    }
    return instance;
}

int CaretHidingStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const {
    if (metric == PM_TextCursorWidth) {
        return 0;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace controls
