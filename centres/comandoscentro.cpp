#include "centres/comandoscentro.h"

#include "centres/frmcentrocusto.h"
#include "centres/frmcentrolucro.h"
#include "foundation/contexto.h"

namespace finvora {

void registrarCentros(Contexto &ctx)
{
    Contexto *c = &ctx;
    ctx.servicos.registrar(Subsistema::Centros, QStringLiteral("frmcentrocusto"), [c] { c->mostrar<frmcentrocusto>(); });
    ctx.servicos.registrar(Subsistema::Centros, QStringLiteral("frmcentrolucro"), [c] { c->mostrar<frmcentrolucro>(); });
}

} // namespace finvora
