/*
 * Moves party records between the Parte struct and the client or supplier table. One list of
 * seventeen column names drives the INSERT, the UPDATE and the field lookup, and the values are
 * matched to it purely by position. The key is left out of that list: inserting returns it, and
 * the other operations take it as text and check it before touching the database.
 */
#include "parties/gravacaoparte.h"

#include "parties/perfilparte.h"
#include "platform/bd.h"

namespace finvora {

// valores() and the pointer array in LeitorParte::ler must keep this exact order; a column moved
// in one place alone would store or read its text under another field.
const QStringList &Parte::colunas()
{
    static const QStringList c = {
        QStringLiteral("nome"),   QStringLiteral("cpf"),      QStringLiteral("nascimento"), QStringLiteral("pais"),
        QStringLiteral("estado"), QStringLiteral("cidade"),   QStringLiteral("bairro"),     QStringLiteral("endereco"),
        QStringLiteral("tel"),    QStringLiteral("tel2"),     QStringLiteral("cel"),        QStringLiteral("site"),
        QStringLiteral("email"),  QStringLiteral("insc"),     QStringLiteral("local"),      QStringLiteral("adicionais"),
        QStringLiteral("tipo")};
    return c;
}

QStringList Parte::valores() const
{
    return {nome, cpf, nascimento, pais, estado, cidade, bairro, endereco, tel, tel2, cel, site, email, insc, local,
            adicionais, tipo};
}

Parte Parte::doRegistro(const Recordset &rs)
{
    return LeitorParte(rs).ler(rs);
}

LeitorParte::LeitorParte(const Recordset &rs)
{
    // A negative index marks a field the recordset lacks, and ler() then leaves the member at its
    // default.
    m_codigo = rs.indiceCampo(QStringLiteral("código"));
    const QStringList &nomes = Parte::colunas();
    for (int i = 0; i < nomes.size(); ++i)
        m_campos[i] = rs.indiceCampo(nomes[i]);
}

Parte LeitorParte::ler(const Recordset &rs) const
{
    Parte p;
    if (m_codigo >= 0)
        p.codigo = rs.campoNa(m_codigo).toLongLong();
    QString *campos[] = {&p.nome, &p.cpf,  &p.nascimento, &p.pais, &p.estado, &p.cidade,
                         &p.bairro, &p.endereco, &p.tel, &p.tel2, &p.cel, &p.site,
                         &p.email, &p.insc, &p.local, &p.adicionais, &p.tipo};
    for (int i = 0; i < 17; ++i)
        if (m_campos[i] >= 0)
            *campos[i] = rs.textoNa(m_campos[i]);
    return p;
}

namespace gravacaoparte {

namespace {

Valores comoValores(const QStringList &textos)
{
    Valores v;
    v.reserve(textos.size());
    for (const QString &t : textos)
        v.append(t);
    return v;
}

// A table name cannot be a bound parameter, so it is taken from the profile of the side.
QString tabela(Lado lado)
{
    return perfilParte(lado).tabelaTexto();
}

} // namespace

// A number beyond 64 bits also gives nothing: "9223372036854775808" is one too large.
std::optional<qint64> chaveNumerica(const QString &chave)
{
    bool ok = false;
    const qint64 v = chave.toLongLong(&ok);
    // The key is compared as text: "01" or " 1" names no row.
    if (!ok || QString::number(v) != chave)
        return std::nullopt;
    return v;
}

qint64 inserir(Conexao &c, Lado lado, const Parte &p)
{
    QStringList marcas;
    for (qsizetype i = 0; i < Parte::colunas().size(); ++i)
        marcas << QStringLiteral("?");
    c.Execute(QStringLiteral("INSERT INTO ") + tabela(lado) + QStringLiteral(" (") + Parte::colunas().join(u", ")
                  + QStringLiteral(") VALUES (") + marcas.join(u", ") + QLatin1Char(')'),
              comoValores(p.valores()));
    // Must follow the INSERT on the same connection, before another insert replaces the value.
    return c.ultimoRowid();
}

void atualizar(Conexao &c, Lado lado, const QString &chave, const Parte &p)
{
    const auto codigo = chaveNumerica(chave);
    if (!codigo)
        throw ErroBD(QStringLiteral("o cadastro não foi encontrado"));
    QStringList sets;
    for (const QString &col : Parte::colunas())
        sets << col + QStringLiteral(" = ?");
    Valores v = comoValores(p.valores());
    // The key is bound last, as the eighteenth value, because its placeholder stands in the WHERE
    // clause after the seventeen of SET.
    v.append(*codigo);
    Transacao t(c);
    // Removed by another user since the dialog was filled: nothing is written (rolled back).
    c.executarAlterando(QStringLiteral("UPDATE ") + tabela(lado) + QStringLiteral(" SET ") + sets.join(u", ")
                            + QStringLiteral(" WHERE \"código\" = ?"),
                        v);
    t.confirmar();
}

std::optional<Parte> ler(Conexao &c, Lado lado, const QString &chave)
{
    const auto codigo = chaveNumerica(chave);
    if (!codigo)
        return std::nullopt;
    Recordset rs;
    // shared_from_this() requires that the connection is already owned by a shared pointer;
    // otherwise it throws std::bad_weak_ptr.
    rs.Open(QStringLiteral("SELECT * FROM ") + tabela(lado) + QStringLiteral(" WHERE \"código\" = ?"),
            c.shared_from_this(), {*codigo});
    if (rs.eof())
        return std::nullopt;
    return Parte::doRegistro(rs);
}

int remover(Conexao &c, Lado lado, const QString &chave)
{
    const auto codigo = chaveNumerica(chave);
    // Text that is no key counts as zero rows removed, the same result as a key with no row.
    if (!codigo)
        return 0;
    return c.Execute(QStringLiteral("DELETE FROM ") + tabela(lado) + QStringLiteral(" WHERE \"código\" = ?"),
                     {*codigo});
}

} // namespace gravacaoparte

} // namespace finvora
