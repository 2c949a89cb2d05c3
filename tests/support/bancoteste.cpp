/*
 * Builds database files for tests and opens connections on them. bancoNovo and conexaoPropria use
 * one path inside the Ambiente folder, and whichever runs first creates the file, so both work on
 * the same data.
 */
#include "bancoteste.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include "ambiente.h"
#include "database/esquema.h"
#include "foundation/conectarbd.h"
#include "foundation/indicesfiltros.h"
#include "foundation/verificacaologin.h"

namespace finvora::teste {

std::shared_ptr<Conexao> bancoNovo(Ambiente &amb)
{
    const QString caminho = amb.arquivo(QStringLiteral("dados.fnvdb"));
    // A second call in one test keeps the existing file and its rows; a failed creation is
    // recorded without stopping the test.
    if (!QFileInfo::exists(caminho)) {
        QString erro;
        if (!criarBancoDados(caminho, &erro))
            ADD_FAILURE() << "banco de teste: " << erro.toStdString();
    }
    ConectarBD(amb.ctx);
    return amb.ctx.estado->conexao;
}

void criarBancoAntigo(const QString &caminho, int lancamentos)
{
    auto c = Conexao::criar();
    c->Open(caminho, ChaveBanco::doPrograma(), true, PaginaAntiga);
    Transacao t(*c);
    c->executarScript(esquemaSql());
    // 1 + i % 28 keeps days within 01 to 28, valid in every month: i = 27 gives 28 and i = 28
    // gives 01. Amounts wrap at 900, so i = 901 stores 1,00.
    for (const QString &tabela : {QStringLiteral("pagar"), QStringLiteral("receber")})
        c->Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                  "INSERT INTO %1 (data, descricao, vencimento, valor, estatus) "
                                  "SELECT '2026/12/' || printf('%02d', 1 + i % 28), 'Lançamento ' || i, "
                                  "'2027/01/' || printf('%02d', 1 + i % 28), (i % 900) || ',00', 'Em aberto' FROM n")
                       .arg(tabela),
                   {lancamentos});
    t.confirmar();
    garantirIndicesFiltros(*c);
}

std::shared_ptr<Conexao> conexaoPropria(Ambiente &amb)
{
    const QString caminho = amb.arquivo(QStringLiteral("dados.fnvdb"));
    if (!QFileInfo::exists(caminho))
        criarBancoDados(caminho);
    return Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
}

const ChaveBanco &chaveEstranha()
{
    // Derived on first use and kept until exit, so the returned reference stays valid.
    static const ChaveBanco k = ChaveBanco::derivar("outra senha qualquer");
    return k;
}

qint64 adicionarUsuario(Conexao &c, const QString &nome, const QString &senha, bool legado)
{
    c.Execute(QStringLiteral("INSERT INTO login (nome, senha) VALUES (?, ?)"),
              {nome, legado ? senha : gerarSenhaArmazenada(senha)});
    return c.ultimoRowid();
}

void definirExigirLogin(Conexao &c, const QString &valor)
{
    // Without a WHERE, every row of login_inicia changes; an empty table stays empty.
    c.Execute(QStringLiteral("UPDATE login_inicia SET exigirlogin = ?"), {valor});
}

} // namespace finvora::teste
