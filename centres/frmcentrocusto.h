#pragma once
#include "centres/janelacentro.h"

namespace finvora {

/// The cost centres (plan of accounts of the payables).
class frmcentrocusto final : public JanelaCentro
{
    Q_OBJECT
public:
    explicit frmcentrocusto(Contexto &ctx, QWidget *parent = nullptr) : JanelaCentro(ctx, Lado::Pagar, parent) {}
    void carregarpagar() { carregar(); }
};

} // namespace finvora
