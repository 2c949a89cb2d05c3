/*
 * Drives the mail window from its filled fields to the outcome message, against a real local SMTP
 * server and, for stalls, a bare socket that stops answering. The fixture stores a few rows, fills
 * the report or the statistics panel and counts the sender's signals. A click checks the fields,
 * loads the tables and sends; the tests then compare the messages shown, the windows still open,
 * the commands the server logged and the mail it decoded. Counters and recorded messages last as
 * long as the fixture, so a test that judges one send at a time has to reset them before it.
 */
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/cp1252.h"
#include "core/datas.h"
#include "platform/escritortexto.h"
#include "foundation/camposregistro.h"
#include "foundation/frmcarregando.h"
#include "foundation/opcoes.h"
#include "mail/frmconfloginemail.h"
#include "mundoemail.h"
#include "platform/correio.h"
#include "servidorsmtp.h"
#include "support/interacaoespia.h"

using namespace finvora;

namespace {

// gtest can stream and print std::string, so failures show the text itself.
std::string s(const QString &t) { return t.toStdString(); }

struct EnvioEmail : ::testing::Test
{
    teste::MundoEmail m;
    Contexto &ctx = m.ctx;
    // Both references point into m, which must therefore stay declared before them.
    teste::InteracaoRoteirizada &msg = m.amb.interacao;
    // Raised by the sender's signals. A finished send raises exactly one of them, which is how the
    // tests tell a single outcome from none or a doubled one.
    int falhas = 0, enviados = 0;

    void SetUp() override
    {
        // The statuses and amounts are chosen to tell filters apart: of the two payables only
        // 1.234,56 is pending, and the receivable's 10,00 is pending in small letters, so a
        // comparison that minds case would lose it.
        m.lancamento(QStringLiteral("pagar"), QStringLiteral("2026/12/01"), QStringLiteral("Pendente"), QStringLiteral("1.234,56"));
        m.lancamento(QStringLiteral("pagar"), QStringLiteral("2026/12/02"), QStringLiteral("Concluído"), QStringLiteral("10,00"));
        m.lancamento(QStringLiteral("receber"), QStringLiteral("2026/12/03"), QStringLiteral("pendente"), QStringLiteral("10,00"));
        m.movimento(QStringLiteral("2026/12/04"), QStringLiteral("Depósito"), QStringLiteral("Pendente"), QStringLiteral("5,00"));
    }

    // The panel filled as a user would, pointed at the server.
    frmviaemail *preencher(bool relatorio, const QString &servidor, const QString &nome = QStringLiteral("Ana"),
                           const QString &email = QStringLiteral("ana@exemplo.com.br"), const QString &autoridade = {})
    {
        frmviaemail *j = relatorio ? m.relatorio() : m.estatisticas();
        (relatorio ? j->txtservidor : j->txtservidor2)->setText(servidor);
        (relatorio ? j->txtnome : j->txtnome2)->setText(nome);
        (relatorio ? j->txtemail : j->txtemail2)->setText(email);
        // An empty authority leaves the check to the system's own authorities, which refuse the
        // test server's certificate. Tests that expect delivery over TLS must pass the server's
        // authority.
        j->SMTP->autoridade = autoridade;
        // Limits for connecting and for the whole send, so that a server which does not answer
        // cannot hold the test without end.
        j->SMTP->tempoConexao = 5;
        j->SMTP->tempoTotal = 30;
        // The window is the context object, so these connections end with it, while the counters
        // belong to the longer-lived fixture.
        QObject::connect(j->SMTP, &Correio::failed, j, [this] { ++falhas; });
        QObject::connect(j->SMTP, &Correio::sent, j, [this] { ++enviados; });
        return j;
    }
    // The login is kept in the settings but the password in the keyring. Without the stored login
    // the mail goes out with no AUTH at all; with a login and no keyring entry AUTH is tried with
    // an empty password.
    void login(const QString &usuario, const QString &senha)
    {
        m.amb.config.gravar(QStringLiteral("Configurações"), QStringLiteral("email-login"), usuario);
        m.amb.chaveiro->entradas[QStringLiteral("email-senha")] = senha;
    }
    QString anexo() const { return frmviaemail::caminhoAnexo(); }
    // A fixed day, so the date lines must come from the clock the test world supplies and not from
    // the machine's.
    QString hoje() const { return dataLonga(QDate(2026, 12, 17)); }
};

TEST_F(EnvioEmail, ConferenciasAntesDeQualquerCoisa)
{
    struct Caso
    {
        const char *servidor, *nome, *email;
        bool porData;
        const char *data1;
        const char *mensagem;
    };
    // Blank text counts as empty, so the first case names all three fields. The date check comes
    // before the others: the third case has no server and the last a bad address, yet both report
    // the dates. One date without the other is not enough. A line break in the address is refused
    // because it would end the SMTP line and start another command; an angle bracket in the server
    // name is refused too.
    const Caso casos[] = {
        {"  ", " ", "", false, "", "Os campos Servidor Seu Nome Seu E-mail  devem ser preenchidos."},
        {"smtp.x", "Ana", "  ", false, "", "Os campos Seu E-mail  devem ser preenchidos."},
        {"", "Ana", "a@b", true, "01/12/2026", "A data inicial e a data final devem ser preenchidas!"},
        {"smtp.x", "Ana", "a@b\r\nRCPT TO:<x@y>", false, "", "Os seguintes dados são inválidos: \n\nSeu E-mail"},
        {"smtp.x>", "Ana", "a@b", false, "", "Os seguintes dados são inválidos: \n\nServidor"},
        {"smtp.x", "Ana", "a@b\n", true, "", "A data inicial e a data final devem ser preenchidas!"},
    };
    for (const Caso &c : casos) {
        for (bool relatorio : {true, false}) {
            // Puts an old attachment in place so that its removal can be seen. Statistics carry no
            // attachment and must leave the file alone.
            QFile velho(anexo());
            velho.open(QIODevice::WriteOnly);
            velho.close();
            frmviaemail *j = preencher(relatorio, QString::fromUtf8(c.servidor), QString::fromUtf8(c.nome),
                                       QString::fromUtf8(c.email));
            (relatorio ? j->chkpordata : j->chkpordatasest)->setChecked(c.porData);
            (relatorio ? j->cboinicioret : j->cbodata1est)->setTexto(QString::fromUtf8(c.data1));
            msg.limpar();
            (relatorio ? j->cmdenviarret : j->cmdenviar2)->click();
            teste::processar();
            ASSERT_EQ(msg.vistas().size(), 1) << c.mensagem;
            EXPECT_EQ(s(msg.vistas()[0].texto), c.mensagem);
            EXPECT_EQ(msg.vistas()[0].titulo, QStringLiteral("Erro"));
            // The fields are saved only once the checks pass, so a refused form leaves no trace in
            // the settings.
            EXPECT_EQ(m.opcao(QStringLiteral("email-nome")), QStringLiteral("<nada>"));
            EXPECT_EQ(m.opcao(QStringLiteral("email-servidor")), QStringLiteral("<nada>"));
            // The report deletes the old attachment first, whatever the checks say.
            EXPECT_EQ(QFile::exists(anexo()), !relatorio) << c.mensagem;
            EXPECT_EQ(ctx.achar<frmviaemail>(), j);  // the window stays for the user to mend
            EXPECT_EQ(falhas + enviados, 0);
        }
    }
}

TEST_F(EnvioEmail, RelatorioComStarttlsELogin)
{
    teste::ServidorSmtp servidor;
    ASSERT_TRUE(servidor.ativo()) << s(servidor.erro());
    login(QStringLiteral("ana"), QStringLiteral("s3nha"));
    // Markup in the name must reach the HTML body escaped, as &lt;b&gt;, while the settings keep
    // it as typed.
    frmviaemail *j = preencher(true, servidor.endereco(), QStringLiteral("<b>Ana & Bia</b>"),
                               QStringLiteral("ana@exemplo.com.br"), servidor.autoridade());
    j->optpendentesret->setChecked(true);
    j->chkpordata->setChecked(true);
    j->cboinicioret->setTexto(QStringLiteral("01/12/2026"));
    j->cbofinalret->setTexto(QStringLiteral("31/12/2026"));
    j->cmdenviarret->click();
    teste::processar();
    EXPECT_EQ(enviados, 1);
    EXPECT_EQ(falhas, 0);
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, QStringLiteral("O e-mail foi enviado com sucesso para o endereço especificado!"));
    EXPECT_EQ(msg.vistas()[0].titulo, QStringLiteral("Via e-mail"));
    EXPECT_EQ(msg.vistas()[0].icone, Icone::Informacao);
    EXPECT_EQ(ctx.achar<frmviaemail>(), nullptr);
    EXPECT_EQ(ctx.achar<frmenviando>(), nullptr);

    const QStringList registro = servidor.registro();
    // indexOf gives -1 for a missing command. Requiring STARTTLS at 0 or later and AUTH after it
    // therefore proves that both were sent, and that the login waited for the encrypted
    // connection.
    const qsizetype tls = registro.indexOf(QStringLiteral("STARTTLS")), auth = registro.indexOf(QStringLiteral("AUTH"));
    EXPECT_GE(tls, 0);
    EXPECT_GT(auth, tls) << s(registro.join(u'|'));
    const auto mensagens = servidor.mensagens();
    ASSERT_EQ(mensagens.size(), 1);
    const QJsonObject &e = mensagens[0];
    // The user's address serves as sender and recipient: the report is mailed to the person who
    // asked for it.
    EXPECT_EQ(e[u"mail_from"].toString(), QStringLiteral("ana@exemplo.com.br"));
    EXPECT_EQ(e[u"rcpt_tos"].toArray().first().toString(), QStringLiteral("ana@exemplo.com.br"));
    const QString cab = e[u"cabecalhos"].toString();
    // The headers hold the bare address. The typed name appears only in the body, so it needs no
    // header encoding.
    EXPECT_TRUE(cab.contains(QStringLiteral("From: <ana@exemplo.com.br>\r\n"))) << s(cab);
    EXPECT_TRUE(cab.contains(QStringLiteral("To: <ana@exemplo.com.br>\r\n")));
    EXPECT_TRUE(cab.contains(QStringLiteral("Date: ")));
    EXPECT_TRUE(cab.contains(QStringLiteral("Message-ID: <")));
    EXPECT_EQ(e[u"subject"].toString(), QStringLiteral("Relatorio do Finvora"));
    EXPECT_EQ(e[u"content_type"].toString(), QStringLiteral("multipart/mixed"));
    EXPECT_EQ(s(e[u"html"].toString()),
              s(QStringLiteral("<p><font face='Verdana' style='font-size: 11pt'><b>Olá </b>&lt;b&gt;Ana &amp; Bia&lt;/b&gt;,<br><br>"
                               "Segue em anexo o relatório que foi enviado pelo senhor através do software Finvora.<br><br> "
                               "Obrigado por utilizar nossos softwares!<br><br>"
                               "Os dados no arquivo em anexo foram filtrados de acordo com a sua preferência, segue abaixo "
                               "os dados filtrados:<br><br>"
                               "<b>Filtrados entre as datas:</b> 01/12/2026 e 31/12/2026<br>"
                               "<b>Filtrados por estatus:</b> Somente contas Pendentes<br>"
                               "<b>Dados incluídos:</b> Contas a pagar / Contas a receber / Movimento bancario"
                               "<hr><br> Gerado dia: ")
                + hoje() + QStringLiteral("<br><br> Finvora")));
    const QJsonArray anexos = e[u"anexos"].toArray();
    ASSERT_EQ(anexos.size(), 1);
    EXPECT_EQ(anexos[0][u"nome"].toString(), QStringLiteral("relatório via-email.txt"));
    EXPECT_EQ(anexos[0][u"charset"].toString(), QStringLiteral("windows-1252"));
    QFile f(anexo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The bytes are compared undecoded: the mail must carry the Windows-1252 file unchanged. The
    // file also stays on disk after the send.
    EXPECT_EQ(servidor.bytesAnexo(anexos[0].toObject()), bytes);
    // The attachment holds financial data, so neither the group nor other users may read it.
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    const QString texto = deCp1252(bytes);
    EXPECT_TRUE(texto.startsWith(QStringLiteral("RELATÓRIO ENVIADO POR E-MAIL\r\n\r\n\r\nCONTAS A PAGAR\r\n")));
    EXPECT_TRUE(texto.endsWith(QStringLiteral("\r\n\r\nGerado dia: ") + hoje() + QStringLiteral("\r\n\r\nFinvora\r\n")));
    // Only the receivable can give this figure: the pending payable is 1.234,56 and the deposit
    // 5,00.
    EXPECT_TRUE(texto.contains(QStringLiteral("Total pendente: R$ 10,00")));  // "pendente" in small letters
    EXPECT_EQ(m.opcao(QStringLiteral("email-nome")), QStringLiteral("<b>Ana & Bia</b>"));
    EXPECT_EQ(m.opcao(QStringLiteral("email-servidor")), servidor.endereco());
}

TEST_F(EnvioEmail, EnderecoDoFabricanteDaConfiguracaoNosDoisCorposENoAnexo)
{
    teste::ServidorSmtp servidor;
    ASSERT_TRUE(servidor.ativo()) << s(servidor.erro());
    // Stored before either window is opened. The ampersand shows the difference between the
    // outputs: it is escaped in both HTML bodies and stays plain in the text attachment.
    opcoes::Site.gravar(ctx.config, QStringLiteral("https://x.example/?a=1&b=2"));
    preencher(true, servidor.endereco(), QStringLiteral("Ana"), QStringLiteral("ana@exemplo.com.br"),
              servidor.autoridade())
        ->cmdenviarret->click();
    teste::processar();
    preencher(false, servidor.endereco(), QStringLiteral("Ana"), QStringLiteral("ana@exemplo.com.br"),
              servidor.autoridade())
        ->cmdenviar2->click();
    teste::processar();
    // Messages come back in the order of arrival, the report first and the statistics second.
    ASSERT_EQ(servidor.mensagens().size(), 2);
    EXPECT_TRUE(servidor.mensagens()[0][u"html"].toString().endsWith(
        QStringLiteral("<br><br> Finvora<br> https://x.example/?a=1&amp;b=2")));
    EXPECT_TRUE(servidor.mensagens()[1][u"html"].toString().endsWith(
        QStringLiteral("<br><br> Gestra<br> https://x.example/?a=1&amp;b=2</font></p>")));
    // Still the report's file, as the statistics sent after it neither rewrite nor remove it.
    QFile f(anexo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(deCp1252(f.readAll()).endsWith(QStringLiteral("\r\n\r\nFinvora\r\nhttps://x.example/?a=1&b=2\r\n")));
}

TEST_F(EnvioEmail, ArquivoQueNaoAbreDaSoAMensagemDaConexao)
{
    for (bool relatorio : {true, false}) {
        SCOPED_TRACE(relatorio);
        msg.limpar();
        opcoes::EmRede.gravar(ctx.config, QStringLiteral("1"));
        // The folder in this path does not exist, so the database cannot be opened at all. That is
        // a different failure from a missing table, which is met after the connection is up.
        opcoes::RedeLocal.gravar(ctx.config, m.amb.arquivo(QStringLiteral("nao/existe/dados.fnvdb")));
        frmviaemail *j = relatorio ? m.relatorio() : m.estatisticas();
        // The loaders are called directly here, without the send button, so the flags have to be
        // set by hand.
        j->incluirpagar = j->incluirreceber = j->incluirbancario = true;
        // Starts with a mark so that an empty string afterwards proves the loader cleared it.
        // Empty text with a false result means the opening failure has already been shown to the
        // user; a caller that showed its own message as well would report it twice.
        QString erro = QStringLiteral("?");
        if (relatorio) {
            EscritorTexto saida(m.amb.arquivo(QStringLiteral("anexo.txt")));
            ASSERT_TRUE(saida.abrir());
            EXPECT_FALSE(j->CarregarDadosRelatorio(saida, &erro));
        } else {
            QString corpo;
            EXPECT_FALSE(j->CarregarDadosEstatisticas(corpo, &erro));
        }
        EXPECT_TRUE(erro.isEmpty()) << s(erro);
        ASSERT_EQ(msg.vistas().size(), 1) << s(msg.textos().join(u'|'));
        EXPECT_TRUE(msg.vistas()[0].texto.startsWith(
            QStringLiteral("Ocorreu o seguinte erro ao tentar abrir o banco de dados: ")));
    }
}

TEST_F(EnvioEmail, RelatorioSemTabelasESemLogin)
{
    teste::ServidorSmtp servidor;
    ASSERT_TRUE(servidor.ativo()) << s(servidor.erro());
    // No login is stored in this test, which is why AUTH must be missing from the log.
    frmviaemail *j = preencher(true, servidor.endereco(), QStringLiteral("Ana"), QStringLiteral("ana@exemplo.com.br"),
                               servidor.autoridade());
    for (QCheckBox *c : {j->chkpagar, j->chkreceber, j->chkbancario})
        c->setChecked(false);
    j->cmdenviarret->click();
    teste::processar();
    ASSERT_EQ(servidor.mensagens().size(), 1);
    EXPECT_FALSE(servidor.registro().contains(QStringLiteral("AUTH")));
    EXPECT_TRUE(servidor.registro().contains(QStringLiteral("STARTTLS")));  // offered, so taken
    // The heading stays even when no table was chosen, followed directly by the rule.
    EXPECT_TRUE(servidor.mensagens()[0][u"html"].toString().contains(
        QStringLiteral("<b>Dados incluídos:</b><hr><br> Gerado dia: ")));
    QFile f(anexo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Only the frame is left: the title and an empty line, then the closing part, which begins
    // with an empty line of its own. The same pieces give one blank before the first section and
    // one after the last totals when tables are present.
    EXPECT_EQ(deCp1252(f.readAll()), QStringLiteral("RELATÓRIO ENVIADO POR E-MAIL\r\n\r\n\r\nGerado dia: ") + hoje()
                                         + QStringLiteral("\r\n\r\nFinvora\r\n"));
}

TEST_F(EnvioEmail, EstatisticasDeTodasENenhumaTabela)
{
    teste::ServidorSmtp servidor;
    ASSERT_TRUE(servidor.ativo()) << s(servidor.erro());
    login(QStringLiteral("ana"), QStringLiteral("s3nha"));
    // Starts as true so that the check below also fails if the sending window is never created.
    bool carregandoAberto = true;
    // Looks for the loading window at the very moment the sending window is created, since
    // checking after the click could not tell whether the two had overlapped.
    QObject::connect(&ctx.janelas, &Janelas::criada, &ctx.janelas, [&](QWidget *, const QByteArray &nome) {
        if (nome.endsWith("frmenviando"))
            carregandoAberto = ctx.achar<frmcarregando>() != nullptr;
    });
    frmviaemail *j = preencher(false, servidor.endereco(), QStringLiteral("Ana"), QStringLiteral("ana@exemplo.com.br"),
                               servidor.autoridade());
    j->cmdenviar2->click();
    teste::processar();
    EXPECT_FALSE(carregandoAberto);
    ASSERT_EQ(servidor.mensagens().size(), 1);
    QJsonObject e = servidor.mensagens()[0];
    EXPECT_EQ(e[u"subject"].toString(), QStringLiteral("Estatisticas do Finvora"));
    EXPECT_TRUE(e[u"anexos"].toArray().isEmpty());
    const QString html = e[u"html"].toString();
    EXPECT_TRUE(html.startsWith(QStringLiteral(
        "<p><font face='Verdana' style='font-size: 11pt'><b>Estatística enviada por e-mail</b><br><br>"
        "> Dados incluídos:<br><br>Contas a pagar<br>Contas a receber<br>Movimento bancario<br><br><br><hr>"
        "<b>Olá </b>Ana,<br><br>Segue abaixo as estatísticas enviadas por você:<br><br>> Contas a pagar<br><br>")))
        << s(html);
    // The pending payable alone; the concluded 10,00 must stay out of this sum.
    EXPECT_TRUE(html.contains(QStringLiteral("<b>Valor total de contas pendentes:</b> R$ 1.234,56<br><br>")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("<hr><br> Gerado dia: ") + hoje()
                              + QStringLiteral("<br><br> Gestra</font></p>")));

    // The first window closed itself after the successful send, so a new one is filled for the
    // second mail.
    j = preencher(false, servidor.endereco(), QStringLiteral("Ana"), QStringLiteral("ana@exemplo.com.br"),
                  servidor.autoridade());
    for (QCheckBox *c : {j->chkpagarest, j->chkreceberest, j->chkbancarioest})
        c->setChecked(false);
    j->cmdenviar2->click();
    teste::processar();
    ASSERT_EQ(servidor.mensagens().size(), 2);
    // Each table name brings its own line break. With no names, the two breaks after the heading
    // meet the two before the rule, which makes four in a row.
    EXPECT_TRUE(servidor.mensagens()[1][u"html"].toString().contains(
        QStringLiteral("> Dados incluídos:<br><br><br><br><hr>")));
}

TEST_F(EnvioEmail, FalhasDoEnvio)
{
    // The message keeps its first line; the second says what went wrong, in Portuguese.
    enum class Falha { SenhaErrada, PortaFechada, Recusa550, SemStarttls, CertificadoDesconhecido };
    struct Caso
    {
        Falha falha;
        const char16_t *causa;
    };
    // The cases differ by one setting each: the password, the port, the server's refusal, its TLS
    // support or the authority passed to the sender. What the test expects besides the cause is
    // the same throughout, apart from the extra AUTH check.
    const Caso casos[] = {
        {Falha::SenhaErrada, u"O servidor de e-mail recusou o login (usuário ou senha)."},
        {Falha::PortaFechada, u"O servidor de e-mail recusou a conexão."},
        {Falha::Recusa550, u"O servidor de e-mail recusou a mensagem ou respondeu de forma inesperada."},
        {Falha::SemStarttls, u"O servidor de e-mail não oferece conexão segura (TLS); o login não é enviado sem ela."},
        // Checked against the system's authorities, which never signed the test server's certificate.
        {Falha::CertificadoDesconhecido, u"O certificado do servidor de e-mail não é confiável."},
    };
    for (const Caso &k : casos) {
        const Falha f = k.falha;
        teste::ServidorSmtp::Opcoes o;
        o.tls = f != Falha::SemStarttls;
        teste::ServidorSmtp servidor(o);
        ASSERT_TRUE(servidor.ativo()) << s(servidor.erro());
        login(QStringLiteral("ana"), f == Falha::SenhaErrada ? QStringLiteral("errada") : QStringLiteral("s3nha"));
        servidor.recusar(f == Falha::Recusa550);
        // For the closed port the server still runs, but the client is pointed at another port
        // where nothing listens.
        const QString endereco = f == Falha::PortaFechada
            ? QStringLiteral("127.0.0.1:") + QString::number(teste::ServidorSmtp::portaLivre())
            : servidor.endereco();
        // The fixture lives through the whole loop, so the counts and messages of the previous
        // case must go before the next send.
        falhas = enviados = 0;
        msg.limpar();
        frmviaemail *j = preencher(true, endereco, QStringLiteral("Bia"), QStringLiteral("bia@exemplo.com.br"),
                                   f == Falha::CertificadoDesconhecido ? QString() : servidor.autoridade());
        j->cmdenviarret->click();
        teste::processar();
        const std::string rotulo = std::to_string(int(f));
        EXPECT_EQ(falhas, 1) << rotulo;
        EXPECT_EQ(enviados, 0) << rotulo;
        ASSERT_EQ(msg.vistas().size(), 1) << rotulo;
        EXPECT_EQ(msg.vistas()[0].texto,
                  QStringLiteral("Não foi possível enviaro e-mail verifique se os dados foram digitados corretamente!\n")
                      + QString::fromUtf16(k.causa))
            << rotulo << " " << s(msg.vistas()[0].texto);
        EXPECT_EQ(msg.vistas()[0].icone, Icone::Exclamacao);
        // After a failed send the mail window closes as well, unlike after a failed field check,
        // where it stays open for correction.
        EXPECT_EQ(ctx.achar<frmviaemail>(), nullptr) << rotulo;
        EXPECT_EQ(ctx.achar<frmenviando>(), nullptr) << rotulo;
        // Even with the 550 refusal, no message may be counted as received.
        EXPECT_TRUE(servidor.mensagens().isEmpty()) << rotulo;
        // In these two cases there is no connection the client may trust, so the login must not
        // have been sent.
        if (f == Falha::SemStarttls || f == Falha::CertificadoDesconhecido) {
            EXPECT_FALSE(servidor.registro().contains(QStringLiteral("AUTH"))) << s(servidor.registro().join(u'|'));
        }
        // The fields are saved although the send failed, so the reopened window offers the same
        // name, address and server and the user need not type them again.
        j = m.relatorio();
        EXPECT_EQ(j->txtnome->text(), QStringLiteral("Bia"));
        EXPECT_EQ(j->txtemail->text(), QStringLiteral("bia@exemplo.com.br"));
        EXPECT_EQ(j->txtservidor->text(), endereco);
        ctx.janelas.descarregar(j);
        teste::processar();
    }
}

// A server that accepts and then stays silent (before its greeting, or after the first
// commands) ends the send once it has said nothing for the stall limit, with the cause; the
// window thread keeps handling events meanwhile: the silent server below runs on it.
TEST_F(EnvioEmail, ServidorQueParaDeResponder)
{
    for (bool cumprimenta : {false, true}) {
        SCOPED_TRACE(cumprimenta);
        QTcpServer servidor;
        // Port 0 lets the system pick a free port, which is read back when the form is filled.
        ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
        QStringList recebidos;
        QList<QTcpSocket *> conexoes;
        QObject::connect(&servidor, &QTcpServer::newConnection, &servidor, [&] {
            while (QTcpSocket *c = servidor.nextPendingConnection()) {
                conexoes << c;
                // In the first round the connection is accepted but no greeting follows, so the
                // client is left waiting before it can send anything.
                if (!cumprimenta)
                    continue;
                c->write("220 teste\r\n");
                QObject::connect(c, &QTcpSocket::readyRead, c, [c, &recebidos] {
                    // Data can arrive in pieces or several lines at once, so only complete lines
                    // are taken, for as long as there are some.
                    while (c->canReadLine()) {
                        const QByteArray linha = c->readLine().trimmed();
                        // Four letters are enough to recognise the commands looked for here, such
                        // as EHLO and MAIL; upper case makes the comparison independent of how the
                        // client writes them.
                        recebidos << QString::fromLatin1(linha.left(4)).toUpper();
                        // The greeting and EHLO are answered; every later command is not.
                        if (recebidos.last() == QStringLiteral("EHLO"))
                            c->write("250 teste\r\n");
                    }
                });
            }
        });
        int voltas = 0;
        QTimer relogio;
        QObject::connect(&relogio, &QTimer::timeout, &relogio, [&] { ++voltas; });
        // The timer can fire only while this thread handles events, so its count shows whether the
        // send blocked the window.
        relogio.start(10);

        falhas = enviados = 0;
        msg.limpar();
        frmviaemail *j = preencher(true, QStringLiteral("127.0.0.1:") + QString::number(servidor.serverPort()));
        // Set well below the limit for the whole send, so that the silence ends it and the message
        // names that cause.
        j->SMTP->tempoSemProgresso = 1;
        j->cmdenviarret->click();
        teste::processar();
        relogio.stop();
        EXPECT_EQ(falhas, 1);
        EXPECT_EQ(enviados, 0);
        ASSERT_EQ(msg.vistas().size(), 1);
        EXPECT_EQ(msg.vistas()[0].texto,
                  QStringLiteral("Não foi possível enviaro e-mail verifique se os dados foram digitados corretamente!\n"
                                 "O servidor de e-mail parou de responder."));
        EXPECT_FALSE(conexoes.isEmpty());
        EXPECT_GT(voltas, 0);  // the window thread was not held while the server stayed silent
        if (cumprimenta) {
            EXPECT_TRUE(recebidos.contains(QStringLiteral("EHLO"))) << s(recebidos.join(u'|'));
            EXPECT_TRUE(recebidos.contains(QStringLiteral("MAIL"))) << s(recebidos.join(u'|'));
        }
        EXPECT_EQ(ctx.achar<frmenviando>(), nullptr);
        // The sockets go while the list of commands still exists: their read handlers refer to it,
        // and the server that owns them would outlive it.
        qDeleteAll(conexoes);
    }
}

TEST_F(EnvioEmail, ChaveiroLoginEErroDoCarregador)
{
    teste::ServidorSmtp servidor;
    ASSERT_TRUE(servidor.ativo()) << s(servidor.erro());
    // A stored login without a keyring entry: sent with an empty password, no message of ours.
    m.amb.config.gravar(QStringLiteral("Configurações"), QStringLiteral("email-login"), QStringLiteral("ana"));
    frmviaemail *j = preencher(false, servidor.endereco(), QStringLiteral("Ana"), QStringLiteral("ana@exemplo.com.br"),
                               servidor.autoridade());
    j->cmdenviar2->click();
    teste::processar();
    // The attempt itself is the point here: a missing entry is no reason to skip the login or to
    // stop, unlike a keyring that is not available.
    EXPECT_TRUE(servidor.registro().contains(QStringLiteral("AUTH")));
    EXPECT_EQ(falhas, 1);  // the server refuses the empty password
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_FALSE(msg.vistas()[0].texto.contains(QStringLiteral("chaveiro")));

    // No keyring at all: nothing is sent.
    m.amb.chaveiro->disponivel = false;
    // The log already holds the first send, so its length is remembered; an unchanged length later
    // proves that no further command reached the server.
    const qsizetype antes = servidor.registro().size();
    msg.limpar();
    j = preencher(true, servidor.endereco(), QStringLiteral("Ana"), QStringLiteral("ana@exemplo.com.br"),
                  servidor.autoridade());
    j->cmdenviarret->click();
    teste::processar();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto,
              QStringLiteral("Não foi possível ler a senha do e-mail: nenhum chaveiro do sistema está disponível."));
    EXPECT_EQ(servidor.registro().size(), antes);
    EXPECT_FALSE(QFile::exists(anexo()));
    // The window is still open after this failure, so the test has to close it itself.
    ctx.janelas.descarregar(j);
    teste::processar();

    // A table that cannot be read: the error, no attachment, no progress window, nothing sent.
    m.amb.chaveiro->disponivel = true;
    login(QStringLiteral("ana"), QStringLiteral("s3nha"));
    // Removed through a separate connection, with login and keyring in order again, so that
    // loading is the step that fails for both kinds of mail.
    teste::conexaoPropria(m.amb)->Execute(QStringLiteral("DROP TABLE receber"));
    for (bool relatorio : {true, false}) {
        msg.limpar();
        j = preencher(relatorio, servidor.endereco(), QStringLiteral("Ana"), QStringLiteral("ana@exemplo.com.br"),
                      servidor.autoridade());
        (relatorio ? j->cmdenviarret : j->cmdenviar2)->click();
        teste::processar();
        ASSERT_EQ(msg.vistas().size(), 1);
        // Only the start is compared, because the rest is the error text handed up by the loader.
        // The single message also shows that a failed load is not reported a second time as a
        // failed send.
        EXPECT_TRUE(msg.vistas()[0].texto.startsWith(QStringLiteral("Ocorreu o seguinte erro: "))) << s(msg.vistas()[0].texto);
        EXPECT_EQ(servidor.registro().size(), antes);
        EXPECT_FALSE(QFile::exists(anexo()));
        EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);
        EXPECT_EQ(ctx.achar<frmenviando>(), nullptr);
        ctx.janelas.descarregar(j);
        teste::processar();
    }
}

} // namespace

namespace {

// The outcome handlers close the windows before their message shows; the sending window carried
// the send's caption and text.
TEST(EnvioEmailOrdem, JanelasFechadasAntesDaMensagem)
{
    teste::MundoEmail m;
    teste::ServidorSmtp servidor;
    ASSERT_TRUE(servidor.ativo()) << s(servidor.erro());
    // These pointers turn null when their window is destroyed, so reading them later is allowed
    // whether or not it still exists.
    QPointer<frmenviando> enviando;
    QPointer<frmviaemail> janela;
    struct Visto
    {
        bool viaemailCarregada, enviandoCarregada;
        QString titulo, texto;
    };
    QList<Visto> vistos;
    // The callback runs when a message is about to be shown and records which windows are loaded
    // at that moment; once the click has returned, the order could no longer be seen.
    teste::InteracaoEspia espia(m.amb.interacao, [&] {
        vistos.append({m.ctx.achar<frmviaemail>() != nullptr,
                       m.ctx.achar<frmenviando>() != nullptr, enviando ? enviando->windowTitle() : QString(),
                       enviando ? enviando->lbltexto->text() : QString()});
    });
    // Shares its parts with the test world, except that messages go through the spy. The window
    // has to be opened with this context, since one opened through the fixture's own would bypass
    // the spy.
    Contexto ctx{m.amb.config, espia, m.amb.shell, m.amb.relogio, m.amb.janelas};
    ctx.chaveiro = m.amb.chaveiro;
    QObject::connect(&m.amb.janelas, &Janelas::criada, &m.amb.janelas, [&](QWidget *w, const QByteArray &) {
        // The signal reports other windows too; the cast gives null for them, so only the sending
        // window is kept.
        if (auto *e = qobject_cast<frmenviando *>(w))
            enviando = e;
    });
    // One accepted and one refused send, on the same server. The refusal is set before the click,
    // because it applies to messages that arrive from then on.
    for (bool aceitar : {true, false}) {
        vistos.clear();
        servidor.recusar(!aceitar);
        janela = frmviaemail::mnuestviaemail_Click(ctx);
        janela->txtservidor2->setText(servidor.endereco());
        janela->txtnome2->setText(QStringLiteral("Ana"));
        janela->txtemail2->setText(QStringLiteral("ana@exemplo.com.br"));
        janela->SMTP->autoridade = servidor.autoridade();
        janela->cmdenviar2->click();
        teste::processar();
        ASSERT_EQ(vistos.size(), 1);
        // The sending window is no longer registered, yet its caption and text can still be read
        // below: it has been closed but not yet destroyed when the message appears.
        EXPECT_FALSE(vistos[0].enviandoCarregada);
        // Sent: both windows gone before the message. Failed: the mail window goes after it.
        EXPECT_EQ(vistos[0].viaemailCarregada, !aceitar) << aceitar;
        // Destruction may come later than closing, so a window that still exists but is hidden is
        // accepted as well.
        EXPECT_TRUE(janela.isNull() || !janela->isVisible());
        EXPECT_EQ(vistos[0].titulo, QStringLiteral("Estatísticas via e-mail"));
        EXPECT_TRUE(vistos[0].texto.startsWith(QStringLiteral("Enviado estatísticas via e-mail, este processo pode demorar")));
        EXPECT_EQ(m.ctx.achar<frmviaemail>(), nullptr);
        // The spy passes messages on to the world's own recorder. That list is not cleared between
        // the rounds, so the latest entry is the one to look at.
        EXPECT_EQ(m.amb.interacao.vistas().last().titulo, aceitar ? QStringLiteral("Via e-mail") : QStringLiteral("Erro"));
    }
}

} // namespace
