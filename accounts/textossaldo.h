#pragma once
#include <QString>
#include <vector>

#include "foundation/saldos.h"
#include "platform/listaview.h"

namespace finvora {

/// What the balance window shows after a computation: the list rows and the four texts
/// (summary and statistics, each as plain text and as an HTML fragment, lines ending in CR LF).
struct TextosSaldo
{
    std::vector<LinhaLista> linhas;
    QString resucaixa;
    QString resumohtml;
    QString est;
    QString esthtml;
};

/// The headers of the two variants: over a period ("yyyy/mm/dd" days) and up to a day.
TextosSaldo cabecalhoPeriodo(const QString &data1, const QString &data2);
TextosSaldo cabecalhoDia(const QString &data1);

/// Adds the accounts to texts that hold a header: one list row per account, the account
/// paragraphs and quick references (from the amounts as the list shows them, in cents) and the
/// totals. Names and notes are escaped in the HTML fragments. No account adds nothing.
void completarTextos(TextosSaldo &textos, const std::vector<SaldoConta> &contas);

/// An amount in plain form: no thousands separator, no trailing zeros ("1234,5", "100").
QString valorSimples(Dinheiro valor);
/// "R$ 1.234,50"; a negative amount as "-R$ 1.234,50".
QString valorReais(Dinheiro valor);

} // namespace finvora
