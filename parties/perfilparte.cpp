/*
 * Keeps one constant record per side and hands out a reference to it that lasts as long as the
 * program. The choice tests for Receber alone, so another value gets the supplier record.
 */
#include "parties/perfilparte.h"

namespace finvora {

namespace {

constexpr PerfilParte clientes{
    Lado::Receber,
    QLatin1StringView("cliente"),
    u"cliente",
    u"clientes",
    u"Cadastrar Cliente",
    u"O nome do cliente é de preenchimento obrigatório!",
    u"LISTA DE CLIENTES",
    u"Filtrar dados por:",
    "frmcliente",
    "frmcadcli",
};

constexpr PerfilParte fornecedores{
    Lado::Pagar,
    QLatin1StringView("fornecedor"),
    u"fornecedor",
    u"fornecedores",
    u"Cadastrar fornecedor",
    u"O nome do fornecedor é de preenchimento obrigatório!",
    u"LISTA DE FORNECEDORES",
    u" Filtrar dados por:",
    "frmfornecedor",
    "frmcadforn",
};

} // namespace

const PerfilParte &perfilParte(Lado lado)
{
    return lado == Lado::Receber ? clientes : fornecedores;
}

QString tipoParteMostrado(const QString &tipo)
{
    // The comparison is exact: "F" or an empty text also shows as Pessoa Jurídica.
    return tipo == QLatin1String("f") ? QStringLiteral("Pessoa Física") : QStringLiteral("Pessoa Jurídica");
}

} // namespace finvora
