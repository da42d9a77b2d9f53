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
    track_ = QImage();
    fill_ = QImage();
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
    const int drawnBefore = fillWidth();
    position_ = position;
    // A long countdown moves the position every second but the fill only every few minutes.
    if (fillWidth() != drawnBefore) {
        update();
    }
}

void SkinProgressBar::setMaximum(int maximum) {
    const int drawnBefore = fillWidth();
    maximum_ = maximum;
    if (fillWidth() != drawnBefore) {
        update();
    }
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

int SkinProgressBar::fillWidth() const {
    return static_cast<int>(std::lround(fillFraction() * width()));
}

// The track is composed once for the bar's size and the fill half kept only as narrow as draws
// the same, so the whole picture need not stay in memory. The window's controls keep the size
// the template gives them; should the bar still be resized, its composed track is stretched.
void SkinProgressBar::prepareSkin() {
    if (skin_.isNull()) {
        track_ = track_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return;
    }
    const int half = skin_.height() / 2;
    track_ = composeNineSlice(skin_, kSkinMargins, QRect(0, 0, skin_.width(), half), size());
    fill_ = skin_.copy(0, half, skin_.width(), skin_.height() - half);
    if (height() < kSkinMargins.top() + kSkinMargins.bottom()) {
        fill_ = narrowUniformMiddle(fill_, kSkinMargins);
    }
    skin_ = QImage();
}

void SkinProgressBar::paintEvent(QPaintEvent* /*event*/) {
    if (track_.size() != size()) {
        prepareSkin();
    }
    QPainter painter(this);
    if (!isEnabled()) {
        painter.setOpacity(kDisabledControlOpacity);
    }
    painter.drawImage(0, 0, track_);
    const int filled = fillWidth();
    if (filled > 0) {
        fillCache_.draw(painter, QRect(0, 0, filled, height()), fill_, kSkinMargins);
    }
}

void SkinProgressBar::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace controls
