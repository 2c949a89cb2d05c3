/*
 * Ties the two mail menu commands to the functions of frmviaemail that open its panels. The
 * handlers keep a pointer to the context, which must outlive them.
 */
#include "mail/comandosemail.h"

#include "foundation/contexto.h"
#include "mail/frmviaemail.h"

namespace finvora {

void registrarEmail(Contexto &ctx)
{
    Contexto *c = &ctx;
    ctx.servicos.registrar(Subsistema::Email, QStringLiteral("mnuretviaemail_Click"),
                           [c] { frmviaemail::mnuretviaemail_Click(*c); });
    ctx.servicos.registrar(Subsistema::Email, QStringLiteral("mnuestviaemail_Click"),
                           [c] { frmviaemail::mnuestviaemail_Click(*c); });
}

} // namespace finvora
