#pragma once
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace finvora {

/// The stored fields of an entry that a report row shows; a null QString is a field with no value.
struct CamposLinha
{
    QString data, descricao, documento, parte, vencimento, moeda, valor, estatus, origem, informacoes;
};

/// Where a report row adds one blank after its texts.
enum class BrancosLinha {
    Nenhum,    // the period reports of the report window
    SubItens,  // the filtered report: every cell but the first
    Todos,     // the movement window: every cell
};

/// The nine cells of an entry in a report list: date "dd/mm/yyyy", description, document, party,
/// due date "dd/mm/yyyy", currency + " " + amount "##,##0.00", status, account, notes.
QStringList linhaLancamento(const CamposLinha &c, BrancosLinha brancos);

struct TotaisEstatus;
class TextosRepetidos;

/// The same fields as their stored UTF-8 bytes (null views for NULL), as long lists read them.
struct BytesLinha
{
    QByteArrayView data, descricao, documento, parte, vencimento, moeda, valor, estatus, origem, informacoes;
};

/// Adds the row's amount to `totais` as linhaLancamento does, without making its cells.
void somarLinhaLancamento(const BytesLinha &c, TotaisEstatus &totais);

/// The row of linhaLancamento built from the bytes, its amount added to `totais` under the
/// exact "Pendente" rule (taken to the cent; text that is no amount is counted, summed nowhere).
/// With `repetidos` (made with a blank after each text when `brancos` asks for one), the texts
/// that recur down a list are shared between rows.
QStringList linhaLancamento(const BytesLinha &c, BrancosLinha brancos, TotaisEstatus &totais,
                            TextosRepetidos *repetidos = nullptr);

} // namespace finvora
