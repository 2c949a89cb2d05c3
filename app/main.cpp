#include <QApplication>

#include "accounts/comandosbanco.h"
#include "accounts/comandosextrato.h"
#include "entries/comandoslancamento.h"
#include "foundation/programa.h"
#include "mail/comandosemail.h"
#include "mainwindow/frmprincipal.h"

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
    finvora::registrarEmail(ctx);
    programa.iniciar();
    return app.exec();
}
