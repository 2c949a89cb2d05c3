#include "movement/comandosmovimento.h"

#include "foundation/contexto.h"
#include "movement/relatorioperiodo.h"

namespace finvora {

void registrarMovimento(Contexto &ctx)
{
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
        Periodo periodo;
    } movimentos[] = {
        {u"mnudiapagar_Click", Lado::Pagar, Periodo::Dia},       {u"mnudiareceber_Click", Lado::Receber, Periodo::Dia},
        {u"mnumespagar_Click", Lado::Pagar, Periodo::Mes},       {u"mnumesreceber_Click", Lado::Receber, Periodo::Mes},
        {u"mnuanualpagar_Click", Lado::Pagar, Periodo::Ano},     {u"mnuanualreceber_Click", Lado::Receber, Periodo::Ano},
    };
    for (const auto &m : movimentos) {
        const Lado lado = m.lado;
        const Periodo periodo = m.periodo;
        ctx.servicos.registrar(Subsistema::Movimento, QString::fromUtf16(m.nome),
                               [c, lado, periodo] { movimentoPeriodo(*c, lado, periodo); });
    }
    for (const auto &k : comandos) {
        auto *f = k.comando;
        ctx.servicos.registrar(Subsistema::Movimento, QString::fromUtf16(k.nome), [c, f] { f(*c); });
    }
}

} // namespace finvora
