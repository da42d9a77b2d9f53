// A minimise or close button of the frame's title strip: three pictures (normal, hover,
// pressed), and a plain drawing of its symbol where a picture is missing.
#pragma once

#include <QImage>

#include <array>

#include "controls/skin_button.h"

namespace controls {

class TitleButton : public SkinButton {
    Q_OBJECT

  public:
    enum class Symbol { Minimise, Close };

    TitleButton(Symbol symbol, std::array<QImage, 3> looks, QWidget* parent);

    static constexpr QSize kSize{29, 24};

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void paintFallback(QPainter& painter, PointerLook look) const;

    Symbol symbol_;
    std::array<QImage, 3> looks_;  // normal, hover, pressed
};

}  // namespace controls
