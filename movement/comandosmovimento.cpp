/*
 * Binds twelve command names to the period functions, six opening the report window and six the
 * movement window. The names are registered under Subsistema::Movimento, and each handler runs
 * later with the context given here.
 */
#include "movement/comandosmovimento.h"

#include "foundation/contexto.h"
#include "movement/relatorioperiodo.h"

namespace finvora {

void registrarMovimento(Contexto &ctx)
{
    // The handlers copy this pointer, so the context must outlive their registration.
    Contexto *c = &ctx;
    const struct
    {
        const char16_t *nome;
        void (*comando)(Contexto &);
    } comandos[] = {
        {u"retdiapagar", retdiapagar},     {u"retmespagar", retmespagar},     {u"retanopagar", retanopagar},
        {u"retdiareceber", retdiareceber}, {u"retmesreceber", retmesreceber}, {u"retanoreceber", retanoreceber},
    };
    const struct
    {
        const char16_t *nome;
        Lado lado;
        PeriodoCorrente periodo;
    } movimentos[] = {
        {u"mnudiapagar_Click", Lado::Pagar, PeriodoCorrente::Dia},       {u"mnudiareceber_Click", Lado::Receber, PeriodoCorrente::Dia},
        {u"mnumespagar_Click", Lado::Pagar, PeriodoCorrente::Mes},       {u"mnumesreceber_Click", Lado::Receber, PeriodoCorrente::Mes},
        {u"mnuanualpagar_Click", Lado::Pagar, PeriodoCorrente::Ano},     {u"mnuanualreceber_Click", Lado::Receber, PeriodoCorrente::Ano},
    };
    // Side and period are copied into the lambda because the table is local and is gone once this
    // function returns.
    for (const auto &m : movimentos) {
        const Lado lado = m.lado;
        const PeriodoCorrente periodo = m.periodo;
        ctx.servicos.registrar(Subsistema::Movimento, QString::fromUtf16(m.nome),
                               [c, lado, periodo] { movimentoPeriodo(*c, lado, periodo); });
    }
    for (const auto &k : comandos) {
        // The function pointer is copied out for the same reason: k refers to an entry of a local
        // table.
        auto *f = k.comando;
        ctx.servicos.registrar(Subsistema::Movimento, QString::fromUtf16(k.nome), [c, f] { f(*c); });
    }
}

} // namespace finvora
