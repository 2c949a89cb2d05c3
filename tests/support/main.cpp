#include <QApplication>
#include <gtest/gtest.h>

#include "foundation/programa.h"

#if defined(__SANITIZE_ADDRESS__)
// Built with FINVORA_SANITIZERS: what the sanitizers report is a fault of the test run. Leaks are
// not looked for: Qt, fontconfig and the platform plugin keep caches for the life of the process
// that LeakSanitizer would report at every exit.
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
