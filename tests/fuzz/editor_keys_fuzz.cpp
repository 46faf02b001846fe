// The output editor's text box against Qt's plain-text box holding the same text one line per block:
// the input chooses a text and a run of keys, input-method texts, clipboard actions and undo, and
// after each the text, the cursor and the selection of both must be equal.
#include "tests/fuzz/fuzz_target.h"

#include "tests/platform/editor_keys_against_plain_box.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
// As the window tests: the windowing system's own allocations live to the end of the process.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One application for the whole run, never ended: ended among the program's static objects at
    // exit, it would outlive the platform it ends with.
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "editor_keys_fuzz";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)app;
    editor_keys::Choices choices(data, size);
    const std::string parted = editor_keys::RunAgainstPlainBox(choices, 200);
    if (!parted.empty()) std::fprintf(stderr, "%s\n", parted.c_str());
    FUZZ_CHECK(parted.empty());
    return 0;
}
