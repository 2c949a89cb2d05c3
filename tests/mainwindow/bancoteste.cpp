/*
 * Puts entries into the test's database, opening it on first use so callers need no set-up order.
 */
#include "bancoteste.h"

#include "foundation/conectarbd.h"
#include "platform/bd.h"

namespace finvora::teste {

void abrirBanco(Contexto &ctx)
{
    if (!ctx.estado->conexao || !ctx.estado->conexao->aberta())
        ConectarBD(ctx);
}

qint64 inserir(Contexto &ctx, Lado lado, const Entrada &e)
{
    abrirBanco(ctx);
    const PerfilLado &p = perfil(lado);
    Conexao &c = *ctx.estado->conexao;
    // Table and counterpart column names depend on the side and cannot be bound, so they are
    // concatenated; the eleven values are bound in column order.
    c.Execute(QStringLiteral("INSERT INTO ") + p.tabelaTexto() + QStringLiteral(" (data, descricao, documento, ")
                  + p.colunaParteTexto()
                  + QStringLiteral(", vencimento, valor, pago, moeda, estatus, origem, informacoes) "
                                   "VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
              {e.data, e.descricao, e.documento, e.parte, e.vencimento, e.valor, e.pago, e.moeda, e.estatus,
               e.origem, e.informacoes});
    // Read straight after the insert, on the same connection, before another insert can replace
    // it.
    return c.ultimoRowid();
}

} // namespace finvora::teste
