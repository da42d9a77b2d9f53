#include "controls/skin_progress_bar.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "controls/disabled_look.h"
#include "controls/nine_slice.h"

namespace controls {
namespace {

// The skin's halves stretch with these margins (the picture is drawn for 500 x 200 per half).
const QMargins kSkinMargins(40, 60, 40, 60);

}  // namespace

SkinProgressBar::SkinProgressBar(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void SkinProgressBar::setSkin(const QImage& picture) {
    skin_ = picture;
    update();
}

int SkinProgressBar::position() const {
    return position_;
}

int SkinProgressBar::minimum() const {
    return minimum_;
}

int SkinProgressBar::maximum() const {
    return maximum_;
}

void SkinProgressBar::setInitialValues(int position, int minimum, int maximum) {
    position_ = position;
    minimum_ = minimum;
    maximum_ = maximum;
    update();
}

void SkinProgressBar::setPosition(int position) {
    if (position < 0) {
        position = 0;
    }
    if (position > maximum_) {
        position = maximum_;
    }
    position_ = position;
    update();
}

void SkinProgressBar::setMaximum(int maximum) {
    maximum_ = maximum;
    update();
}

double SkinProgressBar::fillFraction() const {
    if (maximum_ == minimum_) {
        return 0.0;
    }
    // In doubles: the differences of two ints can overflow an int.
    const double span = static_cast<double>(maximum_) - minimum_;
    const double done = static_cast<double>(position_) - minimum_;
    return std::clamp(done / span, 0.0, 1.0);
}

void SkinProgressBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (!isEnabled()) {
        painter.setOpacity(kDisabledControlOpacity);
    }
    const int fillWidth = static_cast<int>(std::lround(fillFraction() * width()));
    const QRect fillArea(0, 0, fillWidth, height());

    const int half = skin_.height() / 2;
    skinCache_.draw(painter, rect(), skin_, kSkinMargins, QRect(0, 0, skin_.width(), half));
    if (fillWidth > 0) {
        skinCache_.draw(painter, fillArea, skin_, kSkinMargins,
                        QRect(0, half, skin_.width(), skin_.height() - half));
    }
}

void SkinProgressBar::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace controls
