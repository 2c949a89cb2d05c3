#pragma once
#include <QWidget>
#include <array>

#include "accounts/relacaodesluc.h"
#include "foundation/frmcarregando.h"

class QCalendarWidget;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace finvora {

struct Contexto;
class CampoData;
class ListaView;

/// Concluded expenses against concluded income of every account over a day, a month, a year,
/// a range of dates or all dates, one tab for each way of choosing the period.
class frmrelacaodesluc final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmrelacaodesluc)
public:
    explicit frmrelacaodesluc(Contexto &ctx, QWidget *parent = nullptr);

    QTabWidget *XTab1;
    // "Relação Geral"
    QRadioButton *optgeral;
    QRadioButton *optentredatas;
    CampoData *cbodata1;
    CampoData *cbodata2;
    QPushButton *cmdvergeral;
    ListaView *lstgeral;
    QLabel *lblgeral;
    // "Por dia"
    QCalendarWidget *caldia;
    QPushButton *cmdverdiario;
    ListaView *lstdia;
    QLabel *lbldia;
    // "Por mês"
    QComboBox *cboano3;
    std::array<QRadioButton *, 12> optmes{};
    QPushButton *cmdvermensal;
    ListaView *lstmes;
    QLabel *lblmes;
    // "Por ano"
    QComboBox *cboano4;
    QPushButton *cmdveranual;
    ListaView *lstano;
    QLabel *lblano;

private:
    void cmdvergeral_Click();
    void cmdverdiario_Click();
    void cmdvermensal_Click();
    void cmdveranual_Click();
    /// Fills one view's list and totals label for the period; on any failure both keep what they held.
    void executar(const PeriodoRelacao &periodo, ListaView *lista, QLabel *totais);

    Contexto &m_ctx;
    ExecucaoUnica m_execucao;
};

} // namespace finvora
