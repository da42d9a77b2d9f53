// A radio box: a 15 x 15 skin box at the left, the caption in the kit's font to its right.
// The boxes sharing a parent widget form one group. A click checks the box, clears the others
// of the group and then raises clicked(), also when the box was checked already; a write by
// the program changes its own box alone.
#pragma once

#include <QImage>

#include <array>

#include "controls/skin_button.h"

namespace controls {

class SkinRadioButton : public SkinButton {
    Q_OBJECT

  public:
    explicit SkinRadioButton(QWidget* parent = nullptr);

    // Unchecked normal, hover, pressed, then checked normal, hover, pressed.
    void setSkin(std::array<QImage, 6> looks);

    bool isCheckedState() const;
    void setCheckedByProgram(bool checked);

  protected:
    // A user click, before clicked() is raised (QAbstractButton calls it for every click).
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;

  private:
    std::array<QImage, 6> looks_;
    bool checked_ = false;
};

}  // namespace controls
