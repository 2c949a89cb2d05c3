#pragma once
#include "foundation/formulariorelatorio.h"

namespace finvora {

/// Prints a report list with the program's picture at the top left and a single summary line
/// (the report window and the cash flow use it). Created anew for each printout.
class rlt_impressao final : public FormularioRelatorio
{
    Q_OBJECT
public:
    explicit rlt_impressao(Contexto &ctx, QWidget *parent = nullptr);

    QLabel *Image1;

    /// The fixed picture of the header.
    static QImage figura();

protected:
    void formatar(bool valor) override;
    QList<QLabel *> rotulosLarguraTotal() const override;
};

} // namespace finvora
