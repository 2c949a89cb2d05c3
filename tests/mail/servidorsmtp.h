#pragma once
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace finvora::teste {

/// A real SMTP server on 127.0.0.1 for one test: Debian's aiosmtpd on a free port, with
/// STARTTLS on a certificate made by openssl (its own authority), AUTH accepted only after TLS
/// and only for the user and password given, every message saved and decoded, and a log of the
/// commands received.
class ServidorSmtp
{
public:
    struct Opcoes
    {
        bool tls = true;
        QString usuario = QStringLiteral("ana");
        QString senha = QStringLiteral("s3nha");
    };
    ServidorSmtp() : ServidorSmtp(Opcoes{}) {}
    explicit ServidorSmtp(const Opcoes &opcoes);
    ~ServidorSmtp();

    bool ativo() const { return m_ativo; }
    QString erro() const { return m_erro; }
    /// "127.0.0.1:PORT".
    QString endereco() const;
    int porta() const { return m_porta; }
    /// The authority that signed the server's certificate.
    QString autoridade() const { return m_dir.filePath(QStringLiteral("cert.pem")); }
    /// From now on, every message is refused with 550.
    void recusar(bool sim);
    /// The messages received, decoded: mail_from, rcpt_tos, from, to, subject, date,
    /// message_id, html, anexos [{nome, charset, arquivo}].
    QList<QJsonObject> mensagens() const;
    QByteArray bytesAnexo(const QJsonObject &anexo) const;
    /// The commands received, one per line ("EHLO", "STARTTLS", "AUTH", "MAIL", "RCPT", "DATA").
    QStringList registro() const;

    /// A port on which nothing listens.
    static int portaLivre();

private:
    QTemporaryDir m_dir;
    QProcess m_processo;
    int m_porta = 0;
    bool m_ativo = false;
    QString m_erro;
};

} // namespace finvora::teste
