#pragma once
#include <QWidget>

#include "foundation/c_relatorios.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace finvora {

struct Contexto;
class CampoData;
class Correio;
class CamposRegistro;
class EscritorTexto;
class ListaView;

/// Mails the user a report of the chosen entries (as a text attachment) or their statistics
/// (in the body), through the SMTP server of the user's choice. One panel per kind of mail;
/// every choice made on a panel is stored at once and comes back at the next opening.
class frmviaemail final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmviaemail)
public:
    explicit frmviaemail(Contexto &ctx, QWidget *parent = nullptr);

    /// The menu's openers: the window on its report or its statistics panel.
    static frmviaemail *mnuretviaemail_Click(Contexto &ctx);
    static frmviaemail *mnuestviaemail_Click(Contexto &ctx);

    /// The report's sections (payables, receivables, bank movements, as the include flags say)
    /// written into the attachment after its heading. False, with the error's description in
    /// `erro`, when the data could not be read: the table that failed has no section. `erro` is
    /// empty when the data file did not open: ConectarBD has already said why.
    bool CarregarDadosRelatorio(EscritorTexto &saida, QString *erro = nullptr);
    /// The statistics of the included tables, appended to `corpo` as HTML. False, with the
    /// description in `erro`, when a table could not be read (empty as above).
    bool CarregarDadosEstatisticas(QString &corpo, QString *erro = nullptr);

    /// The attachment of the report mail, in the program folder.
    static QString caminhoAnexo();

    /// Which tables the next loader includes; the senders set them from their panel.
    bool incluirpagar = false;
    bool incluirreceber = false;
    bool incluirbancario = false;

    // Report panel.
    QFrame *picret;
    QLineEdit *txtnome;
    QLineEdit *txtemail;
    QLineEdit *txtservidor;
    QPushButton *cmdlogin1;
    QCheckBox *chkpagar;
    QCheckBox *chkreceber;
    QCheckBox *chkbancario;
    QCheckBox *chkpordata;
    CampoData *cboinicioret;
    CampoData *cbofinalret;
    QRadioButton *opttodosret;
    QRadioButton *optpendentesret;
    QRadioButton *optconcluidosret;
    QPushButton *cmdaviso;
    QPushButton *cmdenviarret;
    ListaView *lstpagar;
    ListaView *lstreceber;
    ListaView *lstmovimento;
    QLabel *lblpagar;
    QLabel *lblreceber;
    QLabel *lblmovimento;
    QProgressBar *barraprogresso;

    // Statistics panel.
    QFrame *picestatisticas;
    QLineEdit *txtnome2;
    QLineEdit *txtemail2;
    QLineEdit *txtservidor2;
    QPushButton *cmdlogin2;
    QCheckBox *chkpagarest;
    QCheckBox *chkreceberest;
    QCheckBox *chkbancarioest;
    QCheckBox *chkpordatasest;
    CampoData *cbodata1est;
    CampoData *cbodata2est;
    QPushButton *cmdenviar2;

    /// The outgoing mail of either panel.
    Correio *SMTP;

    /// The senders of the report and of the statistics.
    void cmdenviarret_Click();
    void cmdenviar2_Click();

    /// The window's own list exporter, bound to `barraprogresso`.
    c_relatorios &objrelatorios() { return m_relatorios; }

private:
    void montarRelatorio();
    void montarEstatisticas();
    void ligarEscolhas();
    void abrirPainel(bool relatorio);
    void cmdaviso_Click();
    void abrirLogin();
    struct Painel;
    bool conferir(const Painel &p);
    bool prepararCorreio(const Painel &p, const QString &assunto);
    void enviar(const QString &titulo, const QString &texto);
    void SMTP_sent();
    void SMTP_failed(int codigo, const QString &causa);

    Contexto &m_ctx;
    CamposRegistro *m_campos;
    c_relatorios m_relatorios;
};

} // namespace finvora
