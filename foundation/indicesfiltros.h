#pragma once
#include <QString>

namespace finvora {

class Conexao;

/// The indexes that let the main window's filter boxes find the distinct centres, parties and
/// accounts without reading every entry: one per column, in its own collation.
struct IndiceFiltro
{
    const char *nome;
    const char *tabela;
    const char *coluna;
};
inline constexpr IndiceFiltro IndicesFiltros[] = {
    {"pagar_descricao", "pagar", "descricao"},     {"pagar_fornecedor", "pagar", "fornecedor"},
    {"pagar_origem", "pagar", "origem"},           {"receber_descricao", "receber", "descricao"},
    {"receber_cliente", "receber", "cliente"},     {"receber_origem", "receber", "origem"},
};

/// The index of a table's column among IndicesFiltros, or null.
const IndiceFiltro *indiceFiltro(const QString &tabela, const QString &coluna);

/// Creates the filter indexes a data file made before them lacks. Never fails the connection: a file that is read only or held by another program is left as
/// it is (the boxes then read the entries), nothing is shown, and the next connection tries again.
void garantirIndicesFiltros(Conexao &c);

} // namespace finvora
