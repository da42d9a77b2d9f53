#include "runtime/application.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QThreadPool>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "controls/fonts.h"
#include "controls/read_picture.h"
#include "runtime/services.h"
#include "text/gbk.h"
#include "time/system_time_source.h"

namespace rt {
namespace {

class QtMessageLoop final : public MessageLoop {
  public:
    void run() override { QApplication::exec(); }
    void quit() override { QCoreApplication::exit(0); }
};

// The error box has no owner window; closing it ends the process with -1, skipping the
// clean-up routines.
class MessageBoxReporter final : public FatalErrorReporter {
  public:
    [[noreturn]] void reportAndExit(const std::string& boxTextGbk) override {
        QMessageBox box(QMessageBox::Critical, QString::fromUtf8("错误"),
                        QString::fromStdString(gbk::toUtf8(boxTextGbk)), QMessageBox::Ok);
        box.exec();
        std::fflush(nullptr);
        std::_Exit(255);
    }
};

}  // namespace

std::optional<std::string> readEmbeddedTemplate() {
    QFile file(QStringLiteral(":/template/main_window.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll().toStdString();
}

int runApplication(int argc, char** argv, const Program& program) {
#if defined(__GLIBC__)
    // One heap for every thread. The helper threads work for a few milliseconds at start; a
    // heap of their own would keep the full-size pictures they decoded, freed since, dirty for
    // the life of the program (800 kB, measured).
    mallopt(M_ARENA_MAX, 1);
#endif
    // Connecting to the display takes the window thread a while; fontconfig loads its set-up
    // meanwhile, which the first control's font would otherwise wait for.
    std::thread fontConfiguration(controls::loadFontConfiguration);
    QApplication application(argc, argv);
    fontConfiguration.join();
    // Qt spreads the conversion of a large picture over its global thread pool, a thread per
    // core. The window's few pictures are converted once, at start: one helper thread does,
    // without a stack and a heap arena for each core.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // The runtime decides when the program ends: when no loaded window is left.
    QApplication::setQuitOnLastWindowClosed(false);
    controls::installFontSubstitutes();
    // The window has no icon of its own: the program's icon stands for it in the taskbar.
    // Read like the skin's pictures: QIcon::addFile would have Qt probe every image plugin.
    QIcon icon;
    icon.addPixmap(
        QPixmap::fromImage(controls::readPicture(QStringLiteral(":/icons/shutdown-timer-48.png"))));
    icon.addPixmap(
        QPixmap::fromImage(controls::readPicture(QStringLiteral(":/icons/shutdown-timer.png"))));
    QApplication::setWindowIcon(icon);

    timing::SystemTimeSource time;
    const std::unique_ptr<power::ShutdownOperation> shutdown = power::makeSystemShutdownOperation();
    MessageBoxReporter reporter;
    QtMessageLoop loop;
    Services services{time, *shutdown, reporter, loop, readEmbeddedTemplate};
    Runtime runtime(program, services);
    return runtime.run();
}

}  // namespace rt
