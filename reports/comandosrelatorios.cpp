/*
 * Ties report command names to the windows they open; the work happens later, when a command is
 * invoked.
 */
#include "reports/comandosrelatorios.h"

#include "foundation/contexto.h"
#include "foundation/preparojanela.h"
#include "reports/frmconfrelatorio.h"
#include "reports/frmgerenciamento.h"
#include "reports/frmgeradorret.h"

namespace finvora {

void registrarRelatorios(Contexto &ctx)
{
    // The lambdas hold this pointer beyond the call, so the context must outlive the registered
    // commands.
    Contexto *c = &ctx;
    for (const char16_t *comando : {u"frmconfrelatorio/picpagar", u"frmconfrelatorio/picreceber"}) {
        // comando points to a string literal, which lasts as long as the program, so capturing the
        // bare pointer is enough.
        ctx.servicos.registrar(Subsistema::Relatorios, QString::fromUtf16(comando),
                               [c, comando] { abrirPreparada<frmconfrelatorio>(*c, comando); });
    }
    ctx.servicos.registrar(Subsistema::Relatorios, QStringLiteral("frmgeradorret"), [c] { c->mostrar<frmgeradorret>(); });
    for (const char16_t *comando : {u"frmgerenciamento/picdespesas", u"frmgerenciamento/piclucros"}) {
        ctx.servicos.registrar(Subsistema::Relatorios, QString::fromUtf16(comando),
                               [c, comando] { abrirPreparada<frmgerenciamento>(*c, comando); });
    }
}

} // namespace finvora
