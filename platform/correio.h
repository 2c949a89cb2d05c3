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
    /// Seconds allowed to connect, and for the whole exchange.
    int tempoConexao = 20;
    int tempoTotal = 300;

    /// Sends the mail; emits `sent` or `failed` once before it returns.
    void send();

    /// The message as it goes to the server (headers and MIME parts, CR LF line ends).
    QByteArray mensagem() const;

signals:
    void sent();
    void failed(int codigo, const QString &descricao);

private:
    bool montar(QByteArray &saida, QString &erro) const;
};

/// The address inside "<address>" (or the text itself when it has no angle brackets).
QString enderecoDe(const QString &caixa);

} // namespace finvora
