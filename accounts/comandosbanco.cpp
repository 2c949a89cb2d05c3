/*
 * Ties the accounts list of the main window to the dialogs and the removal that work on it. Edit
 * and remove first copy the texts of the selected row and do nothing without one. Edit then passes
 * the name and balance on through the shared program state, while remove asks and writes at once.
 * Registration puts each command under a name, so that it can be run without a reference to its
 * function or window class.
 */
#include "accounts/comandosbanco.h"

#include "accounts/frmbanco.h"
#include "accounts/frmdatabanco.h"
#include "accounts/frmeditarbanco.h"
#include "accounts/frmsaldodia.h"
#include "accounts/gravacaobanco.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/janelaprincipal.h"
#include "platform/bd.h"

namespace finvora {

namespace {

// Column of the accounts list: name, current balance, notes, opening balance.
constexpr int ColunaSaldoAtual = 1;
constexpr int ColunaInformacoes = 2;

struct Selecao
{
    QString nome, saldo, informacoes;
};

// The fields are texts as the list shows them, so saldo is not a number read from the database. A
// missing main window, an empty list and a negative row index all give nullopt.
std::optional<Selecao> contaSelecionada(Contexto &ctx)
{
    JanelaPrincipal *p = ctx.servicos.principal;
    if (!p || p->linhas(ListaPrincipal::CaixaBanco) == 0)
        return std::nullopt;
    const int linha = p->linhaSelecionada(ListaPrincipal::CaixaBanco);
    if (linha < 0)
        return std::nullopt;
    return Selecao{p->textoLinha(ListaPrincipal::CaixaBanco, linha, 0),
                   p->textoLinha(ListaPrincipal::CaixaBanco, linha, ColunaSaldoAtual),
                   p->textoLinha(ListaPrincipal::CaixaBanco, linha, ColunaInformacoes)};
}

} // namespace

void adicionarbanco(Contexto &ctx)
{
    ctx.mostrar<frmbanco>();
}

void alterarbanco(Contexto &ctx)
{
    const auto sel = contaSelecionada(ctx);
    if (!sel)
        return;
    frmeditarbanco *janela = ctx.mostrar<frmeditarbanco>();
    // The state must be filled before carregar, which looks the account up by bancoselecionado.
    ctx.estado->bancoselecionado = sel->nome;
    ctx.estado->saldoselecionado = sel->saldo;
    janela->carregar();
}

void removerbanco(Contexto &ctx)
{
    const auto sel = contaSelecionada(ctx);
    if (!sel)
        return;
    const QString pergunta = QStringLiteral("Tem certeza que deseja remover ") + sel->nome + QStringLiteral(" (")
        + sel->informacoes + QStringLiteral(") do banco de dados?");
    if (ctx.interacao.mensagem(pergunta, QStringLiteral("Remover"), Botoes::SimNao, Icone::Pergunta) != Resposta::Sim)
        return;
    try {
        // Opened anew: the last task may have closed it, or the data file may have moved.
        const auto conexao = conexaoDoTrabalho(ctx);
        gravacaobanco::removerConta(*conexao, sel->nome);
    } catch (const ErroBD &e) {
        ctx.interacao.erroAo(QStringLiteral("ao tentar remover os dados"), e.descricao());
    }
    // Also reached after a failed removal, so the list is read again either way.
    ctx.servicos.naPrincipal([](JanelaPrincipal &p) { p.CarregarCaixasBancos(); });
}

void registrarBancos(Contexto &ctx)
{
    // The closures outlive this call, so the context must live as long as the commands can run.
    Contexto *c = &ctx;
    ctx.servicos.registrar(Subsistema::Bancos, QStringLiteral("adicionarbanco"), [c] { adicionarbanco(*c); });
    ctx.servicos.registrar(Subsistema::Bancos, QStringLiteral("alterarbanco"), [c] { alterarbanco(*c); });
    ctx.servicos.registrar(Subsistema::Bancos, QStringLiteral("removerbanco"), [c] { removerbanco(*c); });
    ctx.servicos.registrar(Subsistema::Bancos, QStringLiteral("frmdatabanco"), [c] { c->mostrar<frmdatabanco>(); });
    ctx.servicos.registrar(Subsistema::Bancos, QStringLiteral("frmsaldodia"), [c] { c->mostrar<frmsaldodia>(); });
}

} // namespace finvora
