#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace finvora {

/// A file written whole or not at all. The bytes go to a temporary file beside the target
/// (named after it, ending ".tmp"), which takes the target's name only when every write, the
/// flush to disk and the check of its size succeeded; on any failure the target stays as it
/// was and the temporary file is removed. Unlike QSaveFile, a failed flush is never a success.
class GravacaoSegura
{
public:
    explicit GravacaoSegura(QString destino);
    ~GravacaoSegura();
    GravacaoSegura(const GravacaoSegura &) = delete;
    GravacaoSegura &operator=(const GravacaoSegura &) = delete;

    /// Creates the temporary file; false (with `erro()`) when it cannot be.
    bool abrir();
    /// Writes all of `bytes`; false (with `erro()`) on any failure, and every later call fails too.
    bool gravar(QByteArrayView bytes);
    /// Flushes to disk, checks the size and renames over the target; false (with `erro()`) on any
    /// failure, leaving the target as it was.
    bool concluir();
    /// Drops what was written; the target stays as it was.
    void cancelar();

    bool falhou() const { return m_falhou; }
    /// What failed, in Portuguese: "não foi possível gravar o arquivo <destino> (<motivo>)".
    QString erro() const { return m_erro; }
    QString destino() const { return m_destino; }

    /// The whole file in one call. False (with `erro`, when given) on any failure.
    static bool gravarArquivo(const QString &destino, QByteArrayView bytes, QString *erro = nullptr);

    /// The temporary name used beside `destino` ("<destino>.XXXXXX.tmp", X a letter or digit).
    static QString modeloTemporario(const QString &destino);

    /// For tests: from now on, the writes of this process fail as on a full disk (ENOSPC) once
    /// `bytes` more bytes have been written through this class; a negative value lifts the limit.
    static void simularDiscoCheioApos(qint64 bytes);

private:
    bool falhar(const QString &oQue, int codigo);

    QString m_destino;
    QString m_alvo;  // the file replaced: the target, or the file a link names
    QString m_temporario;
    int m_fd = -1;
    qint64 m_gravados = 0;
    bool m_falhou = false;
    bool m_concluido = false;
    QString m_erro;
};

} // namespace finvora
