#pragma once
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

namespace finvora {

/// The two directions of an entry: payables (despesas) and receivables (receitas).
enum class Lado { Pagar, Receber };

/// Every difference between the payables and the receivables side, in one table. Table and
/// column names come only from here, so they are safe to write into SQL text.
struct PerfilLado
{
    Lado lado;
    QLatin1StringView tabela;       // "pagar" | "receber"
    QLatin1StringView colunaParte;  // "fornecedor" | "cliente"
    QLatin1StringView tipo;         // text of the hidden type label lbltipo: "pagar" | "receber"
    QStringView parte;              // "Fornecedor" | "Cliente"
    QStringView partes;             // "fornecedores" | "clientes"
    QStringView centro;             // "Centro de custo" | "Centro de lucro"
    QStringView centros;            // "centros de custos" | "centros de lucros"
    QStringView pago;               // "Pago" | "Recebido"
    QStringView lancamentos;        // "despesas" | "receitas"
    QStringView contas;             // "contas a pagar" | "contas a receber"
    QLatin1StringView tabelaCentro; // "pcontapagar" | "pcontareceber": the side's centres

    QString tabelaTexto() const { return QString(tabela); }
    QString colunaParteTexto() const { return QString(colunaParte); }
    QString tabelaCentroTexto() const { return QString(tabelaCentro); }
};

/// The profile of one side.
const PerfilLado &perfil(Lado lado);
/// The other side.
constexpr Lado oposto(Lado lado) { return lado == Lado::Pagar ? Lado::Receber : Lado::Pagar; }

} // namespace finvora
