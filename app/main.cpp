#include <QApplication>

#include "accounts/comandosbanco.h"
#include "accounts/comandosextrato.h"
#include "agenda/frmordemserv.h"
#include "cashflow/frmconfluxo.h"
#include "cashflow/frmpormes.h"
#include "comparisons/frmcomparacao.h"
#include "centres/comandoscentro.h"
#include "statistics/estforncli.h"
#include "entries/comandoslancamento.h"
#include "foundation/programa.h"
#include "mainwindow/frmprincipal.h"
#include "statistics/estatisticas.h"
#include "parties/comandospartes.h"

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
    finvora::registrarPartes(ctx);
    finvora::registrarComparacoes(ctx);
    finvora::registrarOrdemServico(ctx);
    finvora::registrarPorMes(ctx);
    finvora::registrarFluxo(ctx);
    finvora::registrarEstatisticas(ctx);
    finvora::registrarCentros(ctx);
    finvora::registrarEstForncli(ctx);
    programa.iniciar();
    return app.exec();
}
