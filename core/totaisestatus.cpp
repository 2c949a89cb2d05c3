/*
 * Sorts entries into pending, concluded or other and keeps a count and a sum for each of the first
 * two and for all rows. Each way of adding a row first settles its situation under the caller's
 * rule, brings the amount to an optional Dinheiro, and then ends in one shared step that changes
 * the figures. Finished totals can be merged, subtracted or turned into label texts.
 */
#include "core/totaisestatus.h"

#include "core/textobytes.h"

namespace finvora {

namespace {
// Has to stay in lower case: the Minusculas rule compares it with text already lowered, so a
// capital here would make that rule match nothing.
const QString &pendenteMinusculo() { static const QString s = QStringLiteral("pendente"); return s; }
const QString &concluidoMinusculo() { static const QString s = QStringLiteral("concluído"); return s; }
}

std::optional<Dinheiro> valorAoCentavo(const QString &valor)
{
    const auto d = Dinheiro::deTexto(valor);
    if (!d)
        return std::nullopt;
    // Rounding is done row by row, before anything is summed, so a total is the sum of the rounded
    // amounts.
    return d->arredondado();
}

std::optional<Dinheiro> valorAoCentavoUtf8(QByteArrayView valor)
{
    const auto d = bytes::lerValor(valor);
    if (!d)
        return std::nullopt;
    return d->arredondado();
}

TotaisEstatus::Situacao TotaisEstatus::situacao(QStringView estatus, RegraEstatus regra)
{
    switch (regra) {
    case RegraEstatus::Exata:
        // The match is literal: "PENDENTE", "Pendente " with a trailing blank and an empty status
        // all count as concluded.
        return estatus == u"Pendente" ? Situacao::Pendente : Situacao::Concluido;
    case RegraEstatus::Minusculas:
        return estatus.toString().toLower() == pendenteMinusculo() ? Situacao::Pendente : Situacao::Concluido;
    case RegraEstatus::SemCaixa:
        if (estatus.compare(pendenteMinusculo(), Qt::CaseInsensitive) == 0)
            return Situacao::Pendente;
        if (estatus.compare(concluidoMinusculo(), Qt::CaseInsensitive) == 0)
            return Situacao::Concluido;
        return Situacao::Outra;
    }
    // Reached only when `regra` holds a value outside the enumeration.
    return Situacao::Outra;
}

TotaisEstatus::Situacao TotaisEstatus::situacaoUtf8(QByteArrayView estatus, RegraEstatus regra)
{
    // Under every rule "Pendente" is pending and "Concluído" concluded.
    static constexpr char pendente[] = "Pendente";
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the
    // "d" would become part of \xad. The two bytes are "í" in UTF-8.
    static constexpr char concluido[] = "Conclu\xc3\xad" "do";
    // `sizeof` counts the closing null of the array, which the stored bytes do not carry, hence
    // the minus one.
    if (estatus == QByteArrayView(pendente, sizeof pendente - 1))
        return Situacao::Pendente;
    if (estatus == QByteArrayView(concluido, sizeof concluido - 1))
        return Situacao::Concluido;
    return situacao(bytes::textoDe(estatus), regra);
}

TotaisEstatus::Situacao TotaisEstatus::adicionar(QStringView estatus, std::optional<Dinheiro> valor,
                                                RegraEstatus regra)
{
    const Situacao s = situacao(estatus, regra);
    somar(s, valor);
    return s;
}

TotaisEstatus::Situacao TotaisEstatus::adicionarUtf8(QByteArrayView estatus, QByteArrayView valor, RegraEstatus regra)
{
    const Situacao s = situacaoUtf8(estatus, regra);
    somar(s, valorAoCentavoUtf8(valor));
    return s;
}

void TotaisEstatus::somar(Situacao s, std::optional<Dinheiro> valor)
{
    ++quantidade;
    // A row without an amount still raises the counts and adds a default Dinheiro to the sums.
    // Under SemCaixa, "Pendente" 10,00, "Concluído" 5,00 and "Cancelado" 2,00 give 3 rows and a
    // total of 17,00, though pending and concluded together make only 15,00.
    const Dinheiro v = valor.value_or(Dinheiro());
    total += v;
    if (s == Situacao::Pendente) {
        ++qtdPendente;
        pendente += v;
    } else if (s == Situacao::Concluido) {
        ++qtdConcluido;
        concluido += v;
    }
}

TotaisEstatus::Situacao TotaisEstatus::adicionar(QStringView estatus, const QString &valor, RegraEstatus regra)
{
    return adicionar(estatus, valorAoCentavo(valor), regra);
}

// Adds without looking for overlap, so a row present in both sets is counted twice.
TotaisEstatus &TotaisEstatus::operator+=(const TotaisEstatus &o)
{
    quantidade += o.quantidade;
    qtdPendente += o.qtdPendente;
    qtdConcluido += o.qtdConcluido;
    total += o.total;
    pendente += o.pendente;
    concluido += o.concluido;
    return *this;
}

TotaisEstatus TotaisEstatus::operator-(const TotaisEstatus &o) const
{
    // Figures, counts included, come out negative where `o` is the larger.
    TotaisEstatus r;
    r.quantidade = quantidade - o.quantidade;
    r.qtdPendente = qtdPendente - o.qtdPendente;
    r.qtdConcluido = qtdConcluido - o.qtdConcluido;
    r.total = total - o.total;
    r.pendente = pendente - o.pendente;
    r.concluido = concluido - o.concluido;
    return r;
}

QString TotaisEstatus::figura(qint64 quantidade, Dinheiro soma)
{
    return QString::number(quantidade) + QStringLiteral(" (R$ ") + soma.formatar() + QLatin1Char(')');
}

QString TotaisEstatus::cadastros(qint64 quantidade)
{
    return QString::number(quantidade) + QStringLiteral(" cadastros");
}

QString TotaisEstatus::reais(Dinheiro soma)
{
    return QStringLiteral("R$ ") + soma.formatar();
}

TotaisEstatus::Textos TotaisEstatus::textos() const
{
    // The order must follow the fields of Textos. All six are QString, so a swapped pair would
    // still compile and show under the wrong label.
    return {cadastros(quantidade),  reais(total),   reais(concluido),
            cadastros(qtdConcluido), reais(pendente), cadastros(qtdPendente)};
}

} // namespace finvora
