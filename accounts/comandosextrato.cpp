/*
 * Registers two window commands in the accounts subsystem; each closure keeps a pointer to the
 * context, which must therefore outlive the registrations.
 */
#include "accounts/comandosextrato.h"

#include "accounts/frmconfextrato.h"
#include "accounts/frmrelacaodesluc.h"
#include "foundation/contexto.h"

namespace finvora {

void registrarExtrato(Contexto &ctx)
{
    Contexto *c = &ctx;
    ctx.servicos.registrar(Subsistema::Bancos, QStringLiteral("frmconfextrato"), [c] { c->mostrar<frmconfextrato>(); });
    ctx.servicos.registrar(Subsistema::Bancos, QStringLiteral("frmrelacaodesluc"),
                           [c] { c->mostrar<frmrelacaodesluc>(); });
}

} // namespace finvora
