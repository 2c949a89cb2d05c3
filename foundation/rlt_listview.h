#pragma once
#include "foundation/formulariorelatorio.h"

namespace finvora {

/// Prints any list of the program as a plain list report: title, filter line, the shown
/// columns, the totals line and two summary lines. Created anew for each printout.
class rlt_ListView final : public FormularioRelatorio
{
    Q_OBJECT
public:
    explicit rlt_ListView(Contexto &ctx, QWidget *parent = nullptr);
};

} // namespace finvora
