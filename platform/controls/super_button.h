// A push button in the kit's built-in skin: icon and caption side by side, centred, the
// caption in the kit's font with a white glow.
#pragma once

#include <QImage>

#include "controls/nine_slice.h"
#include "controls/skin_button.h"

namespace controls {

class SuperButton : public SkinButton {
    Q_OBJECT

  public:
    explicit SuperButton(QWidget* parent = nullptr);

    // The icon is drawn at `drawSize`, scaled smoothly; a null picture removes it.
    void setIconPicture(const QImage& picture, const QSize& drawSize);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage icon_;  // already at its drawing size
    NineSliceCache skinCache_;
};

}  // namespace controls
