#include "controls/frame_decoration.h"

#include <QEvent>
#include <QPainter>

#include "controls/title_button.h"

namespace controls {
namespace {

constexpr int kButtonGapFromRight = 3;  // the close button's right edge from the window's

}  // namespace

FrameDecoration::FrameDecoration(QWidget* window, QImage background,
                                 std::array<QImage, 3> minimiseLooks,
                                 std::array<QImage, 3> closeLooks)
    : QWidget(window),
      background_(std::move(background)),
      minimise_(new TitleButton(std::move(minimiseLooks), window)),
      close_(new TitleButton(std::move(closeLooks), window)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    lower();

    connect(close_, &QAbstractButton::clicked, window, &QWidget::close);
    connect(minimise_, &QAbstractButton::clicked, window, &QWidget::showMinimized);

    window->installEventFilter(this);
    fitToWindow();
}

void FrameDecoration::raiseTitleButtons() {
    minimise_->raise();
    close_->raise();
}

QAbstractButton* FrameDecoration::closeButton() const {
    return close_;
}

QAbstractButton* FrameDecoration::minimiseButton() const {
    return minimise_;
}

bool FrameDecoration::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        fitToWindow();
    }
    return QWidget::eventFilter(watched, event);
}

void FrameDecoration::fitToWindow() {
    const QRect area = parentWidget()->rect();
    setGeometry(area);
    const int top = (kTitleStripHeight - TitleButton::kSize.height()) / 2;
    const int closeLeft = area.width() - kButtonGapFromRight - TitleButton::kSize.width();
    close_->move(closeLeft, top);
    minimise_->move(closeLeft - TitleButton::kSize.width() - 1, top);
}

void FrameDecoration::paintEvent(QPaintEvent* /*event*/) {
    // Stretched once, and only the stretched copy kept: the controls over it repaint often
    // (the clock every second). The window has a fixed size, so it is stretched only once.
    if (background_.size() != size()) {
        background_ = background_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, background_);
}

}  // namespace controls
