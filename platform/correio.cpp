/*
 * Builds an HTML mail with its attachments as one MIME message in memory and delivers it over SMTP
 * with libcurl. Sending checks the addresses and server first, then hands a self-contained request
 * to a worker thread and runs a local event loop until that thread ends. The outcome comes back
 * through a shared object, read only after the thread is joined, and is announced as one signal,
 * sent or failed. Failures found before the thread starts carry code -1; those of the transfer
 * carry curl's own code.
 */
#include "platform/correio.h"

#include "platform/pausa.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <curl/curl.h>

namespace finvora {

namespace {

// Read position of curl's upload callback. It does not own the bytes, so the array must outlive
// the transfer.
struct Leitor
{
    const QByteArray *dados;
    qsizetype pos = 0;
};

size_t lerMensagem(char *destino, size_t tamanho, size_t n, void *usuario)
{
    auto *l = static_cast<Leitor *>(usuario);
    const qsizetype resta = l->dados->size() - l->pos;
    // Curl asks again until it gets 0, which ends the upload: with 100 bytes left and room for 64,
    // the calls give 64, 36 and 0.
    const qsizetype k = std::min<qsizetype>(resta, qsizetype(tamanho * n));
    if (k <= 0)
        return 0;
    memcpy(destino, l->dados->constData() + l->pos, size_t(k));
    l->pos += k;
    return size_t(k);
}

QByteArray base64Linhas(const QByteArray &dados)
{
    const QByteArray b = dados.toBase64();
    QByteArray r;
    // Each line of 76 characters gains a CRLF: 100 bytes make 136 characters, cut into 76 and 60,
    // and 136 + 2 + 2 = 140 bytes are reserved, the exact need.
    r.reserve(b.size() + b.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b.size(); i += 76)
        r += b.mid(i, 76) + "\r\n";
    return r;
}

// A header value: as it is when plain ASCII, else RFC 2047 encoded.
QByteArray cabecalho(const QString &texto)
{
    // Control characters count as not plain too, so a line break in a subject is encoded and
    // cannot start another header. "Olá" becomes "=?UTF-8?B?T2zDoQ==?=".
    bool ascii = true;
    for (QChar c : texto)
        if (c.unicode() < 32 || c.unicode() > 126)
            ascii = false;
    if (ascii)
        return texto.toLatin1();
    return "=?UTF-8?B?" + texto.toUtf8().toBase64() + "?=";
}

QByteArray dataRfc2822(const QDateTime &agora)
{
    // The header needs English day and month names, whatever the user's language.
    const QLocale c = QLocale::c();
    const int desvio = agora.offsetFromUtc() / 60;
    // The sign is printed apart from the absolute values: -12600 s is -210 minutes and gives
    // "-0330".
    const QString fuso = QString::asprintf("%c%02d%02d", desvio < 0 ? '-' : '+', std::abs(desvio) / 60,
                                           std::abs(desvio) % 60);
    return (c.toString(agora, QStringLiteral("ddd, d MMM yyyy HH:mm:ss ")) + fuso).toLatin1();
}

// No line breaks, NUL or angle brackets inside an address: nothing of it can become an SMTP command.
bool enderecoSeguro(const QString &e)
{
    for (QChar c : e)
        if (c == u'\r' || c == u'\n' || c == u'<' || c == u'>' || c.unicode() == 0)
            return false;
    return !e.trimmed().isEmpty();
}

// Everything the worker thread needs, held by value, so it never reads the mail object. Times are
// in seconds; a tempoTotal of 0 means no overall limit.
struct Pedido
{
    QByteArray url, de, para, usuario, senha, ca, corpo;
    bool tlsDireto = false;
    int tempoConexao = 20, tempoSemProgresso = 60, tempoTotal = 0;
};

struct ResultadoEnvio
{
    int codigo = CURLE_OK;
    QString descricao;
};

// The whole SMTP exchange, on the sending thread: touches nothing but its request.
ResultadoEnvio enviarPorCurl(const Pedido &p)
{
    CURL *curl = curl_easy_init();
    if (!curl)
        return {-1, QStringLiteral("Não foi possível iniciar o envio.")};
    curl_slist *destinatarios = curl_slist_append(nullptr, p.para.constData());
    Leitor leitor{&p.corpo};
    curl_easy_setopt(curl, CURLOPT_URL, p.url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, p.de.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, destinatarios);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, lerMensagem);
    curl_easy_setopt(curl, CURLOPT_READDATA, &leitor);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(p.corpo.size()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(p.tempoConexao));
    // A server that stops answering, or a transfer that stops moving, ends the send.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(p.tempoSemProgresso));
    // Less than 1 byte per second over the whole silent period counts as stalled.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(p.tempoSemProgresso));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(p.tempoTotal));
    // Curl must not use signals for its timeouts, since this runs outside the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!p.ca.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, p.ca.constData());
    if (!p.tlsDireto)
        // A login is never sent in clear: with a user name the server must offer STARTTLS.
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(p.usuario.isEmpty() ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    if (!p.usuario.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, p.usuario.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, p.senha.constData());
    }
    const CURLcode r = curl_easy_perform(curl);
    // Curl does not copy the recipient list, so it is freed only after the transfer.
    curl_slist_free_all(destinatarios);
    curl_easy_cleanup(curl);
    if (r == CURLE_OK)
        return {};
    return {int(r), causaFalhaEnvio(int(r))};
}

} // namespace

// Strips one enclosing pair of brackets. A form with a display name before the bracket stays
// whole, and enderecoSeguro then refuses it for its brackets.
QString enderecoDe(const QString &caixa)
{
    QString e = caixa;
    if (e.startsWith(u'<') && e.endsWith(u'>'))
        e = e.mid(1, e.size() - 2);
    return e;
}

// Appends to `m` as it goes: on false, `erro` is set and `m` may hold a partial message, which
// callers must discard.
bool Correio::montar(QByteArray &m, QString &erro) const
{
    const QString de = enderecoDe(mailfrom), para = enderecoDe(sendto);
    if (!enderecoSeguro(de) || !enderecoSeguro(para)) {
        erro = QStringLiteral("Endereço de e-mail inválido.");
        return false;
    }
    // Every part's body is base64, whose alphabet has no "_", so the boundary cannot occur inside
    // one.
    const QByteArray fronteira = "=_finvora_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    const QByteArray dominio = de.contains(u'@') ? de.section(u'@', -1).toUtf8() : QByteArray("localhost");
    m += "Date: " + dataRfc2822(QDateTime::currentDateTime()) + "\r\n";
    m += "Message-ID: <" + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + "."
        + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + "@" + dominio + ">\r\n";
    m += "From: <" + de.toUtf8() + ">\r\n";
    m += "To: <" + para.toUtf8() + ">\r\n";
    m += "Subject: " + cabecalho(messagesubject) + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: multipart/mixed; boundary=\"" + fronteira + "\"\r\n\r\n";
    m += "--" + fronteira + "\r\n";
    m += "Content-Type: text/html; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    m += base64Linhas(messagehtml.toUtf8());
    for (const QString &caminho : attachments) {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly)) {
            erro = QStringLiteral("Não foi possível ler o anexo \"%1\".").arg(QFileInfo(caminho).fileName());
            return false;
        }
        // Percent encoding keeps the header ASCII and free of quotes and line breaks: "nota é.pdf"
        // gives "nota%20%C3%A9.pdf".
        const QByteArray nome = QUrl::toPercentEncoding(QFileInfo(caminho).fileName());
        m += "--" + fronteira + "\r\n";
        m += "Content-Type: text/plain; charset=windows-1252; name*=UTF-8''" + nome + "\r\n";
        m += "Content-Disposition: attachment; filename*=UTF-8''" + nome + "\r\n";
        m += "Content-Transfer-Encoding: base64\r\n\r\n";
        m += base64Linhas(f.readAll());
    }
    m += "--" + fronteira + "--\r\n";
    return true;
}

// Date, Message-ID and boundary are made anew on each call, so two results differ even for the
// same mail. Empty when building fails.
QByteArray Correio::mensagem() const
{
    QByteArray m;
    QString erro;
    return montar(m, erro) ? m : QByteArray();
}

void Correio::send()
{
    QByteArray corpo;
    QString erro;
    if (!montar(corpo, erro)) {
        emit failed(-1, erro);
        return;
    }
    // "host[:port]"
    QString host = server.trimmed();
    int porta = 587;
    // "servidor:465" splits into "servidor" and 465; without a colon the port stays 587. A port
    // that is not a number from 1 to 65535 ends the send.
    const qsizetype doisPontos = host.lastIndexOf(u':');
    if (doisPontos > 0 && !host.contains(u']')) {
        bool ok = false;
        const int p = host.mid(doisPontos + 1).toInt(&ok);
        if (!ok || p <= 0 || p > 65535) {
            emit failed(-1, QStringLiteral("Servidor de e-mail inválido."));
            return;
        }
        porta = p;
        host = host.left(doisPontos);
    }
    // The host goes into a URL, where a slash or space would change what it names.
    if (!enderecoSeguro(host) || host.contains(u'/') || host.contains(u' ')) {
        emit failed(-1, QStringLiteral("Servidor de e-mail inválido."));
        return;
    }
    Pedido pedido;
    // On port 465 TLS starts with the connection (smtps); on others the session starts as smtp and
    // may be upgraded by STARTTLS.
    pedido.tlsDireto = porta == 465;
    pedido.url = QStringLiteral("%1://%2:%3")
                     .arg(pedido.tlsDireto ? QStringLiteral("smtps") : QStringLiteral("smtp"), host)
                     .arg(porta)
                     .toUtf8();
    pedido.de = "<" + enderecoDe(mailfrom).toUtf8() + ">";
    pedido.para = "<" + enderecoDe(sendto).toUtf8() + ">";
    pedido.usuario = username.toUtf8();
    pedido.senha = password.toUtf8();
    pedido.ca = autoridade.toLocal8Bit();
    pedido.corpo = std::move(corpo);
    // The greeting and the answers to the login count as the connection: none waits longer
    // than a server may stay silent.
    pedido.tempoConexao = std::max(1, std::min(tempoConexao, tempoSemProgresso));
    // At least 1, because 0 would turn curl's stall check off.
    pedido.tempoSemProgresso = std::max(1, tempoSemProgresso);
    pedido.tempoTotal = std::max(0, tempoTotal);

    // The exchange waits on the network: it runs on a thread of its own while this one keeps
    // the windows painted; the user's clicks and keys wait until it ends.
    auto resultado = std::make_shared<ResultadoEnvio>();
    QThread *trabalho = QThread::create([pedido = std::move(pedido), resultado] { *resultado = enviarPorCurl(pedido); });
    QEventLoop espera;
    // The loop belongs to this thread, so the quit is queued: a worker that ends before exec()
    // starts still stops it.
    connect(trabalho, &QThread::finished, &espera, &QEventLoop::quit);
    trabalho->start();
    {
        const Pausa::Trecho trecho;  // the window waits here as it would in a yield
        espera.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // finished is emitted just before the thread really ends; deleting a QThread that still runs
    // would abort the program.
    trabalho->wait();
    delete trabalho;

    if (resultado->codigo == CURLE_OK)
        emit sent();
    else
        emit failed(resultado->codigo, resultado->descricao);
}

// enviarPorCurl calls this on the worker thread, so it must keep to its argument and touch no
// shared state.
QString causaFalhaEnvio(int codigo)
{
    switch (codigo) {
    case CURLE_COULDNT_RESOLVE_HOST: return QStringLiteral("O servidor de e-mail não foi encontrado.");
    case CURLE_COULDNT_CONNECT: return QStringLiteral("O servidor de e-mail recusou a conexão.");
    case CURLE_OPERATION_TIMEDOUT: return QStringLiteral("O servidor de e-mail parou de responder.");
    case CURLE_LOGIN_DENIED: return QStringLiteral("O servidor de e-mail recusou o login (usuário ou senha).");
    // Arises when a user name made STARTTLS compulsory and the server did not offer it.
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral("O servidor de e-mail não oferece conexão segura (TLS); o login não é enviado sem ela.");
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return QStringLiteral("O certificado do servidor de e-mail não é confiável.");
    case CURLE_SSL_CONNECT_ERROR:
        return QStringLiteral("Não foi possível estabelecer uma conexão segura com o servidor de e-mail.");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING: return QStringLiteral("A conexão com o servidor de e-mail foi interrompida.");
    case CURLE_WEIRD_SERVER_REPLY:
        return QStringLiteral("O servidor de e-mail recusou a mensagem ou respondeu de forma inesperada.");
    default: return QStringLiteral("Falha na comunicação com o servidor de e-mail (código %1).").arg(codigo);
    }
}

} // namespace finvora
