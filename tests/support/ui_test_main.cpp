// Test main for window tests: a home of the run's own, and the offscreen platform chosen before Qt
// starts, so the tests (and test discovery) run without a display and without the user's settings.
#include <QApplication>
#include <gtest/gtest.h>

#include "support/test_paths.h"

#ifdef __SANITIZE_ADDRESS__
// Under the sanitizers the window tests run without the leak check: the print system's own threads
// can still be ending when the leak checker stops the process at exit, and it then fails with a
// crash of its own (after the tests that print). Address and undefined-behaviour checks stay on; the
// computation tests and the fuzz targets keep the leak check, which is on by default.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

int main(int argc, char** argv) {
    UseAHomeOfItsOwn();
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
