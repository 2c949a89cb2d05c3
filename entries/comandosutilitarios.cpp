/*
 * Turns command names into windows for one side of the books. Each side command shows its window
 * through the context, hands it the side, and then fills it or lets it load its own data. The
 * names ending in pagar and receber are bound to one function plus a Lado, so the two sides share
 * the same code. Registration has to run before these names can be requested.
 */
#include "entries/comandosutilitarios.h"

#include "entries/apoiocomandos.h"
#include "entries/frmalerta.h"
#include "entries/frmjurosdesconto.h"
#include "entries/frmjurosparcelado.h"
#include "entries/frmmultiplos.h"
#include "entries/frmrecibo.h"
#include "entries/frmvencimento.h"
#include "entries/tabelalancamento.h"
#include "foundation/contexto.h"

namespace finvora {

using namespace Qt::StringLiterals;

void multiplosLancamentos(Contexto &ctx, Lado lado)
{
    frmmultiplos *f = ctx.mostrar<frmmultiplos>();
    f->prepararLado(lado);
    apoiocomandos::carregarListas(f, lado);
}

void reciboLancamento(Contexto &ctx, Lado lado)
{
    // The window is shown and set to the side before the entry is looked up, so with nothing
    // selected it stays open with just what prepararLado leaves in it.
    frmrecibo *f = ctx.mostrar<frmrecibo>();
    f->prepararLado(lado);
    const std::optional<QString> codigo = apoiocomandos::codigoSelecionado(ctx, lado);
    if (!codigo)
        return;
    // When the code gives no key, the shared state holds 0, while the read below still gets the
    // code as selected.
    ctx.estado->codigoselecionado = TabelaLancamento::chave(*codigo).value_or(0);
    const std::optional<Lancamento> l = apoiocomandos::lerLancamento(ctx, lado, *codigo, [&ctx](const QString &texto) {
        ctx.interacao.mensagem(texto, u"Erro"_s, Botoes::Ok, Icone::Exclamacao);
    });
    if (l)
        f->preencher(lado, *l);
}

void vencimentosDoMes(Contexto &ctx, Lado lado)
{
    ctx.mostrar<frmvencimento>()->carregar(lado);
}

void verificarVencimentos(Contexto &ctx)
{
    // Obtained with janela and not mostrar, because the alert decides for itself whether to
    // appear: it is displayed only when something is due today.
    ctx.janela<frmalerta>()->VerificarVencimentos();
}

void registrarUtilitariosLancamentos(Contexto &ctx)
{
    apoiocomandos::registrar(ctx, {
                                      {u"multiplospagar", multiplosLancamentos, Lado::Pagar},
                                      {u"multiplosreceber", multiplosLancamentos, Lado::Receber},
                                      {u"recibopagar", reciboLancamento, Lado::Pagar},
                                      {u"reciboreceber", reciboLancamento, Lado::Receber},
                                      {u"vencmespagar", vencimentosDoMes, Lado::Pagar},
                                      {u"vencmesreceber", vencimentosDoMes, Lado::Receber},
                                  });
    // The callbacks run long after this function returns, so ctx must outlive every use of the
    // registry.
    Contexto *c = &ctx;
    ctx.servicos.registrar(Subsistema::Lancamentos, u"VerificarVencimentos"_s, [c] { verificarVencimentos(*c); });
    ctx.servicos.registrar(Subsistema::Lancamentos, u"frmjurosdesconto"_s, [c] { c->mostrar<frmjurosdesconto>(); });
    ctx.servicos.registrar(Subsistema::Lancamentos, u"frmjurosparcelado"_s, [c] { c->mostrar<frmjurosparcelado>(); });
}

} // namespace finvora
