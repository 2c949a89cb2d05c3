/*
 * Builds the nine report cells of an entry, from decoded texts or straight from UTF-8 bytes. The
 * byte version reads the amount once, through valorDaLinha, and uses it for both the caller's
 * totals and the cell. somarLinhaLancamento takes the same reading and adding steps without cells,
 * so a row should go through one of the two, not both.
 */
#include "core/linhalancamento.h"

#include "core/datas.h"
#include "core/dinheiro.h"
#include "core/textobytes.h"
#include "core/totaisestatus.h"

namespace finvora {

QStringList linhaLancamento(const CamposLinha &c, BrancosLinha brancos)
{
    // The cell is null only when both fields are null; "R$" with "1234,5" gives "R$ 1.234,50", and
    // a null currency alone leaves a leading blank.
    const QString valor = (c.moeda.isNull() && c.valor.isNull())
        ? QString()
        : c.moeda + QLatin1Char(' ') + formatarValor(c.valor);
    QStringList cells{gravadaParaMostrada(c.data), c.descricao, c.documento, c.parte,
                      gravadaParaMostrada(c.vencimento), valor, c.estatus, c.origem, c.informacoes};
    if (brancos == BrancosLinha::Nenhum)
        return cells;
    // SubItens starts at 1, which leaves the first cell, the date, without its blank.
    for (qsizetype i = brancos == BrancosLinha::Todos ? 0 : 1; i < cells.size(); ++i)
        cells[i] += QLatin1Char(' ');
    return cells;
}

namespace {

std::optional<Dinheiro> valorDaLinha(const BytesLinha &c)
{
    std::optional<Dinheiro> valor = bytes::lerValor(c.valor);
    if (valor)
        valor = valor->arredondado();
    return valor;
}

void somar(const BytesLinha &c, const std::optional<Dinheiro> &valor, TotaisEstatus &totais)
{
    // The bytes must equal "Pendente" exactly, letter case included; other statuses reach the
    // totals as an empty view.
    const bool pendente = std::string_view(c.estatus.data(), size_t(c.estatus.size())) == "Pendente";
    totais.adicionar(pendente ? QStringView(u"Pendente") : QStringView(), valor, RegraEstatus::Exata);
}

} // namespace

void somarLinhaLancamento(const BytesLinha &c, TotaisEstatus &totais)
{
    somar(c, valorDaLinha(c), totais);
}

QStringList linhaLancamento(const BytesLinha &c, BrancosLinha brancos, TotaisEstatus &totais,
                            TextosRepetidos *repetidos)
{
    using namespace bytes;
    const std::optional<Dinheiro> valor = valorDaLinha(c);
    somar(c, valor, totais);
    const bool branco = brancos != BrancosLinha::Nenhum;
    // With a blank asked for, a NULL field becomes a single space; otherwise it stays a null text.
    const auto texto = [branco](QByteArrayView b) { return branco ? comEspaco(b) : textoDe(b); };
    // A NULL field is no shared text: it takes the blank of the rule like any other.
    const auto repetido = [&](QByteArrayView b) { return repetidos && !b.isNull() ? repetidos->texto(b) : texto(b); };
    QString celulaValor;
    if (!c.moeda.isNull() || !c.valor.isNull())
        celulaValor = celulaValorDe(c.moeda, valor, c.valor);
    if (branco)
        celulaValor += QLatin1Char(' ');
    QString data = dataMostrada(c.data);
    if (brancos == BrancosLinha::Todos)
        data += QLatin1Char(' ');
    QString vencimento = dataMostrada(c.vencimento);
    if (branco)
        vencimento += QLatin1Char(' ');
    QStringList cells;
    cells.reserve(9);
    // This order is the column order of the list. Document and notes bypass the shared table.
    cells << std::move(data) << repetido(c.descricao) << texto(c.documento) << repetido(c.parte)
          << std::move(vencimento) << std::move(celulaValor) << repetido(c.estatus) << repetido(c.origem)
          << texto(c.informacoes);
    return cells;
}

} // namespace finvora
