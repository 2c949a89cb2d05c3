/*
 * Translates the filter texts of a payables or receivables list into one SQL statement with bound
 * values, and turns the rows it reads into display cells and totals. Filter texts first become
 * enumerators and a date condition; montarConsulta then joins those with the side's table and
 * column names, while user texts travel only as bound values. Each `?` is written together with
 * its value, so the two sequences must keep the same order. Rows come back through either form of
 * linhaDaLista, which must give equal cells; the UTF-8 form also feeds TotaisLista, whose sums
 * textoTotais words for the label.
 */
#include "mainwindow/consultalista.h"

#include <QStringList>
#include <limits>
#include <string_view>

#include "core/datas.h"
#include "core/lancamento.h"
#include "core/textobytes.h"
#include "mainwindow/perfilprincipal.h"

namespace finvora {

using namespace bytes;

namespace {
using namespace Qt::StringLiterals;

bool iguais(const QString &a, QStringView b)
{
    return QStringView(a).compare(b, Qt::CaseInsensitive) == 0;
}

QString primeiroDia(const QDate &d) { return dataParaGravar(QDate(d.year(), d.month(), 1)); }
// daysInMonth gives the true last day, so February 2024 ends on the 29th and February 2023 on the
// 28th.
QString ultimoDia(const QDate &d) { return dataParaGravar(QDate(d.year(), d.month(), d.daysInMonth())); }

/// The first text after every text that starts with `prefixo`: its last character moved up by one.
QString depoisDoPrefixo(const QString &prefixo)
{
    // Needs a non-empty prefix, since the last character is read and replaced. "2024/05/" becomes
    // "2024/050", because "0" follows "/" in character order; "2024/05/31" sorts below it and
    // "2024/06/01" above it.
    QString fim = prefixo;
    fim[fim.size() - 1] = QChar(fim.back().unicode() + 1);
    return fim;
}

} // namespace

Periodo periodoDeTexto(const QString &texto)
{
    const QStringList itens = filtros::itensPeriodo();
    // The position of the matching item is cast straight to Periodo, so the order of itensPeriodo
    // must stay that of the enumerators: index 2 has to be the item for Ultimos7Dias.
    for (int i = 0; i < itens.size(); ++i)
        if (iguais(texto, itens[i]))
            return Periodo(i);
    return Periodo::TodosOsDados;
}

FiltroEstatus estatusDeTexto(const QString &texto)
{
    if (iguais(texto, u"Pendentes e Concluídos"))
        return FiltroEstatus::Todos;
    if (iguais(texto, u"Pendentes"))
        return FiltroEstatus::Pendentes;
    // An unrecognised text narrows the list here, whereas an unrecognised period leaves it whole.
    return FiltroEstatus::Concluidos;
}

// The result is spliced into the SQL as a column name, so it has to remain one of these two
// literals and never the text of the box.
QString colunaDaBase(const QString &base)
{
    return iguais(base, u"Data Cadastro") ? u"data"_s : u"vencimento"_s;
}

CondicaoPeriodo condicaoPeriodo(Periodo periodo, const QDate &hoje)
{
    using T = CondicaoPeriodo::Tipo;
    switch (periodo) {
    case Periodo::TodosOsDados: return {};
    case Periodo::ApenasDoDia: return {T::Igual, dataParaGravar(hoje), {}};
    // Both ends are included: on 2024/03/10 the range runs from 2024/03/03 to 2024/03/10.
    case Periodo::Ultimos7Dias: return {T::Intervalo, dataParaGravar(hoje.addDays(-7)), dataParaGravar(hoje)};
    case Periodo::Ultimos15Dias: return {T::Intervalo, dataParaGravar(hoje.addDays(-15)), dataParaGravar(hoje)};
    // The closing slash and the two-digit month keep the prefix to a single month, such as
    // "2024/05/".
    case Periodo::DesteMes: return {T::Prefixo, hoje.toString(u"yyyy/MM/"), {}};
    case Periodo::DesteAno: return {T::Prefixo, hoje.toString(u"yyyy/"), {}};
    case Periodo::MesAnterior: {
        // addMonths shortens the day when the target month lacks it and crosses year ends: 31
        // March 2024 gives 29 February, hence 2024/02/01 to 2024/02/29, and a January date gives
        // December of the year before.
        const QDate m = hoje.addMonths(-1);
        return {T::Intervalo, primeiroDia(m), ultimoDia(m)};
    }
    case Periodo::ProximoMes: {
        const QDate m = hoje.addMonths(1);
        return {T::Intervalo, primeiroDia(m), ultimoDia(m)};
    }
    }
    // Reached only by a value outside the enumerators, which then filters no dates.
    return {};
}

ConsultaLista montarConsulta(Lado lado, const FiltrosLista &f, const QDate &hoje)
{
    const PerfilLado &p = perfil(lado);
    const PerfilPrincipal &pp = perfilPrincipal(lado);
    const QString coluna = colunaDaBase(f.base);
    const Periodo periodo = periodoDeTexto(f.periodo);

    // Conditions are later joined in the order they are added, so a condition with placeholders
    // must append its values in the same step.
    QStringList condicoes;
    QVariantList valores;

    const CondicaoPeriodo cp = condicaoPeriodo(periodo, hoje);
    switch (cp.tipo) {
    case CondicaoPeriodo::Tipo::Nenhuma: break;
    case CondicaoPeriodo::Tipo::Igual:
        condicoes << coluna + u" = ?"_s;
        valores << cp.de;
        break;
    case CondicaoPeriodo::Tipo::Intervalo:
        condicoes << coluna + u" >= ? AND "_s + coluna + u" <= ?"_s;
        valores << cp.de << cp.ate;
        break;
    case CondicaoPeriodo::Tipo::Prefixo:
        // Every text that starts with the prefix, as a range the date index can serve.
        condicoes << coluna + u" >= ? AND "_s + coluna + u" < ?"_s;
        // The upper bound is exclusive: for May 2024 the values are "2024/05/" and "2024/050".
        valores << cp.de << depoisDoPrefixo(cp.de);
        break;
    }

    switch (estatusDeTexto(f.estatus)) {
    case FiltroEstatus::Todos:
        // "All data" has always left out rows that carry no status at all.
        if (periodo == Periodo::TodosOsDados)
            condicoes << u"estatus IS NOT NULL"_s;
        // Once a period is chosen no status condition is added, so rows without a status stay in.
        break;
    case FiltroEstatus::Pendentes:
        condicoes << u"estatus = ?"_s;
        valores << u"Pendente"_s;
        break;
    case FiltroEstatus::Concluidos:
        condicoes << u"estatus = ?"_s;
        valores << u"Concluído"_s;
        break;
    }

    // The columns compare with the collation SEMCAIXA: equality that ignores letter case.
    const auto porIgualdade = [&](PapelFiltro papel, const QString &coluna, const QString &texto) {
        // The box's own entry for "all" adds no condition; any other text must equal the column.
        // `coluna` is the parameter here and hides the date column of the enclosing method.
        if (!iguais(texto, pp.caixa(papel).itemTodos())) {
            condicoes << coluna + u" = ?"_s;
            valores << texto;
        }
    };
    porIgualdade(PapelFiltro::Centro, u"descricao"_s, f.centro);
    porIgualdade(PapelFiltro::Parte, p.colunaParteTexto(), f.parte);
    porIgualdade(PapelFiltro::Banco, u"origem"_s, f.banco);

    // The columns must stay in the order of CamposLancamento, because campoOrdem below is an index
    // into that array.
    QString sql = u"SELECT \"código\" AS codigo, data, descricao, documento, "_s + p.colunaParteTexto()
                  + u" AS parte, vencimento, valor, pago, moeda, estatus, origem, informacoes FROM "_s
                  + p.tabelaTexto();
    if (!condicoes.isEmpty())
        sql += u" WHERE "_s + condicoes.join(u" AND "_s);
    // Stored dates are "yyyy/mm/dd" digits, whose byte order is their date order: sorting them
    // bytewise spares the text collation a call for every comparison of a large sort.
    const QString semOrdem = sql;
    // Entries that share a date are ordered by código, which keeps their sequence the same from
    // load to load.
    sql += u" ORDER BY "_s + coluna + u" COLLATE BINARY ASC, \"código\" ASC"_s;
    // The two código placeholders come last in the statement, so their values can be bound after
    // `valores` whether or not other conditions exist.
    const QString semOrdemFaixa = semOrdem + (condicoes.isEmpty() ? u" WHERE "_s : u" AND "_s)
                                  + u"\"código\" >= ? AND \"código\" <= ?"_s;
    // 1 and 5 are the positions of "data" and "vencimento" in CamposLancamento.
    return {sql, valores, semOrdem, coluna == u"data"_s ? 1 : 5, p.tabelaTexto(), semOrdemFaixa};
}

void TotaisLista::somar(const QString &valor, const QString &pagoTexto, const QString &estatus)
{
    somar(Dinheiro::deTexto(valor), lerPago(pagoTexto), estatus == u"Pendente");
}

// The row is counted even when neither amount could be read. A pending row of 100 with 30 paid
// adds 100 to the total and 70 to the pending sum, and its 30 does not enter the paid sum. Amounts
// are rounded before they are added, so the pending total equals the sum of the remaining amounts
// that the pending rows show.
void TotaisLista::somar(std::optional<Dinheiro> v, std::optional<Dinheiro> pg, bool estaPendente)
{
    ++linhas;
    if (v)
        total += v->arredondado();
    if (estaPendente) {
        if (v && pg)
            pendente += (*v - *pg).arredondado();
    } else if (pg) {
        pago += pg->arredondado();
    }
}

// The sums being joined were rounded row by row, so nothing is rounded again and the parts may be
// joined in any order.
void TotaisLista::juntar(const TotaisLista &outra)
{
    linhas += outra.linhas;
    total += outra.total;
    pago += outra.pago;
    pendente += outra.pendente;
}

QString textoTotais(Lado lado, const TotaisLista *t)
{
    const bool pagar = lado == Lado::Pagar;
    const QString cadastros = pagar ? u" cadastros  -  Total de despesas: "_s : u" cadastrados  -  Total de lucros: "_s;
    const QString pago = pagar ? u"  -  Total pago: "_s : u"  -  Total recebido: "_s;
    const QString pendente = u"  -  Total pendente: "_s;
    // A null pointer gives bare zeros without "R$ ", unlike a load whose totals happen to be zero.
    if (!t)
        return u"0"_s + cadastros + u"0"_s + pago + u"0"_s + pendente + u"0"_s;
    const QString rs = u"R$ "_s;
    return QString::number(t->linhas) + cadastros + rs + t->total.formatar() + pago + rs + t->pago.formatar()
           + pendente + rs + t->pendente.formatar();
}

QString celulaValor(const QString &moeda, const QString &valor)
{
    return moeda + QLatin1Char(' ') + formatarValor(valor);
}

LinhaLista linhaDaLista(const CamposLinha &c)
{
    const QLatin1Char espaco(' ');
    QString restante = c.moeda + espaco;
    const auto pg = lerPago(c.pago);
    // The remaining amount needs both numbers; if either cannot be read, the cell holds only the
    // currency and a space.
    if (const auto v = Dinheiro::deTexto(c.valor); v && pg)
        restante += (*v - *pg).arredondado().formatar();
    LinhaLista l;
    l.textos = QStringList{c.codigo,
                           gravadaParaMostrada(c.data),
                           c.descricao,
                           c.documento + espaco,
                           c.parte,
                           gravadaParaMostrada(c.vencimento),
                           celulaValor(c.moeda, c.valor),
                           pg ? c.moeda + espaco + pg->formatar() : celulaValor(c.moeda, c.pago),
                           restante,
                           c.estatus,
                           c.origem,
                           c.informacoes + espaco};
    l.chave = c.codigo;
    return l;
}

// Reads each amount once and uses it for both the totals and the cells. A change to a cell here
// must also be made in the CamposLinha form above, or the same entry would look different
// depending on how it was loaded.
LinhaLista linhaDaLista(const CamposLinhaUtf8 &c, TotaisLista &totais, TextosRepetidos *repetidos)
{
    // These three choose between the shared texts of `repetidos` and a plain conversion, so a null
    // pointer changes only the sharing and not the cells.
    const auto repetido = [repetidos](QByteArrayView b) { return repetidos ? repetidos->texto(b) : textoDe(b); };
    const auto data = [repetidos](QByteArrayView b) { return repetidos ? repetidos->data(b) : dataMostrada(b); };
    const auto espaco = [repetidos](QByteArrayView b) { return repetidos ? repetidos->comEspaco(b) : comEspaco(b); };
    const std::optional<Dinheiro> v = lerValor(c.valor), pg = lerPago(c.pago);
    // A NULL status is an empty view here, so such a row counts as not pending.
    totais.somar(v, pg, std::string_view(c.estatus.data(), size_t(c.estatus.size())) == "Pendente");
    QString restante;
    // Only a size hint. The byte count of the currency is never less than its UTF-16 length, and
    // 24 leaves room for the amount.
    restante.reserve(c.moeda.size() + 1 + 24);
    acrescentar(restante, c.moeda);
    restante.append(QLatin1Char(' '));
    if (v && pg)
        acrescentarFormatado(restante, (*v - *pg).arredondado());
    LinhaLista l;
    l.textos.reserve(12);
    l.textos.append(c.codigo);
    l.textos.append(data(c.data));
    l.textos.append(repetido(c.descricao));
    l.textos.append(espaco(c.documento));
    l.textos.append(repetido(c.parte));
    l.textos.append(data(c.vencimento));
    // The stored bytes go along with the parsed amount so that a text which is not a number can
    // still be shown.
    l.textos.append(celulaValorDe(c.moeda, v, c.valor));
    l.textos.append(celulaValorDe(c.moeda, pg, c.pago));
    l.textos.append(std::move(restante));
    l.textos.append(repetido(c.estatus));
    l.textos.append(repetido(c.origem));
    l.textos.append(espaco(c.informacoes));
    l.chave = c.codigo;
    return l;
}

} // namespace finvora
