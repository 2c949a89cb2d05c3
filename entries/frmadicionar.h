#pragma once
#include "entries/dialogolancamento.h"

class QCheckBox;

namespace finvora {

/// Adds one payable or one receivable; the opener tells it the side.
class frmadicionar final : public DialogoLancamento
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmadicionar)
public:
    explicit frmadicionar(Contexto &ctx, QWidget *parent = nullptr);
    ~frmadicionar() override;

    /// Caption, party label and insert button for the side (what the openers set).
    void prepararLado(Lado lado);
    void atalhos(int codigoTecla) override;
    /// Whether a row was stored since the dialog loaded.
    bool gravou() const { return m_gravado; }

    QCheckBox *chkcontinuar;

private:
    void cmdinserir_Click();
    void cmdcancelar_Click() override;
    void aoDescarregar() override;

    bool m_gravado = false;
};

} // namespace finvora
