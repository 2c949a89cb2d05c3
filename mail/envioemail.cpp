// The two senders of the mail window: checks, stored choices, the attachment or the body, and
// the mail itself.
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/datas.h"
#include "foundation/camposregistro.h"
#include "foundation/contexto.h"
#include "foundation/exportacao.h"
#include "foundation/frmcarregando.h"
#include "mail/frmconfloginemail.h"
#include "mail/frmviaemail.h"
#include "mail/opcoesemail.h"
#include "mail/senhaemail.h"
#include "platform/correio.h"
#include "platform/escritortexto.h"

namespace finvora {

// The fields of one panel, so that conferir and prepararCorreio can serve both senders. It only
// borrows the widgets, which belong to the window, and lives no longer than one click handler.
struct frmviaemail::Painel
{
    // Both senders fill this by position, so the order of the fields is a contract: swapping
    // `servidor` and `nome` would still compile, but send the name as the server.
    QLineEdit *servidor, *nome, *email;
    QCheckBox *porData;
    CampoData *data1, *data2;
    QCheckBox *pagar, *receber, *bancario;
};

namespace {

// Finds the characters that could end a line or an address: CR, LF, NUL, `<` and `>`.
// prepararCorreio puts the address between angle brackets, so `ana>` would become `<ana>>` and
// close early. An empty text gives false; conferir handles blanks on its own.
bool temQuebraOuSinal(const QString &t)
{
    for (QChar c : t)
        if (c == u'\r' || c == u'\n' || c == u'<' || c == u'>' || c.unicode() == 0)
            return true;
    return false;
}

QString hoje(Contexto &ctx)
{
    return dataLonga(ctx.relogio.hoje());
}

// The maker's address on its own line of a mail body; no line at all while `site` is empty.
QString linhaSite(Contexto &ctx)
{
    const QString site = moldura::site(ctx);
    return site.isEmpty() ? QString() : QStringLiteral("<br> ") + moldura::html(site);
}

} // namespace

// Stops at the first group that fails: dates, then blank fields, then forbidden characters.
// Nothing is stored yet, so a refusal leaves the settings as they were.
bool frmviaemail::conferir(const Painel &p)
{
    // Collects the blank fields before reporting, so a missing server and e-mail are named in one
    // message. Text made only of spaces counts as blank.
    QString faltam;
    if (p.servidor->text().trimmed().isEmpty())
        faltam += QStringLiteral("Servidor ");
    if (p.nome->text().trimmed().isEmpty())
        faltam += QStringLiteral("Seu Nome ");
    if (p.email->text().trimmed().isEmpty())
        faltam += QStringLiteral("Seu E-mail ");
    // A date typed that is no date is refused as such, naming its box.
    if (p.porData->isChecked()
        && !periodoLegivel(m_ctx.interacao, p.data1, p.data2))
        return false;
    // With the filter on, both ends are needed; with it off, the date boxes are not checked at
    // all.
    if (p.porData->isChecked() && (p.data1->vazio() || p.data2->vazio())) {
        m_ctx.interacao.mensagem(QStringLiteral("A data inicial e a data final devem ser preenchidas!"),
                                 QStringLiteral("Erro"), Botoes::Ok, Icone::Exclamacao);
        return false;
    }
    if (!faltam.isEmpty()) {
        m_ctx.interacao.mensagem(QStringLiteral("Os campos ") + faltam + QStringLiteral(" devem ser preenchidos."),
                                 QStringLiteral("Erro"), Botoes::Ok, Icone::Exclamacao);
        return false;
    }
    // Nothing typed may turn into a command of the mail dialogue.
    QStringList invalidos;
    if (temQuebraOuSinal(p.email->text()))
        invalidos << QStringLiteral("Seu E-mail");
    if (temQuebraOuSinal(p.servidor->text()))
        invalidos << QStringLiteral("Servidor");
    if (!invalidos.isEmpty()) {
        m_ctx.interacao.camposInvalidos(invalidos);
        return false;
    }
    return true;
}

// Must run after conferir, since it uses the texts without testing them again. It stores the
// sender's data and fills the mail object, except for the body and the attachment, which the
// senders add. Name, address and server stay stored even when the password step returns false.
bool frmviaemail::prepararCorreio(const Painel &p, const QString &assunto)
{
    opcoes::EmailNome.gravar(m_ctx.config, p.nome->text());
    opcoes::EmailEmail.gravar(m_ctx.config, p.email->text());
    opcoes::EmailServidor.gravar(m_ctx.config, p.servidor->text());
    incluirpagar = p.pagar->isChecked();
    incluirreceber = p.receber->isChecked();
    incluirbancario = p.bancario->isChecked();

    const QString login = opcoes::EmailLogin.ler(m_ctx.config);
    const SenhaEmail senha = lerSenhaEmail(m_ctx);
    // A missing keyring matters only when a login is set; with an empty login the sending goes on.
    if (!login.isEmpty() && !senha.disponivel) {
        m_ctx.interacao.mensagem(
            QStringLiteral("Não foi possível ler a senha do e-mail: nenhum chaveiro do sistema está disponível."),
            QStringLiteral("Erro"), Botoes::Ok, Icone::Critico);
        return false;
    }
    SMTP->server = p.servidor->text();
    SMTP->mailfrom = QLatin1Char('<') + p.email->text() + QLatin1Char('>');
    SMTP->messagesubject = assunto;
    // Sender and recipient are the same: the user mails the data to the address typed in the
    // panel.
    SMTP->sendto = SMTP->mailfrom;
    SMTP->username = login;
    SMTP->password = senha.senha;
    // Both senders share this one mail object, so files listed by an earlier attempt are dropped
    // here. Only the report adds one afterwards.
    SMTP->attachments.clear();
    return true;
}

// Writes the report to a text file, then builds an HTML body that describes the filters, and sends
// both. A failure before the sending returns early and leaves the window open for another try.
void frmviaemail::cmdenviarret_Click()
{
    const QString anexo = caminhoAnexo();
    // Removed before the checks, so a report from an earlier run cannot be taken for the new one.
    QFile::remove(anexo);
    const Painel p{txtservidor, txtnome, txtemail, chkpordata, cboinicioret, cbofinalret,
                   chkpagar, chkreceber, chkbancario};
    if (!conferir(p) || !prepararCorreio(p, QStringLiteral("Relatorio do Finvora")))
        return;

    SMTP->messagehtml = QStringLiteral("<p><font face='Verdana' style='font-size: 11pt'>");
    {
        // Here `ok` carries the result from step to step: after the first failure the later steps
        // are skipped and `erro` keeps that first cause. The block also ends the writer's life
        // before the mail goes out.
        EscritorTexto saida(anexo);
        QString erro;
        bool ok = saida.abrir();
        if (!ok)
            erro = saida.erro();
        if (ok) {
            saida.linha(QStringLiteral("RELATÓRIO ENVIADO POR E-MAIL"));
            saida.linha();
            ok = CarregarDadosRelatorio(saida, &erro);
        }
        if (ok) {
            saida.linha();
            saida.linha(QStringLiteral("Gerado dia: ") + hoje(m_ctx));
            saida.linha();
            saida.linha(moldura::nome(m_ctx));
            // The maker's web address, while one is set.
            if (const QString site = moldura::site(m_ctx); !site.isEmpty())
                saida.linha(site);
            // The file counts as complete only when this returns true; otherwise it is deleted
            // below like any other partial report.
            ok = saida.concluir();
            if (!ok)
                erro = saida.erro();
        }
        if (!ok) {
            QFile::remove(anexo);
            if (!erro.isEmpty())  // empty: the data file did not open, and ConectarBD said so
                m_ctx.interacao.erro(erro);
            return;
        }
        // The attachment holds the user's data: for the owner's eyes only.
        QFile::setPermissions(anexo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QString &c = SMTP->messagehtml;
    c += QStringLiteral("<b>Olá </b>") + moldura::html(txtnome->text()) + QStringLiteral(",<br><br>");
    c += QStringLiteral("Segue em anexo o relatório que foi enviado pelo senhor através do software Finvora.<br><br> "
                        "Obrigado por utilizar nossos softwares!<br><br>");
    c += QStringLiteral("Os dados no arquivo em anexo foram filtrados de acordo com a sua preferência, segue abaixo os "
                        "dados filtrados:<br><br>");
    if (chkpordata->isChecked())
        c += QStringLiteral("<b>Filtrados entre as datas:</b> ") + moldura::html(cboinicioret->texto())
            + QStringLiteral(" e ") + moldura::html(cbofinalret->texto()) + QStringLiteral("<br>");
    // The three options share one parent, and Qt keeps such radio buttons exclusive, so no more
    // than one status line is added.
    if (optpendentesret->isChecked())
        c += QStringLiteral("<b>Filtrados por estatus:</b> Somente contas Pendentes<br>");
    if (optconcluidosret->isChecked())
        c += QStringLiteral("<b>Filtrados por estatus:</b> Somente contas Concluídas<br>");
    if (opttodosret->isChecked())
        c += QStringLiteral("<b>Filtrados por estatus:</b> Todas as contas (concluídas e pendentes)<br>");
    c += QStringLiteral("<b>Dados incluídos:</b>");
    if (chkpagar->isChecked())
        c += QStringLiteral(" Contas a pagar / ");
    if (chkreceber->isChecked())
        c += QStringLiteral("Contas a receber / ");
    if (chkbancario->isChecked())
        c += QStringLiteral("Movimento bancario");
    c += QStringLiteral("<hr><br> Gerado dia: ") + hoje(m_ctx) + QStringLiteral("<br><br> Finvora") + linhaSite(m_ctx);
    SMTP->attachments.append(anexo);
    enviar(QStringLiteral("Relatório via e-mail"),
           QStringLiteral("Enviado relatório via e-mail, este processo pode demorar dependendo do tamanho dos dados a "
                          "serem enviados e da velocidade de conexão."));
}

// Takes the same path for the second panel, but the figures go into the body itself and no file is
// attached.
void frmviaemail::cmdenviar2_Click()
{
    const Painel p{txtservidor2, txtnome2, txtemail2, chkpordatasest, cbodata1est, cbodata2est,
                   chkpagarest, chkreceberest, chkbancarioest};
    if (!conferir(p) || !prepararCorreio(p, QStringLiteral("Estatisticas do Finvora")))
        return;
    // Assigned, not appended: this discards a body left half built by an attempt that failed
    // further down.
    SMTP->messagehtml =
        QStringLiteral("<p><font face='Verdana' style='font-size: 11pt'><b>Estatística enviada por e-mail</b><br><br>");
    QString &c = SMTP->messagehtml;
    if (chkpordatasest->isChecked())
        c += QStringLiteral("Filtrados entre as datas: ") + moldura::html(cbodata1est->texto()) + QStringLiteral(" e ")
            + moldura::html(cbodata2est->texto()) + QStringLiteral("<br><br>");
    c += QStringLiteral("> Dados incluídos:<br><br>");
    if (chkpagarest->isChecked())
        c += QStringLiteral("Contas a pagar<br>");
    if (chkreceberest->isChecked())
        c += QStringLiteral("Contas a receber<br>");
    if (chkbancarioest->isChecked())
        c += QStringLiteral("Movimento bancario<br>");
    c += QStringLiteral("<br><br><hr>");
    c += QStringLiteral("<b>Olá </b>") + moldura::html(txtnome2->text())
        + QStringLiteral(",<br><br>Segue abaixo as estatísticas enviadas por você:<br><br>");
    QString erro;
    if (!CarregarDadosEstatisticas(c, &erro)) {
        if (!erro.isEmpty())
            m_ctx.interacao.erro(erro);
        return;
    }
    c += QStringLiteral("<hr><br> Gerado dia: ") + hoje(m_ctx) + QStringLiteral("<br><br> Gestra") + linhaSite(m_ctx)
        + QStringLiteral("</font></p>");
    enviar(QStringLiteral("Estatísticas via e-mail"),
           QStringLiteral("Enviado estatísticas via e-mail, este processo pode demorar dependendo do tamanho dos dados "
                          "a serem enviados e da velocidade de conexão."));
}

// Swaps the mail window for the waiting window, then sends. The caller must have filled the mail
// object completely. The outcome arrives in SMTP_sent or SMTP_failed, not as a return value.
void frmviaemail::enviar(const QString &titulo, const QString &texto)
{
    if (frmcarregando *carregando = m_ctx.achar<frmcarregando>())
        m_ctx.janelas.descarregar(carregando);
    frmenviando *enviando = m_ctx.janela<frmenviando>();
    enviando->setWindowTitle(titulo);
    enviando->lbltexto->setText(texto);
    Janelas::exibir(enviando);
    hide();
    Progresso::ceder();
    SMTP->send();
    m_ctx.janelas.descarregar(this);
}

// Connected to `Correio::sent`. The windows are unloaded first, because the waiting window is kept
// on top and could cover the message.
void frmviaemail::SMTP_sent()
{
    m_ctx.janelas.descarregar(this);
    if (frmenviando *e = m_ctx.achar<frmenviando>())
        m_ctx.janelas.descarregar(e);
    m_ctx.interacao.mensagem(QStringLiteral("O e-mail foi enviado com sucesso para o endereço especificado!"),
                             QStringLiteral("Via e-mail"), Botoes::Ok, Icone::Informacao);
}

// Connected to `Correio::failed`. The number that comes with the signal is not used; without a
// `causa` the general sentence stands alone.
void frmviaemail::SMTP_failed(int, const QString &causa)
{
    if (frmenviando *e = m_ctx.achar<frmenviando>())
        m_ctx.janelas.descarregar(e);
    // The cause on a line of its own: a certificate, a login or a port is not the user's typing.
    QString texto = QStringLiteral("Não foi possível enviaro e-mail verifique se os dados foram digitados corretamente!");
    if (!causa.isEmpty())
        texto += QLatin1Char('\n') + causa;
    m_ctx.interacao.mensagem(texto, QStringLiteral("Erro"), Botoes::Ok, Icone::Exclamacao);
}

} // namespace finvora
