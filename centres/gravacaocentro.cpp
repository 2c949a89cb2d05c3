/*
 * Lists, adds, renames and removes the centres of one side, in the tables that perfil(lado) names.
 * Table names are joined into the SQL because a statement cannot take them as parameters, while
 * centre names go in as bound values. Nothing is caught here, so an ErroBD reaches the calling
 * window, which words the message.
 */
#include "centres/gravacaocentro.h"

#include "platform/bd.h"

namespace finvora::gravacaocentro {

QStringList centros(const std::shared_ptr<Conexao> &conexao, Lado lado, bool porNome)
{
    const PerfilLado &p = perfil(lado);
    Recordset rs;
    rs.Open(QStringLiteral("SELECT descricao FROM ") + p.tabelaCentroTexto()
                + (porNome ? QStringLiteral(" ORDER BY descricao") : QStringLiteral(" ORDER BY rowid")),
            conexao);
    QStringList nomes;
    for (; !rs.eof(); rs.MoveNext())
        nomes << rs.textoNa(0);
    return nomes;
}

void inserir(Conexao &conexao, Lado lado, const QString &nome)
{
    conexao.Execute(QStringLiteral("INSERT INTO ") + perfil(lado).tabelaCentroTexto()
                        + QStringLiteral(" (descricao) VALUES (?)"),
                    {nome});
}

void renomear(Conexao &conexao, Lado lado, const QString &antigo, const QString &novo)
{
    const PerfilLado &p = perfil(lado);
    // The two updates stand only once confirmar runs: an ErroBD from either leaves the function
    // before it, so centre and entries keep the old name together.
    Transacao t(conexao);
    // Another user may have renamed or removed it since the list was read: then nothing changes.
    conexao.executarAlterando(QStringLiteral("UPDATE ") + p.tabelaCentroTexto()
                                  + QStringLiteral(" SET descricao = ? WHERE descricao = ? COLLATE SEMCAIXA"),
                              {novo, antigo});
    // Entries hold the centre's name itself, so they must be rewritten too; a centre without
    // entries is a normal case here.
    conexao.Execute(QStringLiteral("UPDATE ") + p.tabelaTexto()
                        + QStringLiteral(" SET descricao = ? WHERE descricao = ? COLLATE SEMCAIXA"),
                    {novo, antigo});
    t.confirmar();
}

void remover(Conexao &conexao, Lado lado, const QString &nome)
{
    conexao.executarAlterando(QStringLiteral("DELETE FROM ") + perfil(lado).tabelaCentroTexto()
                                  + QStringLiteral(" WHERE descricao = ? COLLATE SEMCAIXA"),
                              {nome});
}

} // namespace finvora::gravacaocentro
