#include "entries/comandoslancamento.h"

#include <QCoreApplication>

#include "entries/comandosutilitarios.h"

#include "entries/frmadicionar.h"
#include "entries/frmeditar.h"
#include "entries/tabelalancamento.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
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

template <class F> void passo(F &&f)
{
    // Openers carry on past a failing step without a message.
    try {
        f();
    } catch (...) {
    }
}

} // namespace

void adicionarLancamento(Contexto &ctx, Lado lado)
{
    frmadicionar *f = ctx.mostrar<frmadicionar>();
    f->prepararLado(lado);
    if (lado == Lado::Pagar) {
        passo([f] { f->carregarfornecedor(); });
        passo([f] { f->planopagar(); });
        passo([f] { f->carregarbanco(); });
    } else {
        passo([f] { f->carregarbanco(); });
        passo([f] { f->carregarcliente(); });
        passo([f] { f->planoreceber(); });
    }
}

void alterarLancamento(Contexto &ctx, Lado lado)
{
    JanelaPrincipal *p = ctx.servicos.principal;
    if (!p)
        return;
    const ListaPrincipal lista = listaDo(lado);
    if (p->linhas(lista) == 0)
        return;
    const int linha = p->linhaSelecionada(lista);
    if (linha < 0)
        return;  // rows but none chosen: nothing to edit
    const QString codigo = p->textoLinha(lista, linha, 0);

    // The row is read on a connection opened now, before any field changes, so that one entry's
    // values never show under another entry's key.
    std::optional<Lancamento> l;
    ConectarBD(ctx);
    try {
        if (!ctx.estado->conexao || !ctx.estado->conexao->aberta())
            throw ErroBD(u"a conexão com o banco de dados não está aberta."_s);
        if (const auto chave = TabelaLancamento::chave(codigo))
            l = TabelaLancamento::ler(ctx.estado->conexao, lado, *chave);
    } catch (const ErroBD &e) {
        avisar(ctx, u"Ocorreu o seguinte erro ao tentar ler os dados: "_s + e.descricao());
        return;
    }
    if (!l) {
        avisar(ctx, u"O item selecionado não foi encontrado no banco de dados, ele pode ter sido removido."_s);
        return;
    }
    frmeditar *f = ctx.mostrar<frmeditar>();
    f->carregarLancamento(lado, codigo, *l);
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
    const int linha = p->linhaSelecionada(lista);
    if (linha < 0)
        return;
    const QString codigo = p->textoLinha(lista, linha, 0);
    ctx.estado->codigoselecionado = TabelaLancamento::chave(codigo).value_or(0);

    // The table row goes first; the list row only follows once exactly that row has gone.
    ConectarBD(ctx);
    bool removido = false;
    try {
        const std::shared_ptr<Conexao> conexao = ctx.estado->conexao;
        if (!conexao || !conexao->aberta())
            throw ErroBD(u"a conexão com o banco de dados não está aberta."_s);
        const auto chave = TabelaLancamento::chave(codigo);
        Transacao t(*conexao);
        const int n = chave ? TabelaLancamento::excluir(*conexao, lado, *chave) : 0;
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
    if (ctx.estado->conexao)
        ctx.estado->conexao->Close();
    QCoreApplication::processEvents();
    // The main window may have gone while events ran.
    ctx.servicos.naPrincipal(
        [lado](JanelaPrincipal &j) { j.selecionarAba(lado == Lado::Pagar ? abas::Pagar : abas::Receber); });
}

void registrarLancamentos(Contexto &ctx)
{
    Contexto *c = &ctx;
    const struct
    {
        const char16_t *nome;
        void (*comando)(Contexto &, Lado);
        Lado lado;
    } comandos[] = {
        {u"adicionarpagar", adicionarLancamento, Lado::Pagar},
        {u"adicionarreceber", adicionarLancamento, Lado::Receber},
        {u"alterarpagar", alterarLancamento, Lado::Pagar},
        {u"alterarreceber", alterarLancamento, Lado::Receber},
        {u"removerpagar", removerLancamento, Lado::Pagar},
        {u"removerreceber", removerLancamento, Lado::Receber},
    };
    for (const auto &k : comandos) {
        const auto comando = k.comando;
        const Lado lado = k.lado;
        ctx.servicos.registrar(Subsistema::Lancamentos, QString::fromUtf16(k.nome),
                               [c, comando, lado] { comando(*c, lado); });
    }
    registrarUtilitariosLancamentos(ctx);
}

} // namespace finvora
