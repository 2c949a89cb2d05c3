#include "core/totaisestatus.h"

namespace finvora {

namespace {
const QString &pendenteMinusculo() { static const QString s = QStringLiteral("pendente"); return s; }
const QString &concluidoMinusculo() { static const QString s = QStringLiteral("concluído"); return s; }
}

std::optional<Dinheiro> valorAoCentavo(const QString &valor)
{
    const auto d = Dinheiro::deTexto(valor);
    if (!d)
        return std::nullopt;
    return d->arredondado();
}

TotaisEstatus::Situacao TotaisEstatus::situacao(QStringView estatus, RegraEstatus regra)
{
    switch (regra) {
    case RegraEstatus::Exata:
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
    return Situacao::Outra;
}

TotaisEstatus::Situacao TotaisEstatus::adicionar(QStringView estatus, std::optional<Dinheiro> valor,
                                                RegraEstatus regra)
{
    const Situacao s = situacao(estatus, regra);
    ++quantidade;
    const Dinheiro v = valor.value_or(Dinheiro());
    total += v;
    if (s == Situacao::Pendente) {
        ++qtdPendente;
        pendente += v;
    } else if (s == Situacao::Concluido) {
        ++qtdConcluido;
        concluido += v;
    }
    return s;
}

TotaisEstatus::Situacao TotaisEstatus::adicionar(QStringView estatus, const QString &valor, RegraEstatus regra)
{
    return adicionar(estatus, valorAoCentavo(valor), regra);
}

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

} // namespace finvora
