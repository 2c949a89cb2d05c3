#pragma once
#include <QWidget>

#include "core/lado.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace finvora {

struct Contexto;
class CampoData;
class CamposRegistro;

/// Asks for a period of due dates, a status and an account, and produces the cash flow of the
/// payables, of the receivables or of both into the cash-flow window. Its opener sets the kind.
class frmconfluxo final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmconfluxo)
public:
    explicit frmconfluxo(Contexto &ctx, QWidget *parent = nullptr);
    ~frmconfluxo() override;

    /// The cash flow of one kind: stops with a message when the period holds nothing.
    void carregarpagar();
    void carregarreceber();
    /// Both kinds at once: an empty kind is reported and the run goes on.
    void CarregarGeral();

    QFrame *picprincipal;
    CampoData *cbodata1;
    CampoData *cbodata2;
    QComboBox *cbobanco;
    QComboBox *cboestatus;
    QPushButton *cmdnatela;
    QLabel *lbltipo;

    /// The status word of a choice of cboestatus: "Pendente", "Concluído" or none.
    static QString palavraEstatus(const QString &escolha);
    /// The account word of a choice of cbobanco: none for "Todos os bancos".
    static QString palavraBanco(const QString &escolha);

private:
    void carregar();
    void gerar(bool pagar, bool receber);
    void cmdnatela_Click();

    Contexto &m_ctx;
    CamposRegistro *m_campos;
};

/// Registers "frmconfluxo/geral", "frmconfluxo/pagar" and "frmconfluxo/receber" with the main
/// window's services.
void registrarFluxo(Contexto &ctx);

} // namespace finvora
