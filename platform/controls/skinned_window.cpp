#include "controls/skinned_window.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace controls {

SkinnedWindow::SkinnedWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint) {
    installEventFilter(this);
}

void SkinnedWindow::centreOnScreen() {
    const QScreen* target = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (target == nullptr) {
        return;
    }
    const QRect area = target->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void SkinnedWindow::watchForEscape(QWidget* widget) {
    // A popup of a control (its menu) is a window of its own, where Esc only closes the popup.
    if (widget->isWindow()) {
        return;
    }
    widget->installEventFilter(this);  // installing twice keeps one filter
    for (QWidget* descendant : widget->findChildren<QWidget*>()) {
        if (!descendant->isWindow()) {
            descendant->installEventFilter(this);
        }
    }
}

void SkinnedWindow::childEvent(QChildEvent* event) {
    // Controls are added after the window exists; each gets the Esc filter as it arrives, so the
    // key closes the window before a focused control can use it.
    if ((event->added() || event->polished()) && event->child()->isWidgetType()) {
        watchForEscape(static_cast<QWidget*>(event->child()));
    }
    QWidget::childEvent(event);
}

bool SkinnedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SkinnedWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

void SkinnedWindow::mousePressEvent(QMouseEvent* event) {
    // Presses reach the window only where no enabled control took them.
    if (event->button() == Qt::LeftButton) {
        dragging_ = true;
        grabOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void SkinnedWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // The window manager moves the window where it can; elsewhere the window follows the mouse.
    if (windowHandle() != nullptr && windowHandle()->startSystemMove()) {
        dragging_ = false;
    } else {
        move(event->globalPosition().toPoint() - grabOffset_);
    }
    event->accept();
}

void SkinnedWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = false;
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace controls
