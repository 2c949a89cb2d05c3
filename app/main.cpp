#include <QApplication>

#include "foundation/programa.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Finvora"));
    finvora::configurarLocale(app);
    finvora::Programa programa;
    programa.iniciar();
    return app.exec();
}
