/*
 * Runs the save sequence of the account dialogs: check the two required texts, write through the
 * caller's function, hide the window and refresh the main list. A blank field or a database error
 * returns false before the window is hidden, so the user can correct the input and try again.
 * Other exceptions pass through to the caller.
 */
#include "accounts/dialogobanco.h"

#include <QWidget>

#include "accounts/gravacaobanco.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/janelaprincipal.h"
#include "foundation/modfuncbasicas.h"
#include "foundation/opcoes.h"
#include "platform/bd.h"

namespace finvora::dialogobanco {

void avisar(Contexto &ctx, QWidget *janela, const QString &texto)
{
    // The window gives up its topmost place first, since it could otherwise cover the message.
    SempreNoTopo(ctx, QStringLiteral("desativo"), janela);
    ctx.interacao.mensagem(texto, QStringLiteral("Erro"), Botoes::Ok, Icone::Exclamacao);
    SempreNoTopo(ctx, QStringLiteral("ativo"), janela);
}

bool salvar(Contexto &ctx, QWidget *janela, const QString &valor, const QString &nome,
            const std::function<void(Conexao &)> &escrita)
{
    const QString falta = gravacaobanco::campoEmBranco(valor, nome);
    if (!falta.isEmpty()) {
        avisar(ctx, janela, falta);
        return false;
    }
    try {
        const auto conexao = conexaoDoTrabalho(ctx);
        escrita(*conexao);
    } catch (const ErroBD &e) {
        avisar(ctx, janela, QStringLiteral("Ocorreu o seguinte erro ao tentar cadastrar os dados: ") + e.descricao());
        return false;
    }
    janela->hide();
    if (opcoes::ExibirPrincipal.ler(ctx.config) == QStringLiteral("1"))
        ctx.servicos.naPrincipal([](JanelaPrincipal &p) { p.CarregarCaixasBancos(); });
    return true;
}

} // namespace finvora::dialogobanco
