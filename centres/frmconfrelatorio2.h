#pragma once
#include <QWidget>

#include "core/lado.h"
#include "foundation/frmcarregando.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace finvora {

struct Contexto;
class CampoData;
class CamposRegistro;

/// Chooses the period, its date basis and the centre of a cost-centre or a profit-centre report,
/// which then shows in the report window. Its opener shows one of the two panels.
class frmconfrelatorio2 final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmconfrelatorio2)
public:
    explicit frmconfrelatorio2(Contexto &ctx, QWidget *parent = nullptr);
    ~frmconfrelatorio2() override;

    /// Fill the centre combo of their panel from the centre table, in stored order; the combo
    /// then shows the last centre.
    Q_INVOKABLE void centrocusto();
    Q_INVOKABLE void centrolucro();

    /// The controls of one side's panel.
    struct Painel
    {
        QFrame *pic;
        QRadioButton *optdata, *optvenc;
        CampoData *cbodata1, *cbodata2;
        QComboBox *cbocentro;
        QPushButton *cmdrelatorio, *cmdcancela;
    };
    const Painel &painel(Lado lado) const { return lado == Lado::Pagar ? m_custo : m_lucro; }

    QFrame *piccentrocusto, *piccentrolucro;
    QRadioButton *optdatac, *optvencc, *optdatal, *optvencl;
    CampoData *cbodata1c, *cbodata2c, *cbodata1l, *cbodata2l;
    QComboBox *cbocentrocusto, *cbocentrolucro;
    QPushButton *cmdcentrocusto, *cmdcancela1, *cmdcentrolucro, *cmdcancela2;

private:
    Painel criarPainel(Lado lado);
    void carregarCentros(Lado lado);
    void gerar(Lado lado);
    void cmdcentrocusto_Click();
    void cmdcentrolucro_Click();
    void cmdcancela_Click();

    Contexto &m_ctx;
    CamposRegistro *m_campos;
    Painel m_custo{}, m_lucro{};
    ExecucaoUnica m_execucao;
};

} // namespace finvora
