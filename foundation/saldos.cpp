#include "foundation/saldos.h"

#include <QHash>
#include <string>
#include <string_view>
#include <unordered_map>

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

// A text field of the current row as its stored UTF-8 bytes, without a copy where the row holds
// text; a field of another type is read as text into `reserva`. Nothing for NULL.
std::optional<std::string_view> bytesNa(const Recordset &rs, int i, QByteArray &reserva)
{
    if (const std::optional<QByteArrayView> b = rs.utf8Na(i)) {
        if (b->isNull())
            return std::nullopt;
        return std::string_view(b->data(), size_t(b->size()));
    }
    const QVariant v = rs.campoNa(i);
    if (v.isNull())
        return std::nullopt;
    reserva = v.toString().toUtf8();
    return std::string_view(reserva.constData(), size_t(reserva.size()));
}

// An amount in the stored form, in cents: digits and dots, one comma, two decimals after it, at
// most 18 characters ("1.234,56", "00,00"); the dots are ignored. Nothing for any other text,
// which is read as Dinheiro reads typed amounts.
std::optional<qint64> centavosGravados(std::string_view b)
{
    const size_t n = b.size();
    if (n < 3 || n > 18 || b[n - 3] != ',')
        return std::nullopt;
    qint64 centavos = 0;
    for (size_t i = 0; i < n; ++i) {
        const char c = b[i];
        if (c >= '0' && c <= '9')
            centavos = centavos * 10 + (c - '0');
        else if (i + 3 == n || c == '.')
            continue;
        else
            return std::nullopt;  // a second comma, a sign, a space, a letter …
    }
    if (b[n - 2] < '0' || b[n - 2] > '9' || b[n - 1] < '0' || b[n - 1] > '9')
        return std::nullopt;
    return centavos;
}

// The amount one row counts for, or nothing when its text is not an amount.
std::optional<Dinheiro> valorDaLinha(const Recordset &rs, int campo, bool centavosPorLinha, QByteArray &reserva)
{
    const std::optional<std::string_view> b = bytesNa(rs, campo, reserva);
    if (!b)
        return Dinheiro();  // no amount at all counts as nothing
    if (const std::optional<qint64> c = centavosGravados(*b))
        return Dinheiro::deCentavos(*c);
    const std::optional<Dinheiro> v = Dinheiro::deTexto(QString::fromUtf8(b->data(), qsizetype(b->size())));
    if (!v)
        return std::nullopt;
    return centavosPorLinha ? v->arredondado() : *v;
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
        // Nothing is too old to count up to a day; a row without a date (none, or empty text) is
        // not known to be up to it and does not count. Such a period takes most of the book:
        // "+data" (same column rules) reads the table straight through rather than row by row in
        // date order through the index.
        c += QStringLiteral(" AND +data <> '' AND +data <= ?");
        valores << p.fim;
    }
    return c;
}

// Byte strings looked up by view, without building a key per row.
struct HashBytes
{
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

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
    const std::vector<int> &contas(const Recordset &rs, int campo)
    {
        static const std::vector<int> nenhuma;
        const std::optional<std::string_view> nome = bytesNa(rs, campo, m_reserva);
        if (!nome)
            return nenhuma;
        auto it = m_porTexto.find(*nome);
        if (it == m_porTexto.end()) {
            const auto c = m_porChave.constFind(chaveConta(QString::fromUtf8(nome->data(), qsizetype(nome->size()))));
            it = m_porTexto.emplace(std::string(*nome), c == m_porChave.constEnd() ? nullptr : &c.value()).first;
        }
        return it->second ? *it->second : nenhuma;
    }

private:
    QHash<QString, std::vector<int>> m_porChave;
    std::unordered_map<std::string, const std::vector<int> *, HashBytes, std::equal_to<>> m_porTexto;
    QByteArray m_reserva;
};

enum class Tipo { Nenhum, Deposito, Retirada, Transferencia };

class TiposConhecidos
{
public:
    explicit TiposConhecidos(TiposMovimento modo) : m_modo(modo) {}
    Tipo tipo(const Recordset &rs, int campo)
    {
        const std::optional<std::string_view> movimento = bytesNa(rs, campo, m_reserva);
        if (!movimento)
            return Tipo::Nenhum;
        auto it = m_cache.find(*movimento);
        if (it == m_cache.end())
            it = m_cache.emplace(std::string(*movimento),
                                 classificar(QString::fromUtf8(movimento->data(), qsizetype(movimento->size()))))
                     .first;
        return it->second;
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
    std::unordered_map<std::string, Tipo, HashBytes, std::equal_to<>> m_cache;
    QByteArray m_reserva;
};

// Expenses (pagar) or income (receber) of the period, summed here row by row: one plain scan of
// the table, with no sort for a GROUP BY.
void somarLancamentos(const std::shared_ptr<Conexao> &conexao, const QString &tabela, const RegraSaldo &regra,
                      IndiceContas &indice, std::vector<SaldoConta> &contas, bool despesa)
{
    Valores valores{concluido()};
    const QString periodo = clausulaPeriodo(regra.periodo, valores);
    Recordset rs;
    rs.Open(QStringLiteral("SELECT origem, valor FROM ") + tabela + QStringLiteral(" WHERE ") + condicaoConcluido()
                + periodo,
            conexao, valores);
    const int origem = rs.indiceCampo(QStringLiteral("origem"));
    const int valor = rs.indiceCampo(QStringLiteral("valor"));
    std::vector<Dinheiro> soma(contas.size());
    QByteArray reserva;
    for (; !rs.eof(); rs.MoveNext()) {
        const std::vector<int> &alvo = indice.contas(rs, origem);
        if (alvo.empty())
            continue;
        const auto v = valorDaLinha(rs, valor, regra.centavosPorLinha, reserva);
        if (!v)
            continue;
        for (int i : alvo)
            soma[size_t(i)] += *v;
    }
    for (size_t i = 0; i < contas.size(); ++i) {
        SaldoConta &c = contas[i];
        if (despesa) {
            c.despesas += soma[i];
            c.atual -= soma[i];
        } else {
            c.receitas += soma[i];
            c.atual += soma[i];
        }
    }
}

void somarMovimentos(const std::shared_ptr<Conexao> &conexao, const RegraSaldo &regra, IndiceContas &indice,
                     std::vector<SaldoConta> &contas)
{
    Valores valores{concluido()};
    const QString periodo = clausulaPeriodo(regra.periodo, valores);
    Recordset rs;
    rs.Open(QStringLiteral("SELECT origem, destino, movimento, valor FROM bancario WHERE ") + condicaoConcluido()
                + periodo,
            conexao, valores);
    const int origem = rs.indiceCampo(QStringLiteral("origem"));
    const int destino = rs.indiceCampo(QStringLiteral("destino"));
    const int movimento = rs.indiceCampo(QStringLiteral("movimento"));
    const int valor = rs.indiceCampo(QStringLiteral("valor"));
    TiposConhecidos tipos(regra.tipos);
    QByteArray reserva;
    for (; !rs.eof(); rs.MoveNext()) {
        const Tipo tipo = tipos.tipo(rs, movimento);
        if (tipo == Tipo::Nenhum)
            continue;
        const auto v = valorDaLinha(rs, valor, regra.centavosPorLinha, reserva);
        if (!v)
            continue;
        for (int i : indice.contas(rs, origem)) {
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
            for (int i : indice.contas(rs, destino)) {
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
