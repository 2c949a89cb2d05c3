#pragma once
#include "foundation/formulariorelatorio.h"

namespace finvora {

/// Prints the financial history of a client or a supplier: the party's picture and details
/// above the list of its entries. Created anew for each printout.
class rlt_historico final : public FormularioRelatorio
{
    Q_OBJECT
public:
    explicit rlt_historico(Contexto &ctx, QWidget *parent = nullptr);

    /// The party's picture (empty until the caller sets one).
    QLabel *img;
    QLabel *lblnome;
    QLabel *lbltipo;
    QLabel *lblcpf;
    QLabel *lblinsc;
    QLabel *lbltel;
    QLabel *lblcel;
    QLabel *lblnascimento;
};

} // namespace finvora
