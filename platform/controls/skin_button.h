// What the window's three kinds of button share: the kit's caption font and a caption colour, a
// repaint as the pointer comes and goes, and no hold on mouse input while disabled, so that a
// press on a disabled button still reaches the window and drags it.
#pragma once

#include <QAbstractButton>
#include <QColor>

class QPainter;

namespace controls {

class SkinButton : public QAbstractButton {
    Q_OBJECT

  public:
    // What the pointer does to the button, whether it is enabled or not.
    enum class PointerLook { Normal, Hover, Pressed };

    explicit SkinButton(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const;
    void setCaptionColor(const QColor& colour);
    QColor captionColor() const;

  protected:
    PointerLook pointerLook() const;
    // The caption on one line with the kit's white glow, left in `box` and centred vertically.
    void drawCaption(QPainter& painter, const QRect& box) const;

    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QColor captionColour_ = Qt::black;
};

}  // namespace controls
