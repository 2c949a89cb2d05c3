/*
 * Holds the two constant descriptions, one for payables and one for receivables, that let shared
 * code build and read either tab of the main window without branching on the side. A caller gets
 * its description from perfilPrincipal, then walks the six filter boxes or picks one by role
 * through caixa. Each box answers from its role alone whether its items are fixed or come from the
 * stored entries, and the fixed texts come from the functions in filtros. The list's columns are
 * built on request, mixing captions kept here with those of the side's PerfilLado.
 */
#include "mainwindow/perfilprincipal.h"

namespace finvora {

namespace {
using namespace Qt::StringLiterals;

constexpr QStringView DicaPeriodo = u"Selecione para filtrar os dados da forma desejada (baseado em data de cadastro)";
constexpr QStringView DicaEstatus = u"Selecione o tipo de dados que deseja visualizar";
constexpr QStringView DicaBase =
    u"Selecione o tipo de filtro que deseja usar, por data de cadastro ou por data de vencimento";

// The initialisers are positional, so a member inserted or moved in PerfilPrincipal or CaixaFiltro
// needs the same change in both tables. Names and captions point at string literals, which live as
// long as the program, so nothing is copied or owned. Each role must appear exactly once, because
// caixa relies on finding it.
const PerfilPrincipal PerfilPagar{
    Lado::Pagar,
    "lstpagar",
    "lblpagarest",
    "pictoppagar",
    "pictoppagar2",
    {{
        {PapelFiltro::Periodo, "cbofiltrop", "lblfiltrop", u" Filtrar dados por:", &opcoes::FiltroP, DicaPeriodo},
        {PapelFiltro::Parte, "cbofornecedor", "lblfornecedor", u" Por fornecedor:", &opcoes::Fornecedor,
         u"Selecione o fornecedor que deseja filtrar"},
        {PapelFiltro::Estatus, "cbotipop", "lbltipop", u" Exibir:", &opcoes::MostrarP, DicaEstatus},
        {PapelFiltro::Centro, "cbocentrocusto", "lblcentrocusto", u" Centro de custo:", &opcoes::CentroCusto,
         u"Selecione o centro de custo que deseja filtrar."},
        {PapelFiltro::Banco, "cbobancop", "lblbancop", u" Conta origem:", &opcoes::OrigemP, u""},
        {PapelFiltro::Base, "cbobaseadoP", "lblbaseadoP", u" Baseado em:", &opcoes::BaseadoP, DicaBase},
    }},
    u"Carregando contas a pagar",
    u"Total de contas apagar: 0 cadastros   -   Total de despesas: R$ 00,00  -  Total pago: R$ 00,00   -  "
    u"Total pendente: R$ 00,00 ",
    "pagar.ini"_L1,
};

const PerfilPrincipal PerfilReceber{
    Lado::Receber,
    "lstreceber",
    "lblreceberest",
    "pictopreceber",
    "pictoprec2",
    {{
        {PapelFiltro::Periodo, "cbofiltror", "lblfiltror", u" Filtrar dados por:", &opcoes::FiltroR, DicaPeriodo},
        {PapelFiltro::Parte, "cbocliente", "lblcliente", u" Por cliente:", &opcoes::Cliente, u""},
        {PapelFiltro::Estatus, "cbotipor", "lbltipor", u"   Exibir:", &opcoes::MostrarR, DicaEstatus},
        {PapelFiltro::Centro, "cbocentrolucro", "lblcentrolucro", u" Centro de lucros:", &opcoes::CentroLucro,
         u""},
        {PapelFiltro::Banco, "cbobancor", "lblbancor", u" Conta origem:", &opcoes::OrigemR, u""},
        {PapelFiltro::Base, "cbobaseadoR", "lblbaseadoR", u" Baseado em:", &opcoes::BaseadoR, DicaBase},
    }},
    u"Carregando contas a receber",
    u"Total de contas receber: 0 cadastros   -   Total de lucros: R$ 00,00  -  Total recebido: R$ 00,00   -  "
    u"Total pendente: R$ 00,00 ",
    "receber.ini"_L1,
};
} // namespace

QString CaixaFiltro::itemTodos() const
{
    // The setting's default text doubles as the item that means no condition, so changing that
    // default also changes what this returns. The basis always picks one of two dates and has no
    // such item.
    return papel == PapelFiltro::Base ? QString() : QString::fromUtf16(opcao->padrao);
}

// The three roles named here are exactly those for which itensFixos returns an empty list; a new
// role has to be placed on one side or the other in both methods.
bool CaixaFiltro::preenchidaPelosDados() const
{
    return papel == PapelFiltro::Banco || papel == PapelFiltro::Parte || papel == PapelFiltro::Centro;
}

QStringList CaixaFiltro::itensFixos() const
{
    switch (papel) {
    case PapelFiltro::Periodo: return filtros::itensPeriodo();
    case PapelFiltro::Estatus: return filtros::itensEstatus();
    case PapelFiltro::Base: return filtros::itensBase();
    default: return {};
    }
}

const CaixaFiltro &PerfilPrincipal::caixa(PapelFiltro papel) const
{
    for (const CaixaFiltro &c : caixas)
        if (c.papel == papel)
            return c;
    // Reached only if a table lacks the role, which is undefined behaviour rather than an empty
    // result.
    Q_UNREACHABLE();
}

QList<ColunaLista> PerfilPrincipal::colunas() const
{
    const PerfilLado &p = perfil(lado);
    // The amount columns are right-aligned on the payables side only, as they always were.
    const Qt::Alignment valores = lado == Lado::Pagar ? Qt::AlignRight : Qt::AlignLeft;
    const QString data = QString::fromLatin1(ColunaLista::TagData);
    // Code that fills or reads the rows by position depends on this order, with the ID at index 0
    // and the status at index 9.
    return {
        {u"ID"_s, 0, Qt::AlignLeft, {}},
        {u"Data"_s, 1320, Qt::AlignLeft, data},
        {lado == Lado::Pagar ? u"Descrição / Centro de custo"_s : u"Plano de conta / Descrição"_s, 4190,
         Qt::AlignLeft, {}},
        {u"Documento"_s, 1840, Qt::AlignLeft, {}},
        {p.parte.toString(), 2340, Qt::AlignLeft, {}},
        {u"Venc."_s, 1320, Qt::AlignLeft, data},
        {u"Total"_s, 1239, valores, data},
        {p.pago.toString(), 1239, valores, data},
        {u"Restante"_s, 1239, valores, data},
        {u"Estatus"_s, 1320, Qt::AlignLeft, {}},
        {u"Conta Origem"_s, 2140, Qt::AlignLeft, {}},
        {u"Informações adicionais"_s, 3240, Qt::AlignLeft, {}},
    };
}

const PerfilPrincipal &perfilPrincipal(Lado lado)
{
    // The reference is to a constant with static lifetime, so callers may keep it.
    return lado == Lado::Pagar ? PerfilPagar : PerfilReceber;
}

namespace filtros {
QStringList itensPeriodo()
{
    // Filters are saved as their whole text, so rewording an item leaves values stored earlier
    // without a match in the box.
    return {u"Todos os dados"_s,   u"Apenas do dia"_s,    u"Ultimos 7 dias"_s, u"Ultimos 15 dias"_s,
            u"Apenas deste mês"_s, u"Apenas deste ano"_s, u"Mês anterior"_s,   u"Próximo mês"_s};
}

QStringList itensEstatus()
{
    return {u"Pendentes e Concluídos"_s, u"Pendentes"_s, u"Concluídos"_s};
}

QStringList itensBase()
{
    return {u"Data Cadastro"_s, u"Vencimento"_s};
}
} // namespace filtros

} // namespace finvora
