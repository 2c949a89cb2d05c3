#pragma once
#include "centres/janelacentro.h"

namespace finvora {

/// The profit centres (plan of accounts of the receivables).
class frmcentrolucro final : public JanelaCentro
{
    Q_OBJECT
public:
    explicit frmcentrolucro(Contexto &ctx, QWidget *parent = nullptr) : JanelaCentro(ctx, Lado::Receber, parent) {}
    void carregarreceber() { carregar(); }
};

} // namespace finvora
