#include <QApplication>
#include <gtest/gtest.h>

#include "foundation/programa.h"

#if defined(__SANITIZE_ADDRESS__)
// Built with FINVORA_SANITIZERS: what the sanitizers report is a fault of the test run. Leaks are
// looked for only on demand (ASAN_OPTIONS=detect_leaks=1): LeakSanitizer stops the process with
// ptrace, which some containers bar, and a run must not fail for that.
extern "C" const char *__asan_default_options() { return "detect_leaks=0:abort_on_error=1"; }
extern "C" const char *__ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
#endif

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");  // QT_QPA_PLATFORM=xcb to watch
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Finvora"));
    finvora::configurarLocale(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
