// A radio box: a 15 x 15 skin box at the left, the caption in the kit's font to its right.
// The boxes sharing a parent widget form one group. A click checks the box, clears the others
// of the group and then raises clicked(), also when the box was checked already; a write by
// the program changes its own box alone.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QImage>

#include <array>

namespace controls {

class SkinRadioButton : public QAbstractButton {
    Q_OBJECT

  public:
    explicit SkinRadioButton(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const;
    void setCaptionColor(const QColor& colour);
    QColor captionColor() const;
    // Unchecked normal, hover, pressed, then checked normal, hover, pressed. Null pictures get a
    // plain drawing.
    void setSkin(std::array<QImage, 6> looks);

    bool isCheckedState() const;
    void setCheckedByProgram(bool checked);

  protected:
    bool event(QEvent* event) override;
    // A user click, before clicked() is raised (QAbstractButton calls it for every click).
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void paintFallbackBox(QPainter& painter, const QRect& box) const;

    std::array<QImage, 6> looks_;
    QColor captionColour_ = Qt::black;
    bool checked_ = false;
};

}  // namespace controls
