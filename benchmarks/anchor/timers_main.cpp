// The bare anchor with the program's timetable: besides the clock's one-second timer, the two
// that run while both modes wait. One rewrites a count label where the program shows its count,
// the other only compares two texts, as the clock-time mode does. They start a third and two
// thirds of a second after the clock's, so that each wakes the process on its own, as the
// program's do (they start at the clicks that start each mode). Nothing else: the least any
// program with this timetable can cost when idle.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "clock_window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);

    ClockWindow anchor(QStringLiteral("bench-anchor-timers"));
    QLabel count(&anchor.window);
    count.setGeometry(64, 370, 104, 24);

    QTimer countdownTimer;
    QTimer clockTimeTimer;
    countdownTimer.setTimerType(Qt::PreciseTimer);
    clockTimeTimer.setTimerType(Qt::PreciseTimer);
    long long remaining = 9999LL * 60;
    QObject::connect(&countdownTimer, &QTimer::timeout, &count,
                     [&count, &remaining] { count.setText(QString::number(--remaining)); });
    bool due = false;
    QObject::connect(&clockTimeTimer, &QTimer::timeout, &anchor.clock,
                     [&anchor, &due] { due = anchor.clock.text() == QStringLiteral("00:00:00"); });
    QTimer::singleShot(333, Qt::PreciseTimer, &countdownTimer, [&] { countdownTimer.start(1000); });
    QTimer::singleShot(667, Qt::PreciseTimer, &clockTimeTimer, [&] { clockTimeTimer.start(1000); });

    anchor.window.show();
    return QApplication::exec();
}
