// The edit boxes' own caret (Qt's is hidden, see CaretHidingStyle): one black pixel wide,
// blinking at the system's rate while the box can take typing.
#pragma once

#include <QBasicTimer>
#include <QObject>

class QPainter;
class QRect;
class QWidget;

namespace controls {

class CaretBlink : public QObject {
    Q_OBJECT

  public:
    // `box` is repainted whenever the caret shows or hides.
    explicit CaretBlink(QWidget* box);

    // Shows the caret at the start of a blink, or hides it.
    void restart(bool shown);
    bool isOn() const;

    // Paints the caret where QLineEdit's cursor rectangle puts it.
    static void paint(QPainter& painter, const QRect& cursorRect);

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    QWidget* box_;
    QBasicTimer timer_;
    bool on_ = false;
};

}  // namespace controls
