#include "entries/comandosutilitarios.h"

#include "entries/frmalerta.h"
#include "entries/frmjurosdesconto.h"
#include "entries/frmjurosparcelado.h"
#include "entries/frmmultiplos.h"
#include "entries/frmrecibo.h"
#include "entries/frmvencimento.h"
#include "entries/tabelalancamento.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/janelaprincipal.h"
#include "platform/bd.h"

namespace finvora {

using namespace Qt::StringLiterals;

namespace {

template <class F> void passo(F &&f)
{
    // Openers carry on past a failing step without a message.
    try {
        f();
    } catch (...) {
    }
}

} // namespace

void multiplosLancamentos(Contexto &ctx, Lado lado)
{
    frmmultiplos *f = ctx.mostrar<frmmultiplos>();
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

void reciboLancamento(Contexto &ctx, Lado lado)
{
    frmrecibo *f = ctx.mostrar<frmrecibo>();
    f->prepararLado(lado);
    JanelaPrincipal *p = ctx.servicos.principal;
    if (!p)
        return;
    const ListaPrincipal lista = lado == Lado::Pagar ? ListaPrincipal::Pagar : ListaPrincipal::Receber;
    if (p->linhas(lista) == 0)
        return;
    const int linha = p->linhaSelecionada(lista);
    if (linha < 0)
        return;
    const QString codigo = p->textoLinha(lista, linha, 0);
    const auto chave = TabelaLancamento::chave(codigo);
    ctx.estado->codigoselecionado = chave.value_or(0);

    // Read on a connection opened now: removing an entry closes the shared one.
    std::optional<Lancamento> l;
    ConectarBD(ctx);
    try {
        if (!ctx.estado->conexao || !ctx.estado->conexao->aberta())
            throw ErroBD(u"a conexão com o banco de dados não está aberta."_s);
        if (chave)
            l = TabelaLancamento::ler(ctx.estado->conexao, lado, *chave);
    } catch (const ErroBD &e) {
        ctx.interacao.mensagem(u"Ocorreu o seguinte erro ao tentar ler os dados: "_s + e.descricao(), u"Erro"_s,
                               Botoes::Ok, Icone::Exclamacao);
        return;
    }
    if (!l) {
        ctx.interacao.mensagem(
            u"O item selecionado não foi encontrado no banco de dados, ele pode ter sido removido."_s, u"Erro"_s,
            Botoes::Ok, Icone::Exclamacao);
        return;
    }
    f->preencher(lado, *l);
}

void vencimentosDoMes(Contexto &ctx, Lado lado)
{
    ctx.mostrar<frmvencimento>()->carregar(lado);
}

void verificarVencimentos(Contexto &ctx)
{
    ctx.janela<frmalerta>()->VerificarVencimentos();
}

void registrarUtilitariosLancamentos(Contexto &ctx)
{
    Contexto *c = &ctx;
    const struct
    {
        const char16_t *nome;
        void (*comando)(Contexto &, Lado);
        Lado lado;
    } porLado[] = {
        {u"multiplospagar", multiplosLancamentos, Lado::Pagar},
        {u"multiplosreceber", multiplosLancamentos, Lado::Receber},
        {u"recibopagar", reciboLancamento, Lado::Pagar},
        {u"reciboreceber", reciboLancamento, Lado::Receber},
        {u"vencmespagar", vencimentosDoMes, Lado::Pagar},
        {u"vencmesreceber", vencimentosDoMes, Lado::Receber},
    };
    for (const auto &k : porLado) {
        const auto comando = k.comando;
        const Lado lado = k.lado;
        ctx.servicos.registrar(Subsistema::Lancamentos, QString::fromUtf16(k.nome),
                               [c, comando, lado] { comando(*c, lado); });
    }
    ctx.servicos.registrar(Subsistema::Lancamentos, u"VerificarVencimentos"_s, [c] { verificarVencimentos(*c); });
    ctx.servicos.registrar(Subsistema::Lancamentos, u"frmjurosdesconto"_s, [c] { c->mostrar<frmjurosdesconto>(); });
    ctx.servicos.registrar(Subsistema::Lancamentos, u"frmjurosparcelado"_s, [c] { c->mostrar<frmjurosparcelado>(); });
}

} // namespace finvora
