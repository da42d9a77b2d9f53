#include "countdown_driver.h"

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <variant>

#include "runtime/control.h"
#include "runtime/inspector.h"
#include "runtime/properties.h"

namespace probe {
namespace {

// A left click at the centre of `target`, delivered to its window as a real click would be.
void click(QWidget* target) {
    QWidget* const window = target->window();
    const QPoint centre = target->mapTo(window, target->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
}

// Key presses of ASCII characters into whatever has the keyboard focus.
void type(QWidget* window, const char* characters) {
    for (const char* c = characters; *c != '\0'; ++c) {
        QWidget* focused = window->focusWidget();
        QTest::keyClick(focused != nullptr ? focused : window, *c);
    }
}

}  // namespace

void CountdownDriver::begin() {
    if (time_.startedTimers().size() != 1) {
        fail("expected exactly one timer running before any input");
    }
    clockTimer_ = time_.startedTimers().front();
    startClockTimeWait();
    startCountdown();
}

// The target hour is twelve hours from now, so the wait never ends within a run.
void CountdownDriver::startClockTimeWait() {
    const int hour = (runtime_.localNow().hour + 12) % 24;
    const std::string digits{static_cast<char>('0' + hour / 10),
                             static_cast<char>('0' + hour % 10)};
    click(widget("编辑框EX2"));
    type(widget("编辑框EX2")->window(), digits.c_str());
    click(widget("超级按钮EX3"));
    if (text("编辑框EX5") != digits + ":00:00") {
        fail("the clock-time wait did not start");
    }
    log_.write("clock-time-wait", now(), digits + ":00:00");
}

void CountdownDriver::startCountdown() {
    click(widget("编辑框EX1"));
    type(widget("编辑框EX1")->window(), "1");
    QWidget* const start = widget("超级按钮EX1");
    // Stamped just before the click: the handler starts the countdown's timer inside it.
    log_.write("countdown-start", now());
    click(start);
    if (text("标签EX2") != "60") {
        fail("the one-minute countdown did not start");
    }
}

void CountdownDriver::actionRequested() {
    QTimer::singleShot(0, [this] {
        if (finished_) {
            return;
        }
        click(widget("超级按钮EX2"));
        startCountdown();
    });
}

void CountdownDriver::finish() {
    finished_ = true;
    log_.write("end", now());
    widget("超级按钮EX1")->window()->close();
}

void CountdownDriver::clockTicked(Stamp tickedAt) {
    log_.write("clock", tickedAt, text("编辑框EX6"));
}

QWidget* CountdownDriver::widget(const char* name) {
    rt::Control* control = runtime_.inspector().control(name);
    if (control == nullptr || control->widget() == nullptr) {
        fail(std::string("no widget for ") + name);
    }
    return control->widget();
}

// The text a handler would read: the content of an edit box or the caption of a label, which
// share their property index.
static_assert(rt::EditboxEx::Content == rt::LabelEx::Caption);
std::string CountdownDriver::text(const char* name) {
    rt::Control* control = runtime_.inspector().control(name);
    if (control == nullptr) {
        fail(std::string("no control named ") + name);
    }
    return std::get<std::string>(control->get(rt::EditboxEx::Content));
}

void CountdownDriver::fail(const std::string& what) {
    std::fprintf(stderr, "bench-timing-probe: %s\n", what.c_str());
    std::fflush(nullptr);
    std::_Exit(1);
}

}  // namespace probe
