#include <QApplication>

#include "accounts/comandosbanco.h"
#include "accounts/comandosextrato.h"
#include "entries/comandoslancamento.h"
#include "foundation/programa.h"
#include "mainwindow/frmprincipal.h"
#include "movement/comandosmovimento.h"
#include "reports/comandosrelatorios.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Finvora"));
    finvora::configurarLocale(app);
    finvora::Programa programa;
    finvora::Contexto &ctx = programa.contexto();
    finvora::registrarPrincipal(ctx);
    finvora::registrarLancamentos(ctx);
    finvora::registrarBancos(ctx);
    finvora::registrarExtrato(ctx);
    finvora::registrarRelatorios(ctx);
    finvora::registrarMovimento(ctx);
    programa.iniciar();
    return app.exec();
}
