/*
 * Turns computed account balances into list rows and into a summary and statistics, each written
 * twice, as plain text and as HTML. One of the two header functions creates the TextosSaldo and
 * starts est and esthtml; completarTextos then appends to that same object, so it runs after the
 * header and once per computation. With no accounts the header remains the whole result.
 */
#include "accounts/textossaldo.h"

#include "core/datas.h"
#include "core/textoexportado.h"

namespace finvora {

namespace {

// Used in the HTML texts too, where it only breaks the source lines; the visible breaks there come
// from the br tags.
const QString CRLF = QStringLiteral("\r\n");

// The summary writes "R$ " before this result, so a negative movement reads "R$ -20,00", unlike
// valorReais, which puts the minus sign first.
QString M(Dinheiro v)
{
    return v.formatar();
}

} // namespace

QString valorSimples(Dinheiro valor)
{
    QString s = valor.arredondado().formatarDecimal(2);
    // The comma stops the loop, so zeros of the whole part survive: "100,00" shrinks to "100," and
    // the next step drops the comma, giving "100". "1234,50" stops at "1234,5".
    while (s.endsWith(QLatin1Char('0')) && s.contains(QLatin1Char(',')))
        s.chop(1);
    if (s.endsWith(QLatin1Char(',')))
        s.chop(1);
    return s;
}

QString valorReais(Dinheiro valor)
{
    // Rounding comes before the sign test, so -0,004 becomes zero and prints as "R$ 0,00" with no
    // minus sign.
    const Dinheiro r = valor.arredondado();
    return r.bruto() < 0 ? QStringLiteral("-R$ ") + (-r).formatar() : QStringLiteral("R$ ") + r.formatar();
}

TextosSaldo cabecalhoPeriodo(const QString &data1, const QString &data2)
{
    const QString inicio = gravadaParaMostrada(data1);
    const QString fim = gravadaParaMostrada(data2);
    const QDate d1 = dataDeGravada(data1), d2 = dataDeGravada(data2);
    // This is the distance between the two days, not a count that includes both: 2011/03/01 to
    // 2011/03/31 gives 30, the same day twice gives 0 and a reversed range gives a negative
    // number. If either text is not a date, "0" is shown.
    const QString dias = d1.isValid() && d2.isValid() ? QString::number(d1.daysTo(d2)) : QStringLiteral("0");
    TextosSaldo t;
    t.est = QStringLiteral("Filtrado entre as datas:") + CRLF + inicio + QStringLiteral(" e ") + fim + CRLF
        + QStringLiteral("Período de ") + dias + QStringLiteral(" dia(s)") + CRLF + CRLF;
    t.esthtml = QStringLiteral("<b>Filtrado entre as datas:</b> ") + CRLF + inicio + QStringLiteral(" e ") + fim
        + QStringLiteral("<br>") + CRLF + QStringLiteral("Período de ") + dias + QStringLiteral(" dia(s)<br>") + CRLF
        + CRLF;
    return t;
}

// Fills est and esthtml alone; the rows and the two summary texts stay empty until completarTextos
// runs.
TextosSaldo cabecalhoDia(const QString &data1)
{
    const QString dia = gravadaParaMostrada(data1);
    TextosSaldo t;
    t.est = QStringLiteral("Saldo em caixa até o dia: ") + dia + CRLF + CRLF;
    t.esthtml = QStringLiteral("<b>Saldo em caixa até o dia:</b> ") + dia + QStringLiteral("<br>");
    return t;
}

void completarTextos(TextosSaldo &t, const std::vector<SaldoConta> &contas)
{
    // Leaves before the quick references and totals, so an empty list does not produce a block of
    // zero amounts.
    if (contas.empty())
        return;
    // These add amounts already rounded to cents, so each total equals the sum of the printed
    // lines. Three accounts of 10,004 print as 10,00 and total 30,00, where adding first would
    // give 30,01.
    Dinheiro somaSaldos, somaIniciais, somaMovimentos;
    for (const SaldoConta &c : contas) {
        // The account name serves both as the text of the first column and as the row's key.
        // QColor() is an invalid colour, so the row asks for none of its own.
        t.linhas.push_back(LinhaLista{{c.banco, c.atual.formatarMoeda(), c.informacoes, c.inicial.formatarMoeda()},
                                      c.banco, QColor()});
        // The summary speaks of the amounts as the list shows them, in cents.
        const Dinheiro atual = c.atual.arredondado();
        const Dinheiro inicial = c.inicial.arredondado();
        // Taken from the rounded figures, so the paragraph adds up for the reader: opening 100,00
        // and current 80,00 give -20,00. It also keeps the movement total equal to the balance
        // total minus the opening total.
        const Dinheiro movimento = atual - inicial;
        somaSaldos += atual;
        somaIniciais += inicial;
        somaMovimentos += movimento;

        // The opening amount uses the short form and the others the full one, so 1000,50 appears
        // as "1000,5" in the first line and as "1.000,50" in the next.
        t.resucaixa += QStringLiteral("Caixa/Banco: ") + valorTXT(c.banco) + QStringLiteral("(")
            + valorTXT(c.informacoes) + QStringLiteral(")") + CRLF + QStringLiteral("O saldo neste banco inicio com R$ ") + valorSimples(inicial)
            + CRLF + QStringLiteral("O saldo atual é R$ ") + M(atual) + CRLF + QStringLiteral("Movimentação de R$ ")
            + M(movimento) + CRLF + QStringLiteral(".") + CRLF;
        // Same paragraph as above, but names and notes pass through valorHTML, so a "<" or "&"
        // typed by the user stays text instead of becoming markup.
        t.resumohtml += QStringLiteral("<b>Caixa/Banco:</b> ") + valorHTML(c.banco) + QStringLiteral("(")
            + valorHTML(c.informacoes) + QStringLiteral(")") + QStringLiteral("<br>") + CRLF
            + QStringLiteral("<b>O saldo neste banco inicio com:</b> R$ ") + valorSimples(inicial)
            + QStringLiteral("<br>") + CRLF + QStringLiteral("<b>O saldo atual é:</b> R$ ") + M(atual)
            + QStringLiteral("<br>") + CRLF + QStringLiteral("<b>Movimentação de:</b> R$ ") + M(movimento)
            + QStringLiteral("<br><br>");
    }

    t.resucaixa += QStringLiteral(" > REFERÊNCIAS RÁPIDAS") + CRLF + QStringLiteral(".") + CRLF
        + QStringLiteral("Valor total em caixa/banco") + CRLF + QStringLiteral("R$ ") + M(somaSaldos) + CRLF + CRLF
        + QStringLiteral("Valor total de inicio em caixa/banco") + CRLF + QStringLiteral("R$ ") + M(somaIniciais)
        + CRLF + CRLF + QStringLiteral("Saldo total de movimentação ") + CRLF + QStringLiteral("R$ ")
        + M(somaMovimentos);
    t.resumohtml += QStringLiteral("<b>REFERÊNCIAS RÁPIDAS</b><br>") + QStringLiteral("<b>Valor total em caixa/banco:</b> ")
        + QStringLiteral("R$ ") + M(somaSaldos) + QStringLiteral("<br>")
        + QStringLiteral("<b>Valor total de inicio em caixa/banco:</b> ") + QStringLiteral("R$ ") + M(somaIniciais)
        + QStringLiteral("<br>") + CRLF + CRLF + QStringLiteral("<b>Saldo total de movimentação:</b> ")
        + QStringLiteral("R$ ") + M(somaMovimentos) + QStringLiteral("<br><br>");

    // The statistics start from the accounts as they were passed in, not from the sums kept above;
    // valorReais rounds each figure as it is written.
    const TotaisSaldo tot = TotaisSaldo::de(contas);
    t.est += QStringLiteral("Total de despesas: ") + valorReais(tot.despesas) + CRLF
        + QStringLiteral("Total de receitas: ") + valorReais(tot.receitas) + CRLF + CRLF
        + QStringLiteral("Retiradas: ") + valorReais(tot.retiradas) + CRLF + QStringLiteral("Depósitos: ")
        + valorReais(tot.depositos) + CRLF + QStringLiteral("Saldo: ") + valorReais(tot.resultado());
    t.esthtml += QStringLiteral("<b>Total de despesas:</b> ") + valorReais(tot.despesas) + QStringLiteral("<br>")
        + CRLF + QStringLiteral("<b>Total de receitas:</b> ") + valorReais(tot.receitas) + QStringLiteral("<br>")
        + CRLF + CRLF + QStringLiteral("<b>Retiradas:</b> ") + valorReais(tot.retiradas) + QStringLiteral("<br>")
        + CRLF + QStringLiteral("<b>Depósitos:</b> ") + valorReais(tot.depositos) + QStringLiteral("<br>") + CRLF
        + QStringLiteral("<b>Saldo:</b> ") + valorReais(tot.resultado());
}

} // namespace finvora
