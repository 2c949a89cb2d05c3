#pragma once
#include "entries/dialogolancamento.h"

namespace finvora {

/// Changes one stored payable or receivable in place; the command that fills it tells the side.
class frmeditar final : public DialogoLancamento
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmeditar)
public:
    explicit frmeditar(Contexto &ctx, QWidget *parent = nullptr);
    ~frmeditar() override;

    /// Shows a row read from the database: the key, the side's lists, the fields, the save button.
    void carregarLancamento(Lado lado, const QString &codigo, const Lancamento &l);
    void atalhos(int codigoTecla) override;

    /// Hidden: the key of the row being edited.
    QLabel *lblcodigo;

private:
    void cmdinserir_Click();
    void cmdcancelar_Click() override;
};

} // namespace finvora
