/*
 * Builds and runs the SQL that inserts, updates, reads and deletes single rows of one side's
 * table. The side's profile supplies the table name and the party column, so the same functions
 * serve both tables. Column names and values come from two separate functions and are paired by
 * position, so both must list the fields in the same order.
 */
#include "entries/tabelalancamento.h"

#include "platform/bd.h"

namespace finvora::TabelaLancamento {

namespace {
using namespace Qt::StringLiterals;

// Table and column names come only from the side's profile and the row codec.
QString tabela(Lado lado)
{
    return perfil(lado).tabelaTexto();
}
} // namespace

// Surrounding blanks are ignored, so " 42 " gives 42; empty text, "12a" or a number beyond 64 bits
// gives nothing. Whether a row has that key is not checked.
std::optional<qint64> chave(const QString &texto)
{
    bool ok = false;
    const qint64 c = texto.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return c;
}

qint64 inserir(Conexao &conexao, Lado lado, const Lancamento &l)
{
    const QStringList colunas = colunasLancamento(lado);
    QStringList marcas;
    // One mark per column: three columns give "?, ?, ?", which needs exactly three bound values.
    for (qsizetype i = 0; i < colunas.size(); ++i)
        marcas << u"?"_s;
    Valores valores;
    for (const QString &v : valoresLancamento(l))
        valores << v;
    conexao.Execute(u"INSERT INTO "_s + tabela(lado) + u" ("_s + colunas.join(u", "_s) + u") VALUES ("_s
                        + marcas.join(u", "_s) + u")"_s,
                    valores);
    // The key has to be read right after the insert on the same connection, because a further
    // insert would replace it.
    return conexao.ultimoRowid();
}

int atualizar(Conexao &conexao, Lado lado, qint64 codigo, const Lancamento &l)
{
    QStringList atribuicoes;
    for (const QString &c : colunasLancamento(lado))
        atribuicoes << c + u" = ?"_s;
    Valores valores;
    for (const QString &v : valoresLancamento(l))
        valores << v;
    // The key is bound last because its mark stands in the WHERE clause, after those of the SET
    // list.
    valores << codigo;
    return conexao.executarAlterando(u"UPDATE "_s + tabela(lado) + u" SET "_s + atribuicoes.join(u", "_s)
                                         + u" WHERE \"código\" = ?"_s,
                                     valores);
}

std::optional<Lancamento> ler(const std::shared_ptr<Conexao> &conexao, Lado lado, qint64 codigo)
{
    Recordset rs;
    rs.Open(u"SELECT * FROM "_s + tabela(lado) + u" WHERE \"código\" = ?"_s, conexao, {codigo});
    // A missing row is an ordinary result here, kept apart from a failed read, which throws.
    if (rs.eof())
        return std::nullopt;
    Lancamento l;
    l.codigo = rs.campo(u"código"_s).toLongLong();
    l.data = rs.texto(u"data"_s);
    l.descricao = rs.texto(u"descricao"_s);
    l.documento = rs.texto(u"documento"_s);
    // The party's column is named differently on each side, so its name is taken from the profile.
    l.parte = rs.texto(perfil(lado).colunaParteTexto());
    l.vencimento = rs.texto(u"vencimento"_s);
    l.valor = rs.texto(u"valor"_s);
    l.pago = rs.texto(u"pago"_s);
    l.moeda = rs.texto(u"moeda"_s);
    l.estatus = rs.texto(u"estatus"_s);
    l.origem = rs.texto(u"origem"_s);
    l.informacoes = rs.texto(u"informacoes"_s);
    return l;
}

// A result of 0 means no row had that key.
int excluir(Conexao &conexao, Lado lado, qint64 codigo)
{
    return conexao.Execute(u"DELETE FROM "_s + tabela(lado) + u" WHERE \"código\" = ?"_s, {codigo});
}

} // namespace finvora::TabelaLancamento
