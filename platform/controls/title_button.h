// A minimise or close button of the frame's title strip, drawn from three pictures: normal,
// hover and pressed.
#pragma once

#include <QImage>

#include <array>

#include "controls/skin_button.h"

namespace controls {

class TitleButton : public SkinButton {
    Q_OBJECT

  public:
    TitleButton(std::array<QImage, 3> looks, QWidget* parent);

    static constexpr QSize kSize{29, 24};

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::array<QImage, 3> looks_;  // normal, hover, pressed
};

}  // namespace controls
