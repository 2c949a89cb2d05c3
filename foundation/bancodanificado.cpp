/*
 * Records which database file is known to be damaged, refuses writes on connections to it and
 * tells the user. The damage is learned either from a failed database call or from the background
 * check at start-up, and both routes end in avisarBancoDanificado. It is tied to the file's
 * identity and not its path, so another file put in the same place is not taken for the damaged
 * one.
 */
#include "foundation/bancodanificado.h"

#include <QThread>
#include <atomic>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "platform/bd.h"

namespace finvora {

void avisarBancoDanificado(Contexto &ctx, const QString &caminho)
{
    EstadoPrograma &estado = *ctx.estado;
    const QByteArray arquivo = Conexao::identidadeArquivo(caminho);
    if (arquivo.isEmpty())
        return;
    // The comparison must come before the assignment, or no file would count as new and the
    // message would never appear. Repeated reports of the same file stay silent.
    const bool novo = estado.arquivoDanificado != arquivo;
    estado.arquivoDanificado = arquivo;
    // The open connection is checked by its own path, which may differ from the reported one, and
    // writes are refused before the message is raised.
    if (estado.conexao && estado.conexao->aberta())
        aplicarDanoConhecido(ctx, *estado.conexao, estado.conexao->caminho());
    if (novo)
        ctx.interacao.erro(textoBancoDanificado());
}

bool avisarSeDanificado(Contexto &ctx, const ErroBD &e)
{
    if (!e.danificado())
        return false;
    avisarBancoDanificado(ctx, caminhoBancoDados(ctx));
    return true;
}

void aplicarDanoConhecido(Contexto &ctx, Conexao &conexao, const QString &caminho)
{
    const QByteArray &danificado = ctx.estado->arquivoDanificado;
    // The test for empty comes first because an unidentified file also has an empty identity,
    // which would otherwise equal "no damage recorded".
    if (!danificado.isEmpty() && conexao.aberta() && Conexao::identidadeArquivo(caminho) == danificado)
        conexao.recusarEscritas();
}

VerificacaoBancoInicio::VerificacaoBancoInicio(Contexto &ctx, QObject *parent) : QObject(parent), m_ctx(ctx) {}

VerificacaoBancoInicio::~VerificacaoBancoInicio()
{
    // A QThread must not be destroyed while it runs, so the check is interrupted and waited for.
    // It is deleted directly because the finished handler no longer runs once this object is gone.
    if (m_thread) {
        m_verificacao->interromper();
        m_thread->wait();
        delete m_thread;
    }
}

void VerificacaoBancoInicio::iniciar()
{
    if (m_thread)
        return;
    const QString caminho = caminhoBancoDados(m_ctx);
    const QByteArray arquivo = Conexao::identidadeArquivo(caminho);
    if (arquivo.isEmpty())
        return;
    m_verificacao = std::make_shared<VerificacaoRapida>();
    // Shared by the worker and the handler, which both outlive this call. The initial value means
    // a check that stored no result does not count as damage.
    auto resultado = std::make_shared<std::atomic<int>>(int(VerificacaoRapida::Resultado::NaoVerificado));
    // The worker captures copies and shared pointers but not this object, so it never touches the
    // context from its own thread.
    m_thread = QThread::create([v = m_verificacao, caminho, resultado] {
        resultado->store(int(v->executar(caminho, ChaveBanco::doPrograma())));
    });
    // With this object as the receiver, the handler runs in its thread, where the state and the
    // user messages can be used. Clearing m_thread there allows a later check.
    connect(m_thread, &QThread::finished, this, [this, caminho, arquivo, resultado] {
        m_thread->deleteLater();
        m_thread = nullptr;
        // A file restored in its place meanwhile is another file: the result is not its.
        const bool danificado = VerificacaoRapida::Resultado(resultado->load()) == VerificacaoRapida::Resultado::Danificado
            && Conexao::identidadeArquivo(caminho) == arquivo;
        if (danificado)
            avisarBancoDanificado(m_ctx, caminho);
        emit concluida(danificado);
    });
    m_thread->start(QThread::LowPriority);
}

} // namespace finvora
