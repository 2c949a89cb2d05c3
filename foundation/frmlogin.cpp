#include "foundation/frmlogin.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/modbackup.h"
#include "foundation/modfuncbasicas.h"

namespace finvora {

void abrirJanelaPrincipal(Contexto &ctx, bool carregarDados)
{
    if (ctx.estado->abrirPrincipal) {
        ctx.estado->abrirPrincipal(carregarDados);
        return;
    }
    // Until the main window's module sets the hook, a plain window stands in for it, so the
    // program never runs on with no window at all; closing it ends the program.
    auto *janela = new QLabel(QStringLiteral("Finvora organizando a sua vida financeira!"));
    janela->setObjectName(QStringLiteral("frmprovisoria"));
    janela->setWindowTitle(QStringLiteral("Finvora"));
    janela->setAlignment(Qt::AlignCenter);
    janela->resize(480, 240);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->show();
}

void encerrarPrograma(Contexto &ctx)
{
    if (ctx.estado->encerrar)
        ctx.estado->encerrar();
    else
        QCoreApplication::quit();
}

frmlogin::frmlogin(Contexto &ctx, QWidget *parent)
    : JanelaLogin(ctx, QStringLiteral("Sistema de Autenticação"),
                  QStringLiteral("> O login do usuário é importante para garantir que somente pessoas autorizadas "
                                 "terão acesso ao software, protegendo assim sua privacidade e segurança."),
                  QStringLiteral("Entrar ..."), parent)
{
    setObjectName(QStringLiteral("frmlogin"));
}

void frmlogin::Form_Load()
{
    // Copies a backup or restore killed midway left behind.
    removerSobrasDeCopias(m_ctx);
    ConectarBD(m_ctx);
    SempreNoTopo(m_ctx, QStringLiteral("ativo"), this);
    QString flag;
    bool lido = false;
    EstadoPrograma &estado = *m_ctx.estado;
    estado.rslogininicia = std::make_shared<Recordset>();
    try {
        Recordset &rs = *estado.rslogininicia;
        rs.Open(QStringLiteral("login_inicia"), estado.conexao);
        if (!(rs.bof() && rs.eof())) {
            rs.MoveLast();
            rs.MoveFirst();
            flag = rs.texto(QStringLiteral("exigirlogin"));
            lido = true;
        }
    } catch (const ErroBD &) {
        // A flag that cannot be read keeps the login.
    }
    estado.rslogininicia->Close();
    estado.rslogininicia.reset();
    if (lido && flag == QStringLiteral("0")) {
        hide();
        abrirJanelaPrincipal(m_ctx, true);
    } else {
        Janelas::exibir(this);
        txtusuario->setFocus();
    }
}

void frmlogin::cmdcancelar_Click()
{
    m_ctx.janelas.descarregar(this);
}

void frmlogin::semUsuarios()
{
    hide();
    abrirJanelaPrincipal(m_ctx, false);
}

void frmlogin::aceito()
{
    hide();
    abrirJanelaPrincipal(m_ctx, false);
    // The main window's own work reopens it.
    if (m_ctx.estado->conexao)
        m_ctx.estado->conexao->Close();
}

void frmlogin::closeEvent(QCloseEvent *evento)
{
    // Unloading the login ends the program: every other window goes first, newest first.
    QList<QWidget *> outras = m_ctx.janelas.carregadas();
    outras.removeAll(this);
    for (qsizetype i = outras.size() - 1; i >= 0; --i) {
        if (!m_ctx.janelas.descarregar(outras[i])) {
            evento->ignore();
            return;
        }
    }
    evento->accept();
    encerrarPrograma(m_ctx);
}

} // namespace finvora
