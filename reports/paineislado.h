#pragma once
#include <QGridLayout>
#include <QWidget>
#include <tuple>
#include <utility>

#include "core/lado.h"

namespace finvora {

class CamposRegistro;

/// The two panels of a window that keeps one per side at the same place: the payables' panel and
/// the receivables' panel, made on `janela` over the same cell of its grid and both hidden (the
/// opener shows one). `Painel` is made from (Lado, CamposRegistro &, QWidget *parent).
template <class Painel> std::pair<Painel *, Painel *> criarPaineisLado(QWidget *janela, CamposRegistro &campos)
{
    auto *pagar = new Painel(Lado::Pagar, campos, janela);
    auto *receber = new Painel(Lado::Receber, campos, janela);
    auto *g = new QGridLayout(janela);
    g->addWidget(pagar, 0, 0);
    g->addWidget(receber, 0, 0);
    pagar->hide();
    receber->hide();
    return {pagar, receber};
}

} // namespace finvora
