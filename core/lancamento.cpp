/*
 * Turns typed text into the stored forms of an entry and lists its columns and values for binding.
 * valoresLancamento converts nothing, so the fields must already be in stored form when it is
 * called.
 */
#include "core/lancamento.h"

#include "core/datas.h"
#include "core/dinheiro.h"

namespace finvora {

namespace FormaGravada {

QString textoComEspaco(const QString &texto)
{
    return texto.trimmed() + QLatin1Char(' ');
}

QString valor(const QString &texto)
{
    const auto v = Dinheiro::deTexto(texto);
    // "1234,5" becomes "1.234,50", while empty text stays empty.
    return v ? v->formatar() : texto;
}

QString data(const QString &texto)
{
    return mostradaParaGravada(texto);
}

QString origem(const QString &texto)
{
    return texto.isEmpty() ? QStringLiteral("-") : texto;
}

} // namespace FormaGravada

QStringList colunasLancamento(Lado lado)
{
    // The order must match valoresLancamento position by position; codigo is absent because the
    // database numbers it.
    return {QStringLiteral("estatus"),   QStringLiteral("origem"),      perfil(lado).colunaParteTexto(),
            QStringLiteral("data"),      QStringLiteral("descricao"),   QStringLiteral("documento"),
            QStringLiteral("informacoes"), QStringLiteral("valor"),     QStringLiteral("pago"),
            QStringLiteral("vencimento"), QStringLiteral("moeda")};
}

QStringList valoresLancamento(const Lancamento &l)
{
    return {l.estatus, l.origem, l.parte, l.data, l.descricao, l.documento,
            l.informacoes, l.valor, l.pago, l.vencimento, l.moeda};
}

std::optional<Dinheiro> lerPago(const QString &pago)
{
    // Tested first because deTexto gives nothing for empty text, which would make an unpaid entry
    // look unreadable.
    if (pago.trimmed().isEmpty())
        return Dinheiro();
    return Dinheiro::deTexto(pago);
}

} // namespace finvora
