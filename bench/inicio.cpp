/*
 * Starts the program's windows within the current process and reads that process's memory use. A
 * Partida builds registry and context, iniciar() loads the login window and lets events run, and
 * the destructor takes it all down.
 */
#include "inicio.h"

#include <QCoreApplication>
#include <QFile>
#include <sys/resource.h>

#include "accounts/comandosbanco.h"
#include "accounts/comandosextrato.h"
#include "entries/comandoslancamento.h"
#include "foundation/frmlogin.h"
#include "foundation/opcoes.h"
#include "mainwindow/frmprincipal.h"
#include "platform/bd.h"
#include "platform/listaview.h"

namespace finvora::inicio {

void prepararLivro(const QString &pasta, Configuracoes &config)
{
    opcoes::ExibirDica.gravar(config, QStringLiteral("0"));
    auto c = Conexao::abrirArquivo(pasta + QStringLiteral("/dados.fnvdb"), ChaveBanco::doPrograma());
    c->Execute(QStringLiteral("UPDATE login_inicia SET exigirlogin = '0'"));
}

// m_janelas is declared before m_ctx, so it already exists when *m_janelas is read here.
Partida::Partida(Configuracoes &config, Interacao &interacao, Shell &shell, Relogio &relogio)
    : m_janelas(std::make_unique<Janelas>()),
      m_ctx(std::make_unique<Contexto>(Contexto{config, interacao, shell, relogio, *m_janelas}))
{
    m_ctx->estado->encerrar = [] {};
    registrarPrincipal(*m_ctx);
    registrarLancamentos(*m_ctx);
    registrarBancos(*m_ctx);
    registrarExtrato(*m_ctx);
}

Partida::~Partida()
{
    m_janelas->descarregarTodas();
    // processEvents alone may leave deferred deletions pending, so they are sent explicitly while
    // the context and registry still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    m_ctx.reset();
    m_janelas.reset();
}

int Partida::iniciar()
{
    m_ctx->janela<frmlogin>()->Form_Load();
    // Idle: what the start posted (paints, timers due now) has run.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // A result of -1 tells that no main window was found.
    frmprincipal *p = m_ctx->achar<frmprincipal>();
    return p ? p->lstpagar->numLinhas() : -1;
}

double picoResidenteMiB()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double residenteMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // A line such as VmRSS: 51200 kB loses its label, keeps the first word and gives 50 MiB.
    for (const QByteArray &linha : f.readAll().split('\n'))
        if (linha.startsWith("VmRSS:"))
            return linha.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

} // namespace finvora::inicio
