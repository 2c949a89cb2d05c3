#pragma once
#include <QDate>
#include <QWidget>

#include "core/lado.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace finvora {

struct Contexto;
class EscritorTexto;

/// A monthly target of expenses or of income against what the concluded entries registered in
/// that month realised. Two halves of the same layout, one per direction, shown one at a time.
class frmprojecao final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmprojecao)
public:
    explicit frmprojecao(Contexto &ctx, QWidget *parent = nullptr);
    ~frmprojecao() override;

    /// Fill the year and month lists of one half (once: a half already filled is left as it is).
    void CarregarDesp();
    void CarregarRec();
    /// The days of the date's month (28 to 31); 0 for an invalid date.
    static short DaysInMonth(const QDate &data);

    /// What the openers do: show the half of `lado`, hide the other, preset month, year and target.
    void abrir(Lado lado);

    // Expense half
    QWidget *picdesp;
    QLabel *Label4, *Label3, *Label1, *Label2;
    QGroupBox *Frame1;
    QComboBox *cbomesdesp, *cboanodesp;
    QLineEdit *txtvalordesp;
    QPushButton *cmddesp;
    QPlainTextEdit *txtresultadodesp;
    QPushButton *cmdtxt, *cmdhtml, *cmdImprimir;
    // Income half
    QWidget *picrec;
    QLabel *Label8, *Label5, *Label7, *Label6;
    QGroupBox *Frame2;
    QComboBox *cbomesrec, *cboanorec;
    QLineEdit *txtvalorrec;
    QPushButton *cmdrec;
    QPlainTextEdit *txtresultadorec;
    QPushButton *cmdtxtrec, *cmdhtmlrec, *cmdimprimirrec;
    /// The HTML result of each half: `txto` of the expenses, `txtorec` of the income.
    QPlainTextEdit *txto, *txtorec;

private:
    struct Metade
    {
        Lado lado;
        QWidget *painel;
        QComboBox *mes, *ano;
        QLineEdit *valor;
        QPlainTextEdit *resultado, *html;
    };
    Metade metade(Lado lado) const;
    QWidget *montar(Lado lado);
    void carregar(const Metade &m, bool &carregada);
    void verificar(const Metade &m);
    QString titulo(Lado lado) const;
    void salvarTXT(Lado lado);
    void salvarHTML(Lado lado);
    void imprimir(Lado lado);

    Contexto &m_ctx;
    bool m_listasDesp = false;
    bool m_listasRec = false;
};

void projecaopagar(Contexto &ctx);
void projecaoreceber(Contexto &ctx);

} // namespace finvora
