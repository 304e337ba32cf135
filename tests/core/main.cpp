// GoogleTest entry: fonts are measured, so a (headless) GUI application must exist.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "print/PageSurface.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    harunire::installFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
