#include "core/periodo.h"

#include "core/datas.h"

namespace finvora {

QString padraoPeriodo(Periodo periodo, const QDate &hoje)
{
    switch (periodo) {
    case Periodo::Dia:
        return dataParaGravar(hoje);
    case Periodo::Mes:
        return QLatin1Char('%') + hoje.toString(QStringLiteral("yyyy/MM")) + QStringLiteral("/%");
    case Periodo::Ano:
        return QLatin1Char('%') + hoje.toString(QStringLiteral("yyyy")) + QLatin1Char('%');
    }
    return QString();
}

QString padraoMesAno(int ano, int mes)
{
    return QStringLiteral("%%1/%2%").arg(ano, 4, 10, QLatin1Char('0')).arg(mes, 2, 10, QLatin1Char('0'));
}

QString nomeMesMinusculo(int mes)
{
    return localeBR().monthName(mes, QLocale::LongFormat).toLower();
}

int mesDeNome(const QString &nome)
{
    const QString procurado = nome.trimmed().toLower();
    for (int m = 1; m <= 12; ++m)
        if (nomeMesMinusculo(m) == procurado)
            return m;
    return 0;
}

Direcao direcaoDeOrdem(const QString &ordem)
{
    return ordem.trimmed().compare(QLatin1StringView("DESC"), Qt::CaseInsensitive) == 0 ? Direcao::Desc
                                                                                       : Direcao::Asc;
}

QString textoDirecao(Direcao d)
{
    return d == Direcao::Desc ? QStringLiteral("DESC") : QStringLiteral("ASC");
}

} // namespace finvora
