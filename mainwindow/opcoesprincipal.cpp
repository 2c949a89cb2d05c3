#include "mainwindow/opcoesprincipal.h"

#include <QAction>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/modregistro.h"
#include "foundation/opcoes.h"
#include "mainwindow/frmprincipal.h"
#include "platform/bd.h"

namespace finvora {

namespace {

frmprincipal *principal(Contexto &ctx)
{
    return dynamic_cast<frmprincipal *>(ctx.servicos.principal);
}

QString valor(bool ligado) { return ligado ? QStringLiteral("1") : QStringLiteral("0"); }

// A switch kept in the settings: the mark shows what was stored.
void alternarOpcao(Contexto &ctx, QAction *item, const Opcao &opcao)
{
    const bool ligar = !item->isChecked();
    if (opcao.gravar(ctx.config, valor(ligar)))
        item->setChecked(ligar);
}

} // namespace

void mnualertavenc_Click(Contexto &ctx)
{
    if (frmprincipal *p = principal(ctx))
        alternarOpcao(ctx, p->mnualertavenc, opcoes::AlertasVencimento);
}

void mnuatualizarsaldo_Click(Contexto &ctx)
{
    // The accounts list shows the change at its next load.
    if (frmprincipal *p = principal(ctx))
        alternarOpcao(ctx, p->mnuatualizarsaldo, opcoes::AtualizarSaldo);
}

void mnudicadia_Click(Contexto &ctx)
{
    if (frmprincipal *p = principal(ctx))
        alternarOpcao(ctx, p->mnudicadia, opcoes::ExibirDica);
}

void mnuexibirprincipal_Click(Contexto &ctx)
{
    frmprincipal *p = principal(ctx);
    if (!p)
        return;
    if (p->mnuexibirprincipal->isChecked()) {
        p->mnuexibirprincipal->setChecked(false);
        opcoes::ExibirPrincipal.gravar(ctx.config, valor(false));
        ctx.interacao.mensagem(QStringLiteral("Quando está opção está desmarcada o software não mostra os dados "
                                              "cadastrados na página principal, para exibir novamente estes dados "
                                              "basta marcar está opção!"),
                               QStringLiteral("Info"), Botoes::Ok, Icone::Informacao);
        p->mostrarCapa(true);  // the lists keep their rows behind the cover
        return;
    }
    p->mnuexibirprincipal->setChecked(true);
    opcoes::ExibirPrincipal.gravar(ctx.config, valor(true));
    p->mostrarCapa(false);
    p->CarregarContasPagar();
    p->CarregarContasReceber();
    p->CarregarCaixasBancos();
    p->CarregarConfigSoft();
}

void mnuiniciar_Click(Contexto &ctx)
{
    frmprincipal *p = principal(ctx);
    if (!p)
        return;
    const bool ligar = !p->mnuiniciar->isChecked();
    // The mark and the setting follow the autostart entry only once it was written, so the
    // program never shows a start with the session that will not happen.
    if (!GravarIniciar(ctx, ligar)) {
        ctx.interacao.erro(ligar ? QStringLiteral("não foi possível registrar o início automático do software.")
                                 : QStringLiteral("não foi possível desativar o início automático do software."));
        return;
    }
    p->mnuiniciar->setChecked(ligar);
    opcoes::Iniciar.gravar(ctx.config, valor(ligar));
}

void mnulogininiciar_Click(Contexto &ctx)
{
    frmprincipal *p = principal(ctx);
    if (!p)
        return;
    const bool exigir = !p->mnulogininiciar->isChecked();
    try {
        EstadoPrograma &estado = *ctx.estado;
        // Opened anew: the last job may have closed the connection.
        ConectarBD(ctx);
        if (!estado.conexao || !estado.conexao->aberta())
            return;  // ConectarBD has told the user
        const int linhas = estado.conexao->Execute(
            QStringLiteral("UPDATE login_inicia SET exigirlogin = ? "
                           "WHERE rowid = (SELECT MIN(rowid) FROM login_inicia)"),
            {valor(exigir)});
        if (linhas != 1)
            throw ErroBD(QStringLiteral("a tabela login_inicia não tem nenhum registro."));
    } catch (const ErroBD &e) {
        ctx.interacao.erro(e.descricao());
        return;
    }
    p->mnulogininiciar->setChecked(exigir);
}

} // namespace finvora
