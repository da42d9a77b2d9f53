// QLineEdit paints its text cursor in the text colour. The edit boxes want a black caret under
// coloured text, so they hide Qt's (zero width) and paint their own.
#pragma once

#include <QProxyStyle>

namespace controls {

class CaretHidingStyle : public QProxyStyle {
    Q_OBJECT

  public:
    // One instance serves every edit box; the application owns it.
    static CaretHidingStyle* shared();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

  private:
    CaretHidingStyle() = default;
};

}  // namespace controls
