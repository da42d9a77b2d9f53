/*
 * Keeps a caption, a colour and an alignment, and repaints when any of them is set. paintEvent
 * draws the text itself with antialiasing, faded when the label is disabled. mousePressEvent
 * accepts every press so that it goes no further.
 */
#include "controls/skin_label.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/disabled_look.h"

namespace controls {
SkinLabel::SkinLabel(QWidget* parent) : QWidget(parent) {
    // Only the text is painted, and the window's skin shows through around it.
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void SkinLabel::setCaption(const QString& caption) {
    // An unchanged caption skips the repaint.
    if (caption_ != caption) {
        caption_ = caption;
        update();
    }
}

QString SkinLabel::caption() const {
    return caption_;
}

void SkinLabel::setCaptionColor(const QColor& colour) {
    captionColour_ = colour;
    update();
}

QColor SkinLabel::captionColor() const {
    return captionColour_;
}

void SkinLabel::setCaptionAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

Qt::Alignment SkinLabel::captionAlignment() const {
    return alignment_;
}

void SkinLabel::paintEvent(QPaintEvent* /*event*/) {
    // An empty caption paints nothing at all, not even the disabled fade.
    if (caption_.isEmpty()) {
        return;
    }
    QPainter painter(this);
    if (!isEnabled()) {
        painter.setOpacity(kDisabledControlOpacity);
    }
    // Works on a copy, so the widget's own font keeps its style strategy.
    QFont smooth = font();
    smooth.setStyleStrategy(QFont::PreferAntialias);
    painter.setFont(smooth);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(captionColour_);
    // Word wrap is combined with the stored alignment. With the default AlignLeft|AlignVCenter,
    // the wrapped block is centred vertically in rect().
    painter.drawText(rect(), static_cast<int>(alignment_) | Qt::TextWordWrap, caption_);
}

void SkinLabel::mousePressEvent(QMouseEvent* event) {
    // Parent widgets are never passed an accepted press.
    event->accept();
}

}  // namespace controls
