#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

namespace finvora {

/// One outgoing mail through an SMTP server, over libcurl. The program sets the members, adds
/// attachment paths and calls `send`, which carries out the whole exchange and emits exactly one
/// of `sent` or `failed` before it returns.
///
/// `server` is "host[:port]": port 465 speaks TLS from the start; any other port (587 when none
/// is given) upgrades with STARTTLS, which is required whenever a user name is set, so a login
/// never crosses the network in clear. Certificates are checked against the system's
/// authorities (or `autoridade`, a file of authorities).
class Correio final : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    QString server;
    QString mailfrom;  // "<address>"
    QString sendto;    // "<address>"
    QString messagesubject;
    QString username;
    QString password;
    QString messagehtml;
    /// File paths; each file becomes an attachment.
    QStringList attachments;

    /// Authorities to check the server's certificate against, in place of the system's.
    QString autoridade;
    /// Seconds allowed to connect; the most a server may stay silent, or a transfer stand still,
    /// before the send stops; and the whole exchange.
    int tempoConexao = 20;
    int tempoSemProgresso = 60;
    int tempoTotal = 300;

    /// Sends the mail; emits `sent` or `failed` once before it returns. The exchange runs on a
    /// thread of its own; meanwhile this thread keeps handling events other than the user's input.
    void send();

    /// The message as it goes to the server (headers and MIME parts, CR LF line ends).
    QByteArray mensagem() const;

signals:
    void sent();
    /// `codigo`: libcurl's result, or -1 for a failure before the exchange; `descricao`: the cause,
    /// in Portuguese (causaFalhaEnvio).
    void failed(int codigo, const QString &descricao);

private:
    bool montar(QByteArray &saida, QString &erro) const;
};

/// The cause of a failed send in Portuguese, for libcurl's result `codigo`: server not found,
/// connection refused, no answer, login refused, no TLS offered, certificate not trusted …
QString causaFalhaEnvio(int codigo);

/// The address inside "<address>" (or the text itself when it has no angle brackets).
QString enderecoDe(const QString &caixa);

} // namespace finvora
