// GoogleTest entry: fonts are measured, so a (headless) GUI application must exist.
#include <gtest/gtest.h>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "print/PageSurface.h"

namespace {
void setDefault(const char* name, const char* value) {
    if (qEnvironmentVariableIsEmpty(name)) qputenv(name, value);
}
}  // namespace

int main(int argc, char** argv) {
    setDefault("QT_QPA_PLATFORM", "offscreen");
    setDefault("HARUNIRE_DATA", HARUNIRE_TEST_DATA_DIR);
    setDefault("HARUNIRE_TESTDATA", HARUNIRE_TEST_TESTDATA_DIR);
    setDefault("HARUNIRE_BIN", HARUNIRE_TEST_BIN_DIR);
    // A wrong folder would only show as files "missing" in each test.
    for (const char* name : {"HARUNIRE_DATA", "HARUNIRE_TESTDATA"}) {
        if (!QDir(qEnvironmentVariable(name)).exists()) {
            std::fprintf(stderr, "%s: no folder %s\n", name,
                         qPrintable(qEnvironmentVariable(name)));
            return 1;
        }
    }
    QGuiApplication app(argc, argv);
    harunire::installFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
