#pragma once
#include <QWidget>
#include <array>

#include "core/lado.h"
#include "foundation/frmcarregando.h"
#include "reports/relatoriocontas.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace finvora {

struct Contexto;
class CampoData;
class CamposRegistro;

/// The filters of one side's report: its controls carry the side's suffix ("chkdatap",
/// "chkdatar"; the party filter is "chkfornecedorp" / "chkclir").
class PainelRelatorio final : public QWidget
{
    Q_OBJECT
public:
    PainelRelatorio(Lado lado, CamposRegistro &campos, QWidget *parent);

    Lado lado() const { return m_lado; }
    /// The filter the report runs with, from the ticked boxes and the chosen options. The dates
    /// are only taken when both boxes hold one.
    FiltroRelatorio filtro() const;

    QCheckBox *chkdata;
    CampoData *cbodata1;
    CampoData *cbodata2;
    QRadioButton *optdatacad;
    QRadioButton *optvenccad;
    QCheckBox *chkestatus;
    QGroupBox *frameestatus;
    QRadioButton *optpendente;
    QRadioButton *optconcluido;
    QCheckBox *chkparte;
    QComboBox *cboparte;
    QCheckBox *chkorigem;
    QComboBox *cboorigem;
    QCheckBox *chkdescricao;
    QComboBox *cbodescricao;
    /// The sort options in the order of OrdemRelatorio.
    std::array<QRadioButton *, 8> optordem;
    QRadioButton *optasc;
    QRadioButton *optdesc;
    QPushButton *cmdnatela;
    QPushButton *cmdcancelar;

private:
    Lado m_lado;
};

/// The filter dialog of the payables and receivables report: one panel per side at the same
/// place; the opener shows one of them.
class frmconfrelatorio final : public QWidget
{
    Q_OBJECT
public:
    explicit frmconfrelatorio(Contexto &ctx, QWidget *parent = nullptr);
    ~frmconfrelatorio() override;

    PainelRelatorio *painel(Lado lado) const { return lado == Lado::Pagar ? picpagar : picreceber; }

    /// The report of one panel: checks the dates, reads the rows, fills the report window and
    /// closes this dialog. A second click while it runs is ignored.
    void cmdnatela_Click(Lado lado);

    PainelRelatorio *picpagar;
    PainelRelatorio *picreceber;

    static QString textoDescricaoPadrao();

private:
    void Form_Load();
    void gerar(Lado lado);

    Contexto &m_ctx;
    CamposRegistro *m_campos;
    ExecucaoUnica m_execucao;
};

} // namespace finvora
