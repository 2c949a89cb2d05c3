#include <QApplication>
#include <gtest/gtest.h>

#include "foundation/programa.h"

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
