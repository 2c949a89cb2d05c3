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
    for (const auto &k : comandos) {
        auto *f = k.comando;
        ctx.servicos.registrar(Subsistema::Movimento, QString::fromUtf16(k.nome), [c, f] { f(*c); });
    }
}

} // namespace finvora
