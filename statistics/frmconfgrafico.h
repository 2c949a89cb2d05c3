#pragma once
#include <QList>
#include <QWidget>

#include "statistics/consultagrafico.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace finvora {

struct Contexto;
class CampoData;
class CamposRegistro;

/// Where the user narrows the rows behind a custom chart: one panel per chart (payables,
/// receivables, bank movements, expenses against income), each with its ticked filters and its
/// draw button.
class frmconfgrafico final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmconfgrafico)
public:
    explicit frmconfgrafico(Contexto &ctx, QWidget *parent = nullptr);
    ~frmconfgrafico() override;

    /// A combo filter of a panel and the box that switches it on.
    struct FiltroCombo
    {
        QCheckBox *marcar = nullptr;
        QComboBox *combo = nullptr;
        QString coluna;
        bool escolha = false;
    };
    /// One panel: dates, status, combos, draw and cancel.
    struct Painel
    {
        QWidget *pic = nullptr;
        QCheckBox *chkdata = nullptr;
        CampoData *data1 = nullptr;
        CampoData *data2 = nullptr;
        QCheckBox *chkestatus = nullptr;
        QGroupBox *frameestatus = nullptr;
        QRadioButton *optpendente = nullptr;
        QRadioButton *optconcluido = nullptr;
        QList<FiltroCombo> combos;
        QPushButton *desenhar = nullptr;
        QPushButton *cancelar = nullptr;

        /// The filters as they stand (a date as "yyyy/mm/dd", "" when none is chosen).
        FiltrosGrafico filtros() const;
        /// Whether the date filter is ticked with a date missing.
        bool faltaData() const;
    };

    Painel pagar;      // picpagar
    Painel receber;    // picreceber
    Painel movimento;  // picmovimento
    Painel fnvr;       // picfnvr

    /// Shows one panel (the bank-movement one has no opener of its own in the menus).
    void mostrarPainel(QWidget *painel);

private:
    void Form_Load();
    Painel criarPainel(const char *nome, const QString &titulo, const char *sufixo, const char *desenhar,
                       const char *cancelar);
    FiltroCombo criarCombo(Painel &p, const char *chk, const QString &legenda, const char *cbo, const QString &coluna,
                           bool escolha, const QString &dica);
    void cmdnatelap_Click();
    void cmdnatelar_Click();
    void cmdnatelab_Click();
    void cmdgradr_Click();

    Contexto &m_ctx;
    CamposRegistro *m_campos;
};

/// Shows the chart filter window with the bank-movement panel.
void abrirGraficoBancario(Contexto &ctx);

} // namespace finvora
