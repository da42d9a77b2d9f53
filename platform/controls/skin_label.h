// A caption on a transparent background, wrapped at word boundaries. It takes mouse presses
// like any control, so a press on it does not drag the window.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace controls {

class SkinLabel : public QWidget {
    Q_OBJECT

  public:
    explicit SkinLabel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const;
    void setCaptionColor(const QColor& colour);
    QColor captionColor() const;
    void setCaptionAlignment(Qt::Alignment alignment);
    Qt::Alignment captionAlignment() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QString caption_;
    QColor captionColour_ = Qt::black;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

}  // namespace controls
