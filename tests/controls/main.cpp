#include <gtest/gtest.h>

#include <QApplication>

#include "controls/fonts.h"

int main(int argc, char** argv) {
    // The controls are exercised without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    controls::installFontSubstitutes();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
