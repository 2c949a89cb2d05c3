#pragma once
#include <QWidget>

#include "accounts/textossaldo.h"
#include "foundation/c_relatorios.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace finvora {

struct Contexto;
class EscritorTexto;
class ListaView;

/// The balance of every account over a period or up to a day, with a summary per account and
/// the totals, saved as TXT or HTML and printed.
class frmestbanco final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmestbanco)
public:
    explicit frmestbanco(Contexto &ctx, QWidget *parent = nullptr);
    ~frmestbanco() override;

    /// Balances over the days from `data1` to `data2` ("yyyy/mm/dd", both included).
    void geral(const QString &data1, const QString &data2);
    /// Balances up to and including the day `data1` ("yyyy/mm/dd").
    void nodia(const QString &data1);

    /// The texts as computed (CR LF line ends), the boxes show the same.
    const TextosSaldo &textos() const { return m_textos; }

    QLabel *lblresumocaixa;
    ListaView *lstcaixabanco;
    QPlainTextEdit *txtest;
    QPlainTextEdit *txtesthtml;
    QPlainTextEdit *txtresucaixa;
    QPlainTextEdit *txtresumohtml;
    QProgressBar *barraprogresso;
    QPushButton *cmdtxt;
    QPushButton *cmdhtml;
    QPushButton *cmdImprimir;
    QPushButton *cmdsair;

private:
    void calcular(TextosSaldo cabecalho, const RegraSaldo &regra);
    void mostrarTextos();
    void escreverTXT(EscritorTexto &saida, const QString &arquivo);
    void escreverHTML(EscritorTexto &saida, const QString &arquivo);
    void cmdtxt_Click();
    void cmdhtml_Click();
    void cmdImprimir_Click();
    void cmdsair_Click();

    Contexto &m_ctx;
    TextosSaldo m_textos;
    c_relatorios m_relatorios;
};

} // namespace finvora
