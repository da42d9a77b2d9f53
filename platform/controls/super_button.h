// A push button in the kit's built-in skin: icon and caption side by side, centred, the
// caption in the kit's font with a white glow.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QImage>

#include "controls/nine_slice.h"

namespace controls {

class SuperButton : public QAbstractButton {
    Q_OBJECT

  public:
    explicit SuperButton(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const;
    void setCaptionColor(const QColor& colour);
    QColor captionColor() const;
    // The icon is drawn at `drawSize`, scaled smoothly; a null picture removes it.
    void setIconPicture(const QImage& picture, const QSize& drawSize);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QColor captionColour_ = Qt::black;
    QImage icon_;  // already at its drawing size
    NineSliceCache skinCache_;
};

}  // namespace controls
