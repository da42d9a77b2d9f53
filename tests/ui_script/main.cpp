// ui-script: runs the program on Qt's offscreen platform and virtual time, driven by a
// script on standard input. See the README for the commands.
#include <QApplication>

#include <iostream>

#include "controls/fonts.h"
#include "script_runner.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    controls::installFontSubstitutes();
    ui_script::ScriptRunner runner(std::cin, std::cout);
    return runner.run();
}
