// The anchor with the program's Chinese texts: the same bare window, plus two labels that show
// the window's captions in the faces the program draws them with (Noto Sans CJK SC, bold and
// regular). Not part of the table: it tells how much of the program's cost over the bare window
// any window showing these texts pays, for the fonts alone.
#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QWidget>

namespace {

QFont cjkFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("bench-anchor-cjk"));
    window.setFixedSize(265, 496);

    QLabel captions(QStringLiteral("当前时间: 分钟关机! 就绪…… 时 分 秒"), &window);
    captions.setFont(cjkFont(20, true));
    captions.setGeometry(0, 100, 265, 30);
    QLabel buttons(QStringLiteral("启动倒计时 暂停修改 启动定时 关机 重启 注销 休眠"), &window);
    buttons.setFont(cjkFont(12, false));
    buttons.setGeometry(0, 200, 265, 30);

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
