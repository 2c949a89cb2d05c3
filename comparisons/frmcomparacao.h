#pragma once
#include <QWidget>

#include "comparisons/comparacao.h"
#include "core/lado.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace finvora {

struct Contexto;
class EscritorTexto;

/// Two years or two months of expenses or of income side by side. One class serves both
/// directions; `frmcomparadesp` and `frmcompararec` are its two windows, so both can be open.
class frmcomparacao : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmcomparacao)
public:
    frmcomparacao(Contexto &ctx, Lado lado, QWidget *parent = nullptr);
    ~frmcomparacao() override;

    Lado lado() const { return m_lado; }
    /// What the openers do: preset the six choices and headings to the current period and empty
    /// the boxes, so no heading stands over figures of another period.
    void preparar();

    QTabWidget *XTab1;
    // "Comparativo entre anos"
    QLabel *Label1, *Label2;
    QComboBox *cboano1, *cboano2;
    QPushButton *cmdok;
    QLabel *lblano1, *lblano2, *lblresultado;
    QPlainTextEdit *txtano1, *txtano2, *txtresultado;
    QPlainTextEdit *txtano1o, *txtano2o, *txtresultadoo;
    QPushButton *cmdimprimirano, *cmdtxtano, *cmdhtmlano, *cmdsairano;
    // "Comparativo entre meses"
    QLabel *Label7, *Label6;
    QComboBox *cbomes1, *cboanomes1, *cbomes2, *cboanomes2;
    QPushButton *cmdmes;
    QLabel *lblmes1, *lblmes2, *lblresultado2;
    QPlainTextEdit *txtmes1, *txtmes2, *txtresultado2;
    QPlainTextEdit *txtmes1o, *txtmes2o, *txtresultado2o;
    QPushButton *cmdimprimirmes, *cmdtxtmes, *cmdhtmlmes, *cmdsairmes;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    /// The controls of one tab, in the order the outputs read them.
    struct Aba
    {
        bool porAno;
        QLabel *titulo[3];
        QPlainTextEdit *caixa[3];
        QPlainTextEdit *copia[3];
        QPushButton *comparar, *imprimir, *txt, *html, *sair;
    };
    QWidget *montarAnos();
    QWidget *montarMeses();
    Aba abaAnos() const;
    Aba abaMeses() const;

    void cmdok_Click();
    void cmdmes_Click();
    void comparar(const Aba &aba, const PeriodoComparado &p1, const PeriodoComparado &p2);
    void esvaziar(const Aba &aba);
    void ocupar(bool ocupado);

    /// "Comparação de despesas entre anos" / "… entre meses".
    QString titulo(const Aba &aba) const;
    void salvarTXT(const Aba &aba);
    void salvarHTML(const Aba &aba);
    void imprimir(const Aba &aba);
    void escreverTXT(EscritorTexto &saida, const Aba &aba);
    void escreverHTML(EscritorTexto &saida, const Aba &aba);

    Contexto &m_ctx;
    Lado m_lado;
    bool m_executando = false;
    bool m_fechando = false;
};

class frmcomparadesp final : public frmcomparacao
{
    Q_OBJECT
public:
    explicit frmcomparadesp(Contexto &ctx, QWidget *parent = nullptr) : frmcomparacao(ctx, Lado::Pagar, parent) {}
};

class frmcompararec final : public frmcomparacao
{
    Q_OBJECT
public:
    explicit frmcompararec(Contexto &ctx, QWidget *parent = nullptr) : frmcomparacao(ctx, Lado::Receber, parent) {}
};

/// The openers of the main window's menus and pop-ups.
void compararpagar(Contexto &ctx);
void compararreceber(Contexto &ctx);
/// Makes the comparison commands available to the main window.
void registrarComparacoes(Contexto &ctx);

} // namespace finvora
