/*
 * Adds bank accounts and bank movements to the test's database, opening it first when needed, so a
 * test can call either function at any point.
 */
#include "contasteste.h"

#include "bancoteste.h"
#include "platform/bd.h"

namespace finvora::teste {

void inserirConta(Contexto &ctx, const QString &nome, const QString &saldo, const QVariant &informacoes)
{
    abrirBanco(ctx);
    ctx.estado->conexao->Execute(QStringLiteral("INSERT INTO banco (banco, saldo, informacoes) VALUES (?, ?, ?)"),
                                 {nome, saldo, informacoes});
}

void inserirMovimento(Contexto &ctx, const Movimento &m)
{
    abrirBanco(ctx);
    // Six values are bound in column order; informacoes is fixed at '- '.
    ctx.estado->conexao->Execute(
        QStringLiteral("INSERT INTO bancario (data, movimento, origem, destino, valor, estatus, informacoes)"
                       " VALUES (?, ?, ?, ?, ?, ?, '- ')"),
        {m.data, m.movimento, m.origem, m.destino, m.valor, m.estatus});
}

} // namespace finvora::teste
