/*
 * Computes the due dates and row contents of an instalment series without touching the database.
 * numeroNoInicio reads a typed number, VencimentosParcelas steps from one due date to the next,
 * and SerieParcelas::parcela joins a date to the shared model row. The instalment number is not
 * checked against the date, so the caller must keep the two in step.
 */
#include "entries/serieparcelas.h"

#include <cmath>

#include "core/datas.h"

namespace finvora {

double numeroNoInicio(const QString &texto)
{
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n && (texto[i] == QLatin1Char(' ') || texto[i] == QLatin1Char('\t')))
        ++i;
    QString numero;
    if (i < n && (texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char('+')))
        numero += texto[i++];
    bool ponto = false;
    bool digito = false;
    for (; i < n; ++i) {
        const QChar c = texto[i];
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            numero += c;
            digito = true;
        } else if (c == QLatin1Char('.') && !ponto) {
            numero += c;
            ponto = true;
        } else {
            break;
        }
    }
    // A sign or a point alone is no number, while ".5" has a digit and reads as 0.5.
    if (!digito)
        return 0;
    bool ok = false;
    const double v = numero.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

VencimentosParcelas::VencimentosParcelas(const QDate &inicio, TipoParcela tipo, double dias)
    : m_inicio(inicio), m_atual(inicio), m_tipo(tipo), m_dias(dias)
{
}

QDate VencimentosParcelas::proximo()
{
    // An invalid date ends the series for good, and an invalid start yields no dates.
    if (!m_atual.isValid())
        return {};
    ++m_numero;
    if (m_tipo == TipoParcela::DiaFixoPorMes) {
        // From the previous due date, not from the start: a day cut by a short month stays cut.
        m_atual = m_atual.addMonths(1);
    } else {
        // The offset is multiplied out from the start before rounding down, so fractions are not
        // lost: steps of 7.5 days give offsets 7, 15, 22 and 30.
        const double deslocamento = std::floor(double(m_numero) * m_dias);
        // The limit is tested before the conversion, since a double too large for qint64 has no
        // defined result.
        m_atual = deslocamento > 4.0e6 ? QDate() : m_inicio.addDays(qint64(deslocamento));
    }
    if (m_atual.isValid() && m_atual.year() > 9999)
        m_atual = QDate();
    return m_atual;
}

QString SerieParcelas::textoQuantidade() const
{
    // The size limit keeps the conversion to an integer exact: 12.0 gives "12", while 2.5 takes
    // the locale path.
    if (quantidade == std::floor(quantidade) && std::fabs(quantidade) < 1e15)
        return QString::number(qint64(quantidade));
    QLocale l = localeBR();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(quantidade, 'g', 15);
}

Lancamento SerieParcelas::parcela(qint64 i, const QDate &vencimento) const
{
    // Working on a copy keeps the model's notes free of suffixes from earlier instalments.
    Lancamento l = modelo;
    l.vencimento = dataParaGravar(vencimento);
    l.informacoes = modelo.informacoes + QStringLiteral(" - Parcela ") + QString::number(i) + QStringLiteral(" de ")
        + textoQuantidade();
    return l;
}

} // namespace finvora
