// What every anchor has: a frameless window of the program's size whose one label, at the place
// of the program's clock box, reads HH:MM:SS, rewritten by a 1000 ms precise timer.
#pragma once

#include <QLabel>
#include <QString>
#include <QTime>
#include <QTimer>
#include <QWidget>

struct ClockWindow {
    explicit ClockWindow(const QString& title) {
        window.setWindowTitle(title);
        window.setFixedSize(265, 496);
        clock.setGeometry(112, 224, 136, 29);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &clock, [this] {
            clock.setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
        });
        timer.start(1000);
    }

    QWidget window{nullptr, Qt::FramelessWindowHint};
    QLabel clock{&window};
    QTimer timer;
};
