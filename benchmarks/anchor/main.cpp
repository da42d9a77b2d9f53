// The anchor: the least a Qt Widgets program can do to show what the timer's window shows
// every second. A frameless 265 x 496 window whose one label reads HH:MM:SS, rewritten by a
// 1000 ms precise timer. Nothing else, so that any cost above it belongs to the program.
#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("bench-anchor"));
    window.setFixedSize(265, 496);

    QLabel clock(&window);
    clock.setGeometry(112, 224, 136, 29);

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &clock, [&clock] {
        clock.setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    });
    timer.start(1000);

    window.show();
    return QApplication::exec();
}
