#include "accounts/relacaodesluc.h"

#include <QHash>

#include "core/datas.h"
#include "core/lado.h"

namespace finvora {

PeriodoRelacao PeriodoRelacao::todas()
{
    return {};
}

PeriodoRelacao PeriodoRelacao::entre(const QDate &inicio, const QDate &fim)
{
    return {QStringLiteral("data BETWEEN ? AND ?"), {dataParaGravar(inicio), dataParaGravar(fim)}};
}

PeriodoRelacao PeriodoRelacao::dia(const QDate &dia)
{
    // The whole stored date: no pattern, so equality (which the index on `data` serves).
    return {QStringLiteral("data = ?"), {dataParaGravar(dia)}};
}

PeriodoRelacao PeriodoRelacao::mes(const QString &ano, int mes)
{
    return {QStringLiteral("data LIKE ?"),
            {QString(QLatin1Char('%') + ano + QLatin1Char('/') + QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'))
                     + QStringLiteral("/%"))}};
}

PeriodoRelacao PeriodoRelacao::ano(const QString &ano)
{
    return {QStringLiteral("data LIKE ?"), {QString(QLatin1Char('%') + ano + QStringLiteral("/%"))}};
}

QString reaisRelacao(Dinheiro valor)
{
    return QStringLiteral("R$ ") + valor.formatar();
}

QString RelacaoDesLuc::textoTotais() const
{
    return QStringLiteral("Total de despesas R$ ") + despesas.formatar() + QStringLiteral(" - Total de lucros R$ ")
        + receitas.formatar() + QStringLiteral(" - Saldo total R$ ") + saldo().formatar();
}

QStringList contasRelacao(const std::shared_ptr<Conexao> &conexao)
{
    Recordset rs;
    // The accounts in the order they were recorded.
    rs.Open(QStringLiteral("SELECT banco FROM banco ORDER BY rowid"), conexao);
    QStringList contas;
    for (; !rs.eof(); rs.MoveNext())
        contas << rs.textoNa(0);
    return contas;
}

namespace {

/// The key under which an account's name and an entry's `origem` meet: the names compare as
/// the data file's collation compares them, letter case ignored.
QString chaveConta(const QString &nome)
{
    return nome.toCaseFolded();
}

/// The concluded rows of one side in the period, summed per account key.
QHash<QString, Dinheiro> somasPorConta(const std::shared_ptr<Conexao> &conexao, Lado lado,
                                       const PeriodoRelacao &periodo)
{
    // One pass over the side for every account at once, in place of one query per account.
    QString sql = QStringLiteral("SELECT origem, valor FROM ") + perfil(lado).tabelaTexto()
        + QStringLiteral(" WHERE estatus = ?");
    Valores valores{QStringLiteral("Concluído")};
    if (!periodo.condicao.isEmpty()) {
        sql += QStringLiteral(" AND ") + periodo.condicao;
        valores += periodo.valores;
    }
    Recordset rs;
    rs.Open(sql, conexao, valores);
    QHash<QString, Dinheiro> somas;
    for (; !rs.eof(); rs.MoveNext())
        somas[chaveConta(rs.textoNa(0))] += Dinheiro::deTextoOuZero(rs.textoNa(1)).arredondado();
    return somas;
}

} // namespace

RelacaoDesLuc calcularRelacao(const std::shared_ptr<Conexao> &conexao, const QStringList &contas,
                              const PeriodoRelacao &periodo)
{
    const QHash<QString, Dinheiro> despesas = somasPorConta(conexao, Lado::Pagar, periodo);
    const QHash<QString, Dinheiro> receitas = somasPorConta(conexao, Lado::Receber, periodo);
    RelacaoDesLuc r;
    r.linhas.reserve(size_t(contas.size()));
    for (const QString &conta : contas) {
        const QString chave = chaveConta(conta);
        LinhaRelacao l{conta, despesas.value(chave), receitas.value(chave)};
        r.despesas += l.despesas;
        r.receitas += l.receitas;
        r.linhas.push_back(std::move(l));
    }
    return r;
}

} // namespace finvora
