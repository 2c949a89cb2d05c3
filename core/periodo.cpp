/*
 * Turns a current period and a side into the search patterns and Portuguese texts of the movement
 * screens. The patterns rely on dates being stored as "yyyy/mm/dd" text, so a period is picked by
 * matching part of that text. The text builders take the clock as an argument and read date and
 * time from that one value, so a caption and its subtitle cannot fall on different days. Nothing
 * here keeps state or queries data; counts and amounts are joined in by the callers.
 */
#include "core/periodo.h"

#include "core/datas.h"

namespace finvora {

// hoje must be a valid date: an invalid one formats as empty text, and the year pattern would
// shrink to "%%", which matches any text.
QString padraoPeriodo(PeriodoCorrente periodo, const QDate &hoje)
{
    switch (periodo) {
    case PeriodoCorrente::Dia:
        return dataParaGravar(hoje);
    case PeriodoCorrente::Mes:
        // The slash after the month keeps the match on the year and month parts, with the day left
        // open.
        return QLatin1Char('%') + hoje.toString(QStringLiteral("yyyy/MM")) + QStringLiteral("/%");
    case PeriodoCorrente::Ano:
        return QLatin1Char('%') + hoje.toString(QStringLiteral("yyyy")) + QLatin1Char('%');
    }
    return QString();
}

QString padraoMesAno(int ano, int mes)
{
    // The first arg leaves "%2024/%2%", where "%20" also reads as a place marker. The second arg
    // fills the lowest-numbered marker, which is the intended %2, and gives "%2024/03%". Zero
    // padding keeps March as "03", as the stored dates have it.
    return QStringLiteral("%%1/%2%").arg(ano, 4, 10, QLatin1Char('0')).arg(mes, 2, 10, QLatin1Char('0'));
}

QString nomeMesMinusculo(int mes)
{
    // A month outside 1 to 12 gives an empty text.
    return localeBR().monthName(mes, QLocale::LongFormat).toLower();
}

int mesDeNome(const QString &nome)
{
    const QString procurado = nome.trimmed().toLower();
    // Compares against the same lower-case names that nomeMesMinusculo produces, so the two
    // functions undo each other. Accents count: "marco" does not match "março" and gives 0.
    for (int m = 1; m <= 12; ++m)
        if (nomeMesMinusculo(m) == procurado)
            return m;
    return 0;
}

Direcao direcaoDeOrdem(const QString &ordem)
{
    // Whatever the setting holds is reduced to one of two values here, so " desc " sorts
    // descending, and an empty or misspelt setting sorts ascending.
    return ordem.trimmed().compare(QLatin1StringView("DESC"), Qt::CaseInsensitive) == 0 ? Direcao::Desc
                                                                                       : Direcao::Asc;
}

QString textoDirecao(Direcao d)
{
    return d == Direcao::Desc ? QStringLiteral("DESC") : QStringLiteral("ASC");
}

TextosPeriodo textosPeriodo(PeriodoCorrente periodo, Lado lado, const QDateTime &agora)
{
    const QDate hoje = agora.date();
    const QString ano = hoje.toString(QStringLiteral("yyyy"));
    const QString curta = dataParaMostrar(hoje);
    const QString mes = nomeMesMinusculo(hoje.month());
    // The caption calls receivables "lucros", while linhaTotaisPeriodo calls them "receitas".
    const QString quem = lado == Lado::Pagar ? QStringLiteral("(despesas)") : QStringLiteral("(lucros)");
    TextosPeriodo t;
    switch (periodo) {
    case PeriodoCorrente::Dia:
        t.vazio = QStringLiteral("Não há dados cadastrados com a data de hoje!");
        t.legenda = QStringLiteral("Relatório de movimento do dia ") + quem;
        // The day and year subtitles end with the time of agora; the monthly one stops at the
        // date.
        t.subtitulo = QStringLiteral("Dados cadastrados: ") + dataLonga(hoje) + QStringLiteral(" até ")
            + horaLonga(agora.time());
        t.cabecalho = QStringLiteral("Total de cadastros (") + curta + QStringLiteral("): ");
        break;
    case PeriodoCorrente::Mes:
        t.vazio = QStringLiteral("Não há dados cadastrados neste mês!");
        t.legenda = QStringLiteral("Relatório de movimento mensal ") + quem;
        t.subtitulo = QStringLiteral("Dados cadastrados no mês de: ") + mes + QStringLiteral(" de ") + ano
            + QStringLiteral(" até hoje: ") + curta;
        // For March 2024 this gives "Total de cadastros no mês de (março de 2024): ", ending in a
        // blank so that the count can follow directly.
        t.cabecalho = QStringLiteral("Total de cadastros no mês de (") + mes + QStringLiteral(" de ") + ano
            + QStringLiteral("): ");
        break;
    case PeriodoCorrente::Ano:
        t.vazio = QStringLiteral("Não há dados cadastrados este ano!");
        t.legenda = QStringLiteral("Relatório de movimento anual ") + quem;
        t.subtitulo = QStringLiteral("Dados cadastrados no ano de: ") + ano + QStringLiteral(" até hoje: ") + curta
            + QStringLiteral(" às ") + horaLonga(agora.time());
        t.cabecalho = QStringLiteral("Total de cadastros no ano de (") + ano + QStringLiteral("): ");
        break;
    }
    return t;
}

TextosMovimento textosMovimento(PeriodoCorrente periodo, Lado lado, const QDateTime &agora)
{
    const QDate hoje = agora.date();
    const QString ano = hoje.toString(QStringLiteral("yyyy"));
    const QString curta = dataParaMostrar(hoje);
    const QString mes = nomeMesMinusculo(hoje.month());
    const bool pagar = lado == Lado::Pagar;
    const QString contas = pagar ? QStringLiteral("de contas a pagar") : QStringLiteral("de contas a receber");
    TextosMovimento t;
    switch (periodo) {
    case PeriodoCorrente::Dia:
        t.legenda = QStringLiteral("Movimento do dia ") + contas;
        // Ends in a blank without a colon, unlike the header in textosPeriodo, because the count
        // and " cadastros " come next.
        t.cabecalho = QStringLiteral("Total de cadastros hoje (") + curta + QStringLiteral(") ");
        t.frase = QStringLiteral("Dados cadastrados: ") + dataLonga(hoje) + QStringLiteral(" até ") + horaLonga(agora.time());
        break;
    case PeriodoCorrente::Mes:
        t.legenda = QStringLiteral("Movimento do mês ") + contas;
        // The header names the month alone; the year appears only in frase.
        t.cabecalho = QStringLiteral("Total de cadastros neste mês (") + mes + QStringLiteral(") ");
        t.frase = QStringLiteral("Dados cadastrados neste mês: ") + mes + QStringLiteral(" de ") + ano
            + QStringLiteral(" até hoje: ") + curta;
        break;
    case PeriodoCorrente::Ano:
        t.legenda = QStringLiteral("Movimento do ano ") + contas;
        t.cabecalho = QStringLiteral("Total de cadastros neste ano (") + ano + QStringLiteral(") ");
        t.frase = QStringLiteral("Dados cadastrados neste ano: ") + ano + QStringLiteral(" até hoje: ") + curta
            + QStringLiteral(" às ") + horaLonga(agora.time());
        break;
    }
    // A complete line, the same for the three periods, with plain zeros and wider gaps around the
    // hyphens than the default separator of linhaTotaisPeriodo.
    t.zero = pagar ? QStringLiteral("0 cadastros  -  Total de despesas: 0  -  Total pago: 0  -  Total pendente: 0")
                   : QStringLiteral("0 cadastros  -  Total de receitas: 0  -  Total recebido: 0  -  Total pendente: 0");
    return t;
}

QString linhaTotaisPeriodo(Lado lado, const QString &total, const QString &pago, const QString &pendente,
                           const QString &separador)
{
    const bool pagar = lado == Lado::Pagar;
    // Amounts must arrive formatted and without a currency sign, since "R$ " is written here.
    // Receber with "10,00", "4,00" and "6,00" gives "Total de receitas: R$ 10,00 - Total recebido:
    // R$ 4,00 - Total pendente: R$ 6,00"; the pending part is not derived from the other two.
    return (pagar ? QStringLiteral("Total de despesas: R$ ") : QStringLiteral("Total de receitas: R$ ")) + total
        + separador + (pagar ? QStringLiteral("Total pago: R$ ") : QStringLiteral("Total recebido: R$ ")) + pago
        + separador + QStringLiteral("Total pendente: R$ ") + pendente;
}

} // namespace finvora
