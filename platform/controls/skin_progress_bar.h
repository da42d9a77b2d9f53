// A horizontal progress bar filling from the left, drawn from one skin picture whose top half
// is the track and bottom half the fill.
#pragma once

#include <QImage>
#include <QWidget>

#include "controls/nine_slice.h"

namespace controls {

class SkinProgressBar : public QWidget {
    Q_OBJECT

  public:
    explicit SkinProgressBar(QWidget* parent = nullptr);

    void setSkin(const QImage& picture);

    int position() const;
    int minimum() const;
    int maximum() const;

    // The values the window template stores, taken as they are.
    void setInitialValues(int position, int minimum, int maximum);
    // A value below 0 becomes 0; then a value above the maximum becomes the maximum. Under a
    // negative maximum every position written therefore becomes the maximum.
    void setPosition(int position);
    // Leaves the position as it is, even above the new maximum.
    void setMaximum(int maximum);

    // The filled share of the track, 0 to 1. No fill while the maximum equals the minimum.
    double fillFraction() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    int fillWidth() const;
    void prepareSkin();

    QImage skin_;               // the whole picture, until the bar is first drawn at its size
    QImage track_;              // the track composed at the bar's size
    QImage fill_;               // the fill half, kept as narrow as draws the same
    NineSliceCache fillCache_;  // the fill at its current width
    int position_ = 0;
    int minimum_ = 0;
    int maximum_ = 100;
};

}  // namespace controls
