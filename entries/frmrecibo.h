#pragma once
#include <QStringList>
#include <QWidget>

#include "core/lado.h"

class QLineEdit;
class QPushButton;

namespace finvora {

struct Contexto;
class CampoData;
class CamposRegistro;
struct Lancamento;

/// Prints a one-page receipt for one payable or receivable; the fields may be changed before printing.
class frmrecibo final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmrecibo)
public:
    explicit frmrecibo(Contexto &ctx, QWidget *parent = nullptr);
    ~frmrecibo() override;

    /// Caption and the fields that do not come from an entry: "Seu nome e ou empresa" on our
    /// side and today's date. The entry's own fields are emptied until `preencher` fills them.
    void prepararLado(Lado lado);
    /// The entry's party, description and amount, in the side's places.
    void preencher(Lado lado, const Lancamento &l);

    /// The receipt's lines as they are printed, before the common footer.
    QStringList linhas() const;

    QLineEdit *txtpagamento;
    QLineEdit *txtrecibo;
    QLineEdit *txtreferente;
    QLineEdit *txtvalor;
    CampoData *txtdata;
    QPushButton *cmdImprimir;

private:
    void cmdImprimir_Click();

    Contexto &m_ctx;
    CamposRegistro *m_campos;
};

/// The text a receipt puts on our side of the payment.
inline constexpr char16_t NossoNomeRecibo[] = u"Seu nome e ou empresa";

} // namespace finvora
