/*
 * Keeps one constant profile for each side and returns a reference to it, which stays valid for
 * the whole program.
 */
#include "core/lado.h"

namespace finvora {

namespace {
using namespace Qt::StringLiterals;

// Values follow the field order of PerfilLado; neighbouring fields share a type, so a swapped pair
// would still compile.
constexpr PerfilLado Pagar{
    Lado::Pagar, "pagar"_L1, "fornecedor"_L1, "pagar"_L1, u"Fornecedor", u"fornecedores", u"Centro de custo",
    u"centros de custos", u"Pago", u"despesas", u"contas a pagar", "pcontapagar"_L1,
};
constexpr PerfilLado Receber{
    Lado::Receber, "receber"_L1, "cliente"_L1, "receber"_L1, u"Cliente", u"clientes", u"Centro de lucro",
    u"centros de lucros", u"Recebido", u"receitas", u"contas a receber", "pcontareceber"_L1,
};
} // namespace

const PerfilLado &perfil(Lado lado)
{
    return lado == Lado::Pagar ? Pagar : Receber;
}

} // namespace finvora
