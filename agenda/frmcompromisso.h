#pragma once
#include "foundation/janelalista.h"

class QFrame;
class QLabel;
class QPushButton;

namespace finvora {

class CampoData;

/// The appointment list: every appointment with the days left until it, or those between two
/// dates; appointments added and edited through the record dialog and removed here; the list
/// saved as a text or HTML file and printed.
class frmcompromisso final : public JanelaLista
{
    Q_OBJECT
public:
    explicit frmcompromisso(Contexto &ctx, QWidget *parent = nullptr);
    ~frmcompromisso() override;

    Q_INVOKABLE void Carregartudo() override;
    void Carregarfiltro() override;
    void editar() override;
    void adicionar() override;

    ListaView *lstcompromisso;
    QFrame *Picture1;
    QLabel *Label1;
    CampoData *cbodata1;
    QLabel *Label2;
    CampoData *cbodata2;
    QPushButton *cmdfiltrar;
    QPushButton *cmdtudo;

protected:
    int excluir(Conexao &conexao, const QString &chave) override;
    void avisarFalhaRemover(const QString &descricao) override;
    QString textoNaoEncontrado() const override;
    // A data file that does not open is told once per load, by ConectarBD.
    bool avisaBancoNaoAberto() const override { return false; }
    void ajustarLayout() override;
    Saida saida() const override;
};

/// The appointments of today, of this month or all of them, as the main window's reports fill
/// it: a heading, the rows and their total, saved as a file or printed; nothing is changed here.
class frmretcompromisso final : public JanelaLista
{
    Q_OBJECT
public:
    explicit frmretcompromisso(Contexto &ctx, QWidget *parent = nullptr);
    ~frmretcompromisso() override;

    /// Fills the window with the rows of one report and its heading; the total under the list.
    /// A query that fails shows its error and leaves the list empty, without a total.
    void mostrarRelatorio(const QString &sql, const Valores &valores, const QString &titulo);

    // The report window loads nothing by itself and changes nothing.
    void Carregartudo() override {}
    void Carregarfiltro() override {}
    void editar() override {}
    void adicionar() override {}
    void remover() override {}

    ListaView *lstcompromisso;
    QLabel *lblbaixo;

protected:
    int excluir(Conexao &, const QString &) override { return 0; }
    bool avisaBancoNaoAberto() const override { return false; }  // ConectarBD tells it, once
    void ajustarLayout() override;
    Saida saida() const override;
};

/// The main window's reports of the appointments.
void mnuretcompdia_Click(Contexto &ctx);
void mnuretcompmes_Click(Contexto &ctx);
void mnuretcompgeral_Click(Contexto &ctx);

/// Registers the appointment windows and reports with the main window's commands.
void registrarCompromissos(Contexto &ctx);

} // namespace finvora
