// The second anchor: the bare window of main.cpp, plus every text the program shows at start,
// each at its control's place in the face, size and weight the program draws it with (Noto Sans
// CJK SC, which stands in for the template's "微软雅黑" and "华文细黑"). Any window that shows
// these texts pays for these fonts; against this anchor the ratio measures the program itself.
// The clock label is drawn like the program's clock box, 22 px bold.
#include <QApplication>
#include <QLabel>

#include "clock_window.h"

namespace {

struct StartUpText {
    const char* text;
    QRect place;
    int pixelSize;
    bool bold;
};

// The window template's texts at start, in creation order. The remaining-seconds label and the
// clock box are empty then, the hidden target box is never drawn, and the frame has no title.
const StartUpText kTexts[] = {
    {"启动倒计时", {6, 400, 127, 39}, 12, false},
    {"暂停修改", {160, 400, 96, 39}, 12, false},
    {"输入时间倒计时关机!", {6, 334, 145, 32}, 14, true},
    {"分钟关机!", {154, 337, 104, 29}, 20, true},
    {"就绪……", {5, 456, 259, 24}, 18, true},
    {"关机", {8, 196, 48, 24}, 12, false},
    {"重启", {72, 196, 48, 24}, 12, false},
    {"注销", {136, 196, 48, 24}, 12, false},
    {"休眠", {200, 196, 48, 24}, 12, false},
    {"当前时间:", {2, 225, 104, 29}, 20, true},
    {"00", {8, 256, 48, 32}, 22, true},
    {"00", {94, 256, 45, 32}, 22, true},
    {"00", {177, 256, 48, 32}, 22, true},
    {"时", {59, 264, 32, 24}, 20, true},
    {"分", {142, 264, 32, 24}, 20, true},
    {"秒", {228, 262, 32, 24}, 20, true},
    {"启动定时", {8, 293, 104, 38}, 12, false},
    {"暂停修改", {154, 293, 104, 38}, 12, false},
};

QFont cjkFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);

    ClockWindow anchor(QStringLiteral("bench-anchor-cjk"));
    anchor.clock.setFont(cjkFont(22, true));
    for (const StartUpText& shown : kTexts) {
        auto* label = new QLabel(QString::fromUtf8(shown.text), &anchor.window);
        label->setFont(cjkFont(shown.pixelSize, shown.bold));
        label->setGeometry(shown.place);
    }

    anchor.window.show();
    return QApplication::exec();
}
