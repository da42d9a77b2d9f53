// The edit boxes' right-click menu drawn from their skin: a highlight picture under the
// current item and a separator picture between groups (the items' glyphs are their icons).
#pragma once

#include <QImage>
#include <QProxyStyle>

namespace controls {

class EditMenuStyle : public QProxyStyle {
    Q_OBJECT

  public:
    EditMenuStyle(QImage highlight, QImage separator);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

  private:
    QImage highlight_;
    QImage separator_;
};

}  // namespace controls
