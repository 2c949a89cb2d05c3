/*
 * Runs a local SMTP server as a Python child process and lets a test inspect what a mail client
 * sent to it. The constructor writes the script to a folder, makes a certificate if TLS is wanted,
 * starts the process and waits for its ready line. From then on the two sides talk through files
 * in that folder: the script records commands, messages and attachments, and the reading methods
 * load them. In the other direction, a marker file tells the script to refuse messages. The
 * destructor ends the process by closing its standard input.
 */
#include "servidorsmtp.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>

namespace finvora::teste {

namespace {

// A message gets as its number the count of .json files already there: the first is 0, giving
// 0.eml, 0.json and attachments 0.anexo0, 0.anexo1. The JSON is written after the other files and
// before the 250 reply, so a client that has seen the acceptance can count on all of them. A
// refused message returns before the numbering and uses up no number. AUTH is logged before the
// login is checked, so failed attempts show in the record too. The final read of stdin blocks,
// keeping the server up until the parent closes the pipe.
const char *const Script = R"PY(
import asyncio, json, os, ssl, sys, email, email.policy
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

porta, pasta, tls, usuario, senha = int(sys.argv[1]), sys.argv[2], sys.argv[3] == '1', sys.argv[4], sys.argv[5]

def registrar(cmd):
    with open(os.path.join(pasta, 'registro.txt'), 'a') as f:
        f.write(cmd + '\n')

class Tratador:
    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        registrar('EHLO')
        session.host_name = hostname
        return responses
    def handle_STARTTLS(self, server, session, envelope):
        registrar('STARTTLS')
        return True
    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        registrar('MAIL ' + address)
        envelope.mail_from = address
        return '250 OK'
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        registrar('RCPT ' + address)
        envelope.rcpt_tos.append(address)
        return '250 OK'
    async def handle_DATA(self, server, session, envelope):
        registrar('DATA')
        if os.path.exists(os.path.join(pasta, 'recusar')):
            return '550 Mensagem recusada'
        n = len([f for f in os.listdir(pasta) if f.endswith('.json')])
        bruto = envelope.original_content
        with open(os.path.join(pasta, '%d.eml' % n), 'wb') as f:
            f.write(bruto)
        msg = email.message_from_bytes(bruto, policy=email.policy.default)
        saida = {'mail_from': envelope.mail_from, 'rcpt_tos': envelope.rcpt_tos, 'from': msg['From'],
                 'to': msg['To'], 'subject': msg['Subject'], 'date': msg['Date'] or '',
                 'message_id': msg['Message-ID'] or '', 'content_type': msg.get_content_type(),
                 'html': '', 'anexos': [], 'cabecalhos': bruto.split(b'\r\n\r\n')[0].decode('ascii', 'replace')}
        for parte in msg.walk():
            if parte.get_content_type() == 'text/html' and not parte.get_filename():
                saida['html'] = parte.get_payload(decode=True).decode(parte.get_content_charset() or 'ascii')
            elif parte.get_filename():
                arquivo = '%d.anexo%d' % (n, len(saida['anexos']))
                with open(os.path.join(pasta, arquivo), 'wb') as f:
                    f.write(parte.get_payload(decode=True))
                saida['anexos'].append({'nome': parte.get_filename(), 'charset': parte.get_content_charset() or '',
                                        'arquivo': arquivo})
        with open(os.path.join(pasta, '%d.json' % n), 'w') as f:
            json.dump(saida, f)
        return '250 Mensagem aceita'

def autenticar(server, session, envelope, mechanism, auth_data):
    registrar('AUTH')
    ok = auth_data.login.decode() == usuario and auth_data.password.decode() == senha
    # handled=False: a refused login is answered 535, as real servers do (the default answers nothing)
    return AuthResult(success=ok, handled=False)

parametros = dict(authenticator=autenticar, auth_require_tls=True, auth_required=False)
if tls:
    contexto = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    contexto.load_cert_chain(os.path.join(pasta, 'cert.pem'), os.path.join(pasta, 'key.pem'))
    parametros['tls_context'] = contexto
controlador = Controller(Tratador(), hostname='127.0.0.1', port=porta, **parametros)
controlador.start()
print('PRONTO', flush=True)
sys.stdin.read()
controlador.stop()
)PY";

} // namespace

// Listening on port 0 makes the system pick an unused port. The socket closes on return, which
// frees the number for the Python process to bind.
int ServidorSmtp::portaLivre()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// Failures are reported through m_erro rather than thrown; m_ativo becomes true once the script
// has announced itself.
ServidorSmtp::ServidorSmtp(const Opcoes &opcoes)
{
    const QString pasta = m_dir.path();
    {
        // The inner block destroys f, which flushes and closes the script before Python opens it.
        QFile f(m_dir.filePath(QStringLiteral("servidor.py")));
        f.open(QIODevice::WriteOnly);
        f.write(Script);
    }
    // The file names must match those the script loads. -nodes leaves the key without a
    // passphrase, and the subjectAltName carries the IP because clients that verify the host
    // compare it with the address they dialled.
    if (opcoes.tls) {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                       QStringLiteral("-nodes"), QStringLiteral("-keyout"), m_dir.filePath(QStringLiteral("key.pem")),
                       QStringLiteral("-out"), m_dir.filePath(QStringLiteral("cert.pem")), QStringLiteral("-days"),
                       QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                       QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
        // waitForFinished also returns false when openssl could not be started, so one test covers
        // a missing program, a timeout and a failed run.
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
            m_erro = QStringLiteral("openssl: ") + QString::fromUtf8(openssl.readAllStandardError());
            return;
        }
    }
    m_porta = portaLivre();
    // Keeps error output apart, so the ready line is sought in standard output and the errors
    // remain available for m_erro.
    m_processo.setProcessChannelMode(QProcess::SeparateChannels);
    // The order must match the script's sys.argv[1] to [5]: port, folder, TLS flag, user,
    // password. The script compares the flag with '1'.
    m_processo.start(QStringLiteral("/usr/bin/python3"),
                     {m_dir.filePath(QStringLiteral("servidor.py")), QString::number(m_porta), pasta,
                      opcoes.tls ? QStringLiteral("1") : QStringLiteral("0"), opcoes.usuario, opcoes.senha});
    if (!m_processo.waitForStarted(10000)) {
        m_erro = QStringLiteral("python3 não iniciou");
        return;
    }
    QByteArray saida;
    // Output is accumulated because the word may arrive in pieces, such as "PRO" and then "NTO".
    // The wait ends early if the process exits; the 20 seconds apply to each read, not to the
    // whole loop.
    while (!saida.contains("PRONTO") && m_processo.waitForReadyRead(20000))
        saida += m_processo.readAllStandardOutput();
    m_ativo = saida.contains("PRONTO");
    if (!m_ativo)
        m_erro = QString::fromUtf8(saida + m_processo.readAllStandardError());
}

ServidorSmtp::~ServidorSmtp()
{
    if (m_processo.state() != QProcess::NotRunning) {
        // End of input lets the script's blocking read return, so it reaches controlador.stop().
        // After 5 seconds without an exit the process is killed, and the second wait collects it
        // before the QProcess is destroyed.
        m_processo.closeWriteChannel();
        if (!m_processo.waitForFinished(5000)) {
            m_processo.kill();
            m_processo.waitForFinished(2000);
        }
    }
}

QString ServidorSmtp::endereco() const
{
    return QStringLiteral("127.0.0.1:") + QString::number(m_porta);
}

// The file's existence is the signal, its content is not read. The script looks for it at each
// DATA, so refusal can be switched while the server runs; sender and recipients are still accepted
// and logged beforehand.
void ServidorSmtp::recusar(bool sim)
{
    const QString f = m_dir.filePath(QStringLiteral("recusar"));
    if (sim) {
        QFile a(f);
        a.open(QIODevice::WriteOnly);
    } else {
        QFile::remove(f);
    }
}

// Returns messages in numbering order, stopping at the first gap: with 0.json and 1.json present,
// opening 2.json fails and two objects come back. With nothing accepted the list is empty.
QList<QJsonObject> ServidorSmtp::mensagens() const
{
    QList<QJsonObject> r;
    for (int n = 0;; ++n) {
        QFile f(m_dir.filePath(QString::number(n) + QStringLiteral(".json")));
        if (!f.open(QIODevice::ReadOnly))
            break;
        r << QJsonDocument::fromJson(f.readAll()).object();
    }
    return r;
}

// Expects an entry from a message's "anexos" array. Its "arquivo" value, such as 0.anexo1 for the
// second attachment of the first message, names a file whose transfer encoding the script has
// already undone.
QByteArray ServidorSmtp::bytesAnexo(const QJsonObject &anexo) const
{
    QFile f(m_dir.filePath(anexo.value(QStringLiteral("arquivo")).toString()));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The file appears with the first logged command, so before that the list is empty. Each entry
// ends in a newline, and skipping empty parts drops the blank piece after the last one:
// "EHLO\nDATA\n" gives two items.
QStringList ServidorSmtp::registro() const
{
    QFile f(m_dir.filePath(QStringLiteral("registro.txt")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace finvora::teste
