/*
 * Carries out adding, editing and removing an entry, with one function per action that takes the
 * side as a parameter. Adding opens a dialog and fills its lists; editing reads the entry first
 * and opens its dialog only if that worked. Removing asks for confirmation, deletes inside a
 * transaction and then brings the main list into line. Registration ties each function to a
 * command name for each side.
 */
#include "entries/comandoslancamento.h"


#include "entries/apoiocomandos.h"
#include "entries/comandosutilitarios.h"

#include "entries/frmadicionar.h"
#include "entries/frmeditar.h"
#include "entries/tabelalancamento.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/frmcarregando.h"
#include "foundation/janelaprincipal.h"
#include "foundation/modfuncbasicas.h"
#include "platform/bd.h"

namespace finvora {

using namespace Qt::StringLiterals;

namespace {

ListaPrincipal listaDo(Lado lado)
{
    return lado == Lado::Pagar ? ListaPrincipal::Pagar : ListaPrincipal::Receber;
}

/// A message of a command; an open edit dialog leaves the top while it shows.
void avisar(Contexto &ctx, const QString &texto)
{
    QWidget *dialogo = ctx.achar<frmeditar>();
    SempreNoTopo(ctx, u"desativo"_s, dialogo);
    ctx.interacao.mensagem(texto, u"Erro"_s, Botoes::Ok, Icone::Exclamacao);
    SempreNoTopo(ctx, u"ativo"_s, dialogo);
}

} // namespace

void adicionarLancamento(Contexto &ctx, Lado lado)
{
    frmadicionar *f = ctx.mostrar<frmadicionar>();
    f->prepararLado(lado);
    // Each loader runs on its own, so one that throws leaves its list unfilled while the others
    // are still tried.
    apoiocomandos::carregarListas(f, lado);
}

void alterarLancamento(Contexto &ctx, Lado lado)
{
    // Rows but none chosen: nothing to edit.
    const std::optional<QString> codigo = apoiocomandos::codigoSelecionado(ctx, lado);
    if (!codigo)
        return;
    // Read before the dialog is shown, so that a failed read ends with a message and leaves any
    // edit dialog already open with its values.
    const std::optional<Lancamento> l =
        apoiocomandos::lerLancamento(ctx, lado, *codigo, [&ctx](const QString &texto) { avisar(ctx, texto); });
    if (!l)
        return;
    frmeditar *f = ctx.mostrar<frmeditar>();
    f->carregarLancamento(lado, *codigo, *l);
}

void removerLancamento(Contexto &ctx, Lado lado)
{
    JanelaPrincipal *p = ctx.servicos.principal;
    if (!p)
        return;
    const ListaPrincipal lista = listaDo(lado);
    if (p->linhas(lista) == 0)
        return;
    if (ctx.interacao.mensagem(u"Tem certeza que deseja remover o item selecionado do banco de dados?"_s,
                               u"Remover"_s, Botoes::SimNao, Icone::Pergunta)
        != Resposta::Sim)
        return;
    // The selection is taken after the question is answered, so the row removed is the one
    // selected at that moment, and a negative number means none.
    const int linha = p->linhaSelecionada(lista);
    if (linha < 0)
        return;
    const QString codigo = p->textoLinha(lista, linha, 0);
    // The shared state gets 0 when the code yields no key. The deletion below works from its own
    // `chave` and never from this value.
    ctx.estado->codigoselecionado = TabelaLancamento::chave(codigo).value_or(0);

    // The table row goes first; the list row only follows once exactly that row has gone.
    bool removido = false;
    try {
        const std::shared_ptr<Conexao> conexao = conexaoDoTrabalho(ctx);
        const auto chave = TabelaLancamento::chave(codigo);
        Transacao t(*conexao);
        // Without a key nothing is deleted and `n` is 0, which leads to the "not found" error.
        const int n = chave ? TabelaLancamento::excluir(*conexao, lado, *chave) : 0;
        // Any count but 1 throws before `confirmar` is reached. With 2 rows, the promise that
        // nothing was removed rests on the transaction being undone when `t` goes out of scope
        // unconfirmed.
        if (n != 1)
            throw ErroBD(n == 0 ? u"o item selecionado não foi encontrado no banco de dados."_s
                                : u"mais de um item corresponde ao item selecionado; nada foi removido."_s);
        t.confirmar();
        removido = true;
    } catch (const ErroBD &e) {
        ctx.interacao.mensagem(u"Ocorreu o seguinte erro ao tentar remover os dados: "_s + e.descricao(),
                               u"Erro"_s, Botoes::Ok, Icone::Exclamacao);
    }
    if (removido)
        p->removerLinha(lista, linha);
    // Runs after success and failure alike. The connection is the shared one, so later work must
    // open it again, as lerLancamento does through ConectarBD.
    if (ctx.estado->conexao)
        ctx.estado->conexao->Close();
    // Pending events run here, so `p` must not be used beyond this line; the tab is selected
    // through naPrincipal instead.
    Progresso::ceder();
    // The main window may have gone while events ran.
    ctx.servicos.naPrincipal(
        [lado](JanelaPrincipal &j) { j.selecionarAba(lado == Lado::Pagar ? abas::Pagar : abas::Receber); });
}

void registrarLancamentos(Contexto &ctx)
{
    // Each function appears twice, differing only in side. A name paired with the wrong side would
    // still compile and act on the other table.
    apoiocomandos::registrar(ctx, {
                                      {u"adicionarpagar", adicionarLancamento, Lado::Pagar},
                                      {u"adicionarreceber", adicionarLancamento, Lado::Receber},
                                      {u"alterarpagar", alterarLancamento, Lado::Pagar},
                                      {u"alterarreceber", alterarLancamento, Lado::Receber},
                                      {u"removerpagar", removerLancamento, Lado::Pagar},
                                      {u"removerreceber", removerLancamento, Lado::Receber},
                                  });
    registrarUtilitariosLancamentos(ctx);
}

} // namespace finvora
