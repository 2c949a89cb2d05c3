/*
 * Turns a year or month choice into a LIKE pattern, totals the rows that meet it, and words the
 * totals as text. A caller builds two `PeriodoComparado` values, runs `totaisDoPeriodo` on each,
 * and passes the results to `textoscomparacao`. One table of figures drives both the single-period
 * text and the differences, so their order and captions agree.
 */
#include "comparisons/comparacao.h"

#include <QStringList>

#include "core/periodo.h"
#include "platform/bd.h"

namespace finvora {

PeriodoComparado PeriodoComparado::ano(const QString &ano)
{
    return {ano, QLatin1Char('%') + ano + QLatin1Char('%')};
}

PeriodoComparado PeriodoComparado::mes(const QString &nomeMes, const QString &ano)
{
    const int m = mesDeNome(nomeMes);
    // `toInt` gives 0 for text that is no number, so "20a0" fails here although it has four
    // characters.
    const bool anoLido = ano.size() == 4 && ano.toInt() > 0;
    // A month or a year that cannot be read picks no row rather than some other period.
    const QString padrao = (m > 0 && anoLido) ? padraoMesAno(ano.toInt(), m) : QStringLiteral("\x01");
    return {nomeMes + QLatin1Char('/') + ano, padrao};
}

TotaisEstatus totaisDoPeriodo(const std::shared_ptr<Conexao> &conexao, Lado lado, const PeriodoComparado &periodo,
                              const std::function<bool(int, int)> &aCadaLinha)
{
    Recordset rs;
    // A placeholder cannot stand for a table name, so that part is joined in from the side's
    // profile, while the pattern is bound as a value.
    rs.Open(QStringLiteral("SELECT estatus, valor FROM ") + perfil(lado).tabelaTexto()
                + QStringLiteral(" WHERE data LIKE ?"),
            conexao, {periodo.padrao});
    const int n = rs.RecordCount();
    const int iEstatus = rs.indiceCampo(QStringLiteral("estatus"));
    const int iValor = rs.indiceCampo(QStringLiteral("valor"));
    TotaisEstatus t;
    int i = 0;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        // Asked before the row is added: stopping at row 3 returns the totals of rows 1 and 2. The
        // result does not show that it is partial, so the caller has to remember that it stopped
        // the walk.
        if (aCadaLinha && !aCadaLinha(++i, n))
            break;
        t.adicionar(rs.textoNa(iEstatus), rs.textoNa(iValor), RegraEstatus::Minusculas);
    }
    return t;
}

namespace textoscomparacao {

namespace {

QString contagem(qint64 n) { return QString::number(n); }
QString dinheiro(Dinheiro d) { return d.formatarMoedaComSinal(); }

// Just one of `qtd` and `soma` is set, and `ehContagem` tells which; following the null one would
// be undefined. Member pointers let the same entry read either period or their difference.
struct Figura
{
    const char *legenda;  // with %1 for the noun
    bool ehContagem;
    qint64 TotaisEstatus::*qtd;
    Dinheiro TotaisEstatus::*soma;
};

// The six figures in the order every text lists them.
const Figura figuras[] = {
    {"Total de %1 cadastradas: ", true, &TotaisEstatus::quantidade, nullptr},
    {"Valor total de %1: ", false, nullptr, &TotaisEstatus::total},
    {"Total de %1 pendentes: ", true, &TotaisEstatus::qtdPendente, nullptr},
    {"Valor total de %1 pendentes: ", false, nullptr, &TotaisEstatus::pendente},
    {"Total de %1 concluídas: ", true, &TotaisEstatus::qtdConcluido, nullptr},
    {"Valor total de %1 concluídas: ", false, nullptr, &TotaisEstatus::concluido},
};

QString legenda(const Figura &f, Lado lado) { return QString::fromUtf8(f.legenda).arg(substantivo(lado)); }

QString valor(const Figura &f, const TotaisEstatus &t)
{
    return f.ehContagem ? contagem(t.*(f.qtd)) : dinheiro(t.*(f.soma));
}

} // namespace

QString substantivo(Lado lado)
{
    return lado == Lado::Pagar ? QStringLiteral("despesas") : QStringLiteral("receitas");
}

QString periodo(const TotaisEstatus &t, Lado lado, bool html)
{
    QStringList linhas;
    for (const Figura &f : figuras)
        linhas << legenda(f, lado) + valor(f, t);
    return linhas.join(html ? QStringLiteral("<br><br>") : QStringLiteral("\r\n\r\n"));
}

QString comparacao(const TotaisEstatus &a, const TotaisEstatus &b, const QString &rotulo1, const QString &rotulo2,
                   bool porAno, Lado lado, bool html)
{
    // Second period minus first: 10 entries against 7 gives "Diferença de -3 cadastros".
    const TotaisEstatus d = b - a;
    const QString de = porAno ? QStringLiteral("ano de ") : QStringLiteral("mês de ");
    const QString entre = porAno ? QStringLiteral(") - ano de: ") : QStringLiteral(") - mês de: ");
    QStringList blocos;
    for (const Figura &f : figuras) {
        const QString diferenca = QStringLiteral("Diferença de ") + valor(f, d)
            + (f.ehContagem ? QStringLiteral(" cadastros") : QString());
        // With those counts for 2009 and 2010 the first line reads "Total de despesas cadastradas:
        // ano de 2009 (10) - ano de: 2010 (7)".
        blocos << legenda(f, lado) + de + rotulo1 + QStringLiteral(" (") + valor(f, a) + entre + rotulo2
                + QStringLiteral(" (") + valor(f, b) + QLatin1Char(')')
                + (html ? QStringLiteral("<br>") : QStringLiteral("\r\n")) + diferenca;
    }
    return blocos.join(html ? QStringLiteral("<br><br>") : QStringLiteral("\r\n\r\n"));
}

} // namespace textoscomparacao

} // namespace finvora
