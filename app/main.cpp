#include <QApplication>
#include <future>

#include "accounts/comandosbanco.h"
#include "accounts/comandosextrato.h"
#include "agenda/frmcompromisso.h"
#include "agenda/frmordemserv.h"
#include "cashflow/frmconfluxo.h"
#include "cashflow/frmpormes.h"
#include "centres/comandoscentro.h"
#include "comparisons/frmcomparacao.h"
#include "entries/comandoslancamento.h"
#include "foundation/programa.h"
#include "mail/comandosemail.h"
#include "mainwindow/frmprincipal.h"
#include "movement/comandosmovimento.h"
#include "parties/comandospartes.h"
#include "platform/bd.h"
#include "reports/comandosrelatorios.h"
#include "statistics/estatisticas.h"
#include "statistics/estforncli.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Finvora"));
    // The data file's key is slow to derive on purpose: it is derived while the windows are
    // built, and the first connection waits only for what is left of it.
    QCoreApplication::applicationDirPath();  // worked out here, then only read by both threads
    const auto chave = std::async(std::launch::async, [] { finvora::ChaveBanco::doPrograma(); });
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
    finvora::registrarCompromissos(ctx);
    finvora::registrarPorMes(ctx);
    finvora::registrarFluxo(ctx);
    finvora::registrarEstatisticas(ctx);
    finvora::registrarCentros(ctx);
    finvora::registrarEstForncli(ctx);
    finvora::registrarRelatorios(ctx);
    finvora::registrarMovimento(ctx);
    finvora::registrarEmail(ctx);
    programa.iniciar();
    return app.exec();
}
