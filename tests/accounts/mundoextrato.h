#pragma once
#include <QString>
#include <memory>

#include "platform/bd.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"

namespace finvora::teste {

/// A test world for the statement and the relation of expenses and income: a fresh data file
/// and helpers that write whole account and entry rows.
struct MundoExtrato
{
    Ambiente amb;
    std::shared_ptr<Conexao> conexao = bancoNovo(amb);

    struct Entrada
    {
        QString tabela = QStringLiteral("pagar");
        QString data{};
        QString vencimento{};  // "" -> the same as data
        QString estatus = QStringLiteral("Concluído");
        QString origem{};
        QString valor{};
        QString descricao = QStringLiteral("Teste");
        QString moeda = QStringLiteral("R$");
        QString documento = QStringLiteral(" ");
        QString parte = QStringLiteral("Parte");
        QString informacoes = QStringLiteral(" ");
    };

    void conta(const QString &nome, const QString &saldo = QStringLiteral("0,00"))
    {
        conexao->Execute(QStringLiteral("INSERT INTO banco (banco, saldo, informacoes) VALUES (?, ?, ' ')"),
                         {nome, saldo});
    }
    qint64 lancamento(const Entrada &e)
    {
        const QString parte = e.tabela == QStringLiteral("pagar") ? QStringLiteral("fornecedor") : QStringLiteral("cliente");
        conexao->Execute(QStringLiteral("INSERT INTO ") + e.tabela + QStringLiteral(" (data, descricao, documento, ")
                             + parte
                             + QStringLiteral(", vencimento, valor, pago, moeda, estatus, origem, informacoes)"
                                              " VALUES (?, ?, ?, ?, ?, ?, '00,00', ?, ?, ?, ?)"),
                         {e.data, e.descricao, e.documento, e.parte, e.vencimento.isEmpty() ? e.data : e.vencimento,
                          e.valor, e.moeda, e.estatus, e.origem, e.informacoes});
        return conexao->ultimoRowid();
    }
    /// What removing an entry leaves behind: the shared connection closed.
    void fecharComoARemocao() { amb.ctx.estado->conexao->Close(); }
};

} // namespace finvora::teste
