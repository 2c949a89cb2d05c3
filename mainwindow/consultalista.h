#pragma once
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QVariantList>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/dinheiro.h"
#include "core/lado.h"
#include "core/textobytes.h"
#include "platform/listaview.h"

namespace finvora {

/// The eight periods of the period filter.
enum class Periodo { TodosOsDados, ApenasDoDia, Ultimos7Dias, Ultimos15Dias, DesteMes, DesteAno, MesAnterior, ProximoMes };
/// What the status filter keeps.
enum class FiltroEstatus { Todos, Pendentes, Concluidos };

/// The period an item text names, letter case ignored; a text that is none of the items is
/// taken as "Todos os dados", so a stray text never filters on an old query.
Periodo periodoDeTexto(const QString &texto);
/// "Pendentes e Concluídos" keeps all, "Pendentes" the pending rows, any other text the concluded.
FiltroEstatus estatusDeTexto(const QString &texto);
/// "data" when the basis reads "Data Cadastro", "vencimento" for anything else.
QString colunaDaBase(const QString &base);

/// The date condition of a period on the stored "yyyy/mm/dd" text.
struct CondicaoPeriodo
{
    enum class Tipo { Nenhuma, Igual, Intervalo, Prefixo } tipo = Tipo::Nenhuma;
    QString de;   // Igual: the date; Intervalo: first day; Prefixo: "yyyy/mm/" or "yyyy/"
    QString ate;  // Intervalo: last day (included)

    friend bool operator==(const CondicaoPeriodo &, const CondicaoPeriodo &) = default;
};
CondicaoPeriodo condicaoPeriodo(Periodo periodo, const QDate &hoje);

/// The texts of the six filters of one list, as its boxes show them.
struct FiltrosLista
{
    QString periodo;
    QString estatus;
    QString base;
    QString banco;
    QString parte;
    QString centro;
};

/// One query of a list: statement text (names from constant tables only) and bound values.
struct ConsultaLista
{
    QString sql;
    QVariantList valores;
    /// The same rows without the ORDER BY, for a loader that orders them itself: by the bytes of
    /// the field CamposLancamento[campoOrdem] as BINARY orders them, then by código.
    QString semOrdem;
    int campoOrdem = 1;
    /// The table read, and `semOrdem` restricted to a range of its "código": the first and last
    /// código of the range are bound after `valores` (a large table is read in parts by it).
    QString tabela;
    QString semOrdemFaixa;
};

/// The columns read for a list row, in the order the loader reads them.
inline constexpr const char *CamposLancamento[] = {"codigo", "data", "descricao", "documento", "parte",
                                                   "vencimento", "valor", "pago", "moeda", "estatus",
                                                   "origem", "informacoes"};

/// The statement that selects the rows of one list under its filters, ordered by the date the
/// basis names (then by key). A chosen account, party or centre is compared by equality with
/// the column's collation (letter case ignored), never as a LIKE pattern.
ConsultaLista montarConsulta(Lado lado, const FiltrosLista &filtros, const QDate &hoje);

/// The count and the three totals of one load, in fixed point.
struct TotaisLista
{
    int linhas = 0;
    Dinheiro total;
    Dinheiro pago;
    Dinheiro pendente;

    /// Adds one row: `valor` to the total; `valor - pago` to the pending total when the status
    /// is exactly "Pendente" (letter case counts), else `pago` to the paid total. Amounts that
    /// do not read as numbers add nothing.
    void somar(const QString &valor, const QString &pago, const QString &estatus);
    /// The same with the amounts already read (nothing for an amount that is not one) and
    /// whether the status is exactly "Pendente".
    void somar(std::optional<Dinheiro> valor, std::optional<Dinheiro> pago, bool estaPendente);
    /// Adds the rows another part of the same load counted.
    void juntar(const TotaisLista &outra);
};

/// The totals label after a load that returned rows, or (with no totals) after an empty one.
QString textoTotais(Lado lado, const TotaisLista *totais);

/// One stored entry as the list reads it (texts as stored; a null is "").
struct CamposLinha
{
    QString codigo, data, descricao, documento, parte, vencimento, valor, pago, moeda, estatus, origem,
        informacoes;
};
/// The twelve cells of a list row; the key is the entry's código.
LinhaLista linhaDaLista(const CamposLinha &c);

/// One stored entry as the stored UTF-8 bytes of its fields (a null view is NULL), for a large
/// load that reads the rows without a copy of every field; the código comes as text.
struct CamposLinhaUtf8
{
    QString codigo;
    QByteArrayView data, descricao, documento, parte, vencimento, valor, pago, moeda, estatus, origem, informacoes;
};
/// The same cells as linhaDaLista for the same texts, and the row added to `totais` as
/// TotaisLista::somar adds it; each amount is read once. With `repetidos`, the fields that
/// tend to repeat share their text with earlier rows.
LinhaLista linhaDaLista(const CamposLinhaUtf8 &c, TotaisLista &totais, TextosRepetidos *repetidos = nullptr);
/// "R$ 1.234,56" as a cell shows an amount in its row's currency; text that is not an amount is kept.
QString celulaValor(const QString &moeda, const QString &valor);

} // namespace finvora
