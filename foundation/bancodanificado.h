#pragma once
#include <QObject>
#include <QString>
#include <memory>

class QThread;

namespace finvora {

struct Contexto;
class Conexao;
class ErroBD;
class VerificacaoRapida;

/// Records that the data file at `caminho` is damaged: nothing more is written into it (the
/// open connection included) until another file takes its place (a restore). The user is told
/// once per run, with the advice to restore a backup.
void avisarBancoDanificado(Contexto &ctx, const QString &caminho);

/// For a read or a write that failed: when `e` says the data file is damaged, does the above for
/// the data file in use and returns true; otherwise returns false and does nothing.
bool avisarSeDanificado(Contexto &ctx, const ErroBD &e);

/// Keeps a connection just opened on `caminho` from writing when that file was found damaged.
void aplicarDanoConhecido(Contexto &ctx, Conexao &conexao, const QString &caminho);

/// The check of the data file at start: PRAGMA quick_check on a connection and a thread of its
/// own, so the start never waits for it; a damaged file is reported once (avisarBancoDanificado).
/// Destroying it stops a check still running.
class VerificacaoBancoInicio final : public QObject
{
    Q_OBJECT
public:
    VerificacaoBancoInicio(Contexto &ctx, QObject *parent = nullptr);
    ~VerificacaoBancoInicio() override;

    /// Checks the file ConectarBD opens now; a second call while one runs does nothing.
    void iniciar();
    bool rodando() const { return m_thread != nullptr; }

signals:
    /// The check ended; `danificado` when it found the file damaged.
    void concluida(bool danificado);

private:
    Contexto &m_ctx;
    QThread *m_thread = nullptr;
    std::shared_ptr<VerificacaoRapida> m_verificacao;
};

} // namespace finvora
