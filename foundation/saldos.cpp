#include "foundation/saldos.h"

#include <QHash>

#include "platform/bd.h"

namespace finvora {

namespace {

const QString &concluido()
{
    static const QString s = QStringLiteral("Concluído");
    return s;
}

// Concluded rows: the exact spellings are told apart without calling the program's LIKE, which
// then sees only the unusual ones.
const QString &condicaoConcluido()
{
    static const QString s = QStringLiteral(
        "(estatus = 'Concluído' COLLATE BINARY"
        " OR (estatus <> 'Pendente' COLLATE BINARY AND estatus LIKE ?))");
    return s;
}

// Amounts in the stored form ("1.234,56": digits and dots, a comma, two decimals) are summed by
// the database in cents; any other text is handed over as it is, grouped, to be read here.
const QString &valorComum()
{
    static const QString s = QStringLiteral(
        "(valor GLOB '*,[0-9][0-9]' AND valor NOT GLOB '*[^0-9.,]*' AND valor NOT GLOB '*,*,*'"
        " AND length(valor) <= 18)");
    return s;
}

QString colunasValor()
{
    return QStringLiteral("CASE WHEN ") + valorComum() + QStringLiteral(" THEN NULL ELSE valor END AS texto, SUM(CASE WHEN ")
        + valorComum()
        + QStringLiteral(" THEN CAST(REPLACE(REPLACE(valor, '.', ''), ',', '') AS INTEGER) ELSE 0 END) AS centavos,"
                         " COUNT(*) AS n");
}

// The period as conditions on `data`, appended after the status condition.
QString clausulaPeriodo(const PeriodoSaldo &p, Valores &valores)
{
    QString c;
    if (!p.inicio.isEmpty()) {
        c += QStringLiteral(" AND data >= ?");
        valores << p.inicio;
        if (!p.fim.isEmpty()) {
            c += QStringLiteral(" AND data <= ?");
            valores << p.fim;
        }
    } else if (!p.fim.isEmpty()) {
        // Nothing is too old to count up to a day; an undated row is not after it either.
        c += QStringLiteral(" AND (data IS NULL OR data <= ?)");
        valores << p.fim;
    }
    return c;
}

// The accounts by name key; two rows of one name (a file from before names were unique) both
// receive every row of that name.
class IndiceContas
{
public:
    explicit IndiceContas(const std::vector<SaldoConta> &contas)
    {
        for (size_t i = 0; i < contas.size(); ++i)
            m_porChave[chaveConta(contas[i].banco)].push_back(int(i));
    }
    // Rows name their account in a handful of spellings: fold each spelling once.
    const std::vector<int> &contas(const QVariant &nome)
    {
        static const std::vector<int> nenhuma;
        if (nome.isNull())
            return nenhuma;
        const QString texto = nome.toString();
        auto it = m_porTexto.constFind(texto);
        if (it == m_porTexto.constEnd()) {
            const auto c = m_porChave.constFind(chaveConta(texto));
            it = m_porTexto.insert(texto, c == m_porChave.constEnd() ? nullptr : &c.value());
        }
        return it.value() ? *it.value() : nenhuma;
    }

private:
    QHash<QString, std::vector<int>> m_porChave;
    QHash<QString, const std::vector<int> *> m_porTexto;
};

enum class Tipo { Nenhum, Deposito, Retirada, Transferencia };

class TiposConhecidos
{
public:
    explicit TiposConhecidos(TiposMovimento modo) : m_modo(modo) {}
    Tipo tipo(const QString &movimento)
    {
        auto it = m_cache.constFind(movimento);
        if (it == m_cache.constEnd())
            it = m_cache.insert(movimento, classificar(movimento));
        return it.value();
    }

private:
    Tipo classificar(const QString &m) const
    {
        static const QString deposito = QStringLiteral("Depósito");
        static const QString retirada = QStringLiteral("Retirada");
        static const QString transferencia = QStringLiteral("Transferência entre contas");
        if (compararTexto(m, transferencia) == 0)
            return Tipo::Transferencia;
        if (m_modo == TiposMovimento::Exatos)
            return m == deposito ? Tipo::Deposito : m == retirada ? Tipo::Retirada : Tipo::Nenhum;
        const QString minusculo = m.toLower();
        return minusculo == deposito.toLower() ? Tipo::Deposito
            : minusculo == retirada.toLower()  ? Tipo::Retirada
                                               : Tipo::Nenhum;
    }
    TiposMovimento m_modo;
    QHash<QString, Tipo> m_cache;
};

// The amount of one group: the database's sum in cents, or `n` rows of one other amount text
// (nothing when it is not an amount).
std::optional<Dinheiro> valorDoGrupo(const Recordset &rs, bool centavos)
{
    const QVariant texto = rs.campo(QStringLiteral("texto"));
    if (texto.isNull())
        return Dinheiro::deCentavos(rs.campo(QStringLiteral("centavos")).toLongLong());
    std::optional<Dinheiro> v = Dinheiro::deTexto(texto.toString());
    if (!v)
        return std::nullopt;
    return (centavos ? v->arredondado() : *v) * rs.campo(QStringLiteral("n")).toLongLong();
}

// Expenses (pagar) or income (receber) of the period, grouped by account and amount text.
void somarLancamentos(const std::shared_ptr<Conexao> &conexao, const QString &tabela, const RegraSaldo &regra,
                      IndiceContas &indice, std::vector<SaldoConta> &contas, bool despesa)
{
    Valores valores{concluido()};
    const QString periodo = clausulaPeriodo(regra.periodo, valores);
    // Grouped byte for byte (fast); spellings of one name meet again in the index.
    Recordset rs;
    rs.Open(QStringLiteral("SELECT origem, ") + colunasValor() + QStringLiteral(" FROM ") + tabela
                + QStringLiteral(" WHERE ") + condicaoConcluido() + periodo
                + QStringLiteral(" GROUP BY origem COLLATE BINARY, texto COLLATE BINARY"),
            conexao, valores);
    for (; !rs.eof(); rs.MoveNext()) {
        const std::vector<int> &alvo = indice.contas(rs.campo(QStringLiteral("origem")));
        if (alvo.empty())
            continue;
        const auto v = valorDoGrupo(rs, regra.centavosPorLinha);
        if (!v)
            continue;
        for (int i : alvo) {
            SaldoConta &c = contas[size_t(i)];
            if (despesa) {
                c.despesas += *v;
                c.atual -= *v;
            } else {
                c.receitas += *v;
                c.atual += *v;
            }
        }
    }
}

void somarMovimentos(const std::shared_ptr<Conexao> &conexao, const RegraSaldo &regra, IndiceContas &indice,
                     std::vector<SaldoConta> &contas)
{
    Valores valores{concluido()};
    const QString periodo = clausulaPeriodo(regra.periodo, valores);
    Recordset rs;
    rs.Open(QStringLiteral("SELECT origem, destino, movimento, ") + colunasValor()
                + QStringLiteral(" FROM bancario WHERE ") + condicaoConcluido() + periodo
                + QStringLiteral(" GROUP BY origem COLLATE BINARY, destino COLLATE BINARY,"
                                 " movimento COLLATE BINARY, texto COLLATE BINARY"),
            conexao, valores);
    TiposConhecidos tipos(regra.tipos);
    for (; !rs.eof(); rs.MoveNext()) {
        const QVariant movimento = rs.campo(QStringLiteral("movimento"));
        if (movimento.isNull())
            continue;
        const Tipo tipo = tipos.tipo(movimento.toString());
        if (tipo == Tipo::Nenhum)
            continue;
        const auto v = valorDoGrupo(rs, regra.centavosPorLinha);
        if (!v)
            continue;
        for (int i : indice.contas(rs.campo(QStringLiteral("origem")))) {
            SaldoConta &c = contas[size_t(i)];
            switch (tipo) {
            case Tipo::Deposito:
                c.depositos += *v;
                c.atual += *v;
                break;
            case Tipo::Retirada:
                c.retiradas += *v;
                c.atual -= *v;
                break;
            case Tipo::Transferencia:
                c.transferidoSaida += *v;
                c.atual -= *v;
                break;
            case Tipo::Nenhum:
                break;
            }
        }
        if (tipo == Tipo::Transferencia) {
            for (int i : indice.contas(rs.campo(QStringLiteral("destino")))) {
                SaldoConta &c = contas[size_t(i)];
                c.transferidoEntrada += *v;
                c.atual += *v;
            }
        }
    }
}

} // namespace

QString chaveConta(const QString &nome)
{
    return nome.toCaseFolded();
}

TotaisSaldo TotaisSaldo::de(const std::vector<SaldoConta> &contas)
{
    TotaisSaldo t;
    for (const SaldoConta &c : contas) {
        t.despesas += c.despesas;
        t.receitas += c.receitas;
        t.depositos += c.depositos;
        t.retiradas += c.retiradas;
        t.saldos += c.atual;
        t.iniciais += c.inicial;
    }
    return t;
}

std::vector<SaldoConta> lerContas(const std::shared_ptr<Conexao> &conexao)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT banco, saldo, informacoes FROM banco ORDER BY rowid"), conexao);
    std::vector<SaldoConta> contas;
    contas.reserve(size_t(rs.RecordCount()));
    for (; !rs.eof(); rs.MoveNext()) {
        SaldoConta c;
        c.banco = rs.texto(QStringLiteral("banco"));
        c.saldo = rs.texto(QStringLiteral("saldo"));
        c.informacoes = rs.texto(QStringLiteral("informacoes"));
        const auto inicial = Dinheiro::deTexto(c.saldo);
        c.inicialLegivel = inicial.has_value();
        c.inicial = inicial.value_or(Dinheiro());
        c.atual = c.inicial;
        contas.push_back(std::move(c));
    }
    return contas;
}

std::vector<SaldoConta> calcularSaldos(const std::shared_ptr<Conexao> &conexao, const RegraSaldo &regra)
{
    std::vector<SaldoConta> contas = lerContas(conexao);
    if (contas.empty())
        return contas;
    IndiceContas indice(contas);
    somarLancamentos(conexao, QStringLiteral("pagar"), regra, indice, contas, true);
    somarLancamentos(conexao, QStringLiteral("receber"), regra, indice, contas, false);
    somarMovimentos(conexao, regra, indice, contas);
    return contas;
}

} // namespace finvora
