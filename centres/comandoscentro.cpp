/*
 * Ties the names of the cost and profit centre windows, reports and statistics to the code that
 * opens them. Nothing is opened here: each entry stores a lambda that runs when its service is
 * called.
 */
#include "centres/comandoscentro.h"

#include "centres/estplano.h"
#include "centres/frmcentrocusto.h"
#include "centres/frmcentrolucro.h"
#include "centres/frmconfrelatorio2.h"
#include "foundation/contexto.h"
#include "foundation/preparojanela.h"

namespace finvora {

void registrarCentros(Contexto &ctx)
{
    // Captured by value as a pointer, so the context must outlive the registered services. The two
    // report entries share one window class and differ in the method that prepares it.
    Contexto *c = &ctx;
    ctx.servicos.registrar(Subsistema::Centros, QStringLiteral("frmcentrocusto"), [c] { c->mostrar<frmcentrocusto>(); });
    ctx.servicos.registrar(Subsistema::Centros, QStringLiteral("frmcentrolucro"), [c] { c->mostrar<frmcentrolucro>(); });
    ctx.servicos.registrar(Subsistema::Centros, QStringLiteral("frmconfrelatorio2/centrocusto"), [c] {
        abrirPreparada<frmconfrelatorio2>(*c, u"frmconfrelatorio2/centrocusto", &frmconfrelatorio2::centrocusto);
    });
    ctx.servicos.registrar(Subsistema::Centros, QStringLiteral("frmconfrelatorio2/centrolucro"), [c] {
        abrirPreparada<frmconfrelatorio2>(*c, u"frmconfrelatorio2/centrolucro", &frmconfrelatorio2::centrolucro);
    });
    ctx.servicos.registrar(Subsistema::Centros, QStringLiteral("estplanopagar"), [c] { estplanopagar(*c); });
    ctx.servicos.registrar(Subsistema::Centros, QStringLiteral("estplanoreceber"), [c] { estplanoreceber(*c); });
}

} // namespace finvora
