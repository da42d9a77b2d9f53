// The program's one top-level window: frameless (the frame control draws the frame), fixed in
// size, closed by Esc from anywhere in it, and dragged by any press that no control takes.
#pragma once

#include <QPoint>
#include <QWidget>

namespace controls {

class SkinnedWindow : public QWidget {
    Q_OBJECT

  public:
    explicit SkinnedWindow(QWidget* parent = nullptr);

    // Moves the window to the middle of its screen, in whole pixels.
    void centreOnScreen();

  signals:
    // The window has accepted a close request (a close is never refused).
    void closed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void watchForEscape(QWidget* widget);

    bool dragging_ = false;
    QPoint grabOffset_;  // from the window's top-left corner to the press, in screen pixels
};

}  // namespace controls
