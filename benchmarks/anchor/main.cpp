// The anchor: the least a Qt Widgets program can do to show what the timer's window shows
// every second. A frameless 265 x 496 window whose one label reads HH:MM:SS, rewritten by a
// 1000 ms precise timer. Nothing else, so that any cost above it belongs to the program.
#include <QApplication>

#include "clock_window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ClockWindow anchor(QStringLiteral("bench-anchor"));
    anchor.window.show();
    return QApplication::exec();
}
