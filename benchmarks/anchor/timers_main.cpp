// The bare anchor with the program's timetable: besides the clock's one-second timer, the two
// that run while both modes wait. One rewrites a count label where the program shows its count,
// the other only compares two texts, as the clock-time mode does. They start a third and two
// thirds of a second after the clock's, so that each wakes the process on its own, as the
// program's do (they start at the clicks that start each mode). Nothing else: the least any
// program with this timetable can cost when idle.
#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("bench-anchor-timers"));
    window.setFixedSize(265, 496);

    QLabel clock(&window);
    clock.setGeometry(112, 224, 136, 29);
    QLabel count(&window);
    count.setGeometry(64, 370, 104, 24);

    QTimer clockTimer;
    QTimer countdownTimer;
    QTimer clockTimeTimer;
    for (QTimer* timer : {&clockTimer, &countdownTimer, &clockTimeTimer}) {
        timer->setTimerType(Qt::PreciseTimer);
    }
    QObject::connect(&clockTimer, &QTimer::timeout, &clock, [&clock] {
        clock.setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    });
    long long remaining = 9999LL * 60;
    QObject::connect(&countdownTimer, &QTimer::timeout, &count,
                     [&count, &remaining] { count.setText(QString::number(--remaining)); });
    bool due = false;
    QObject::connect(&clockTimeTimer, &QTimer::timeout, &clock,
                     [&clock, &due] { due = clock.text() == QStringLiteral("00:00:00"); });

    clockTimer.start(1000);
    QTimer::singleShot(333, Qt::PreciseTimer, &countdownTimer, [&] { countdownTimer.start(1000); });
    QTimer::singleShot(667, Qt::PreciseTimer, &clockTimeTimer, [&] { clockTimeTimer.start(1000); });

    window.show();
    return QApplication::exec();
}
