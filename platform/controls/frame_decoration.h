// The frame control: it takes the place of the system frame, painting the background picture
// over the whole window and putting a minimise and a close button in a 30 px title strip. The
// strip shows no icon and no title text. Mouse presses pass through it to the window, which
// drags itself.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QWidget>

#include <array>

namespace controls {

class TitleButton;

class FrameDecoration : public QWidget {
    Q_OBJECT

  public:
    // The looks are normal, hover and pressed.
    FrameDecoration(QWidget* window, QImage background, std::array<QImage, 3> minimiseLooks,
                    std::array<QImage, 3> closeLooks);

    // Puts the title buttons above every control; call once all controls exist.
    void raiseTitleButtons();

    QAbstractButton* closeButton() const;
    QAbstractButton* minimiseButton() const;

    static constexpr int kTitleStripHeight = 30;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void fitToWindow();

    QImage background_;  // once painted, at the window's size
    TitleButton* minimise_;
    TitleButton* close_;
};

}  // namespace controls
