/*
 * Sets up account, entry and movement rows with direct SQL and reads single values back the same
 * way, so a test can prepare and check data without the dialogs it exercises. All helpers share
 * one connection, opened on a new database when the struct is built. Values are bound as text in
 * the stored forms, such as "10,00" for an amount and "2026/12/01" for a date, and nothing here
 * converts or checks them.
 */
#pragma once
#include <QString>
#include <memory>

#include "platform/bd.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"

namespace finvora::teste {

/// A test world with a fresh data file and helpers that write account, entry and movement rows.
struct MundoContas
{
    Ambiente amb;
    // Must stay below amb: members are built in declaration order and bancoNovo needs the finished
    // environment.
    std::shared_ptr<Conexao> conexao = bancoNovo(amb);

    void conta(const QString &nome, const QString &saldo, const QString &info = QStringLiteral(" "))
    {
        conexao->Execute(QStringLiteral("INSERT INTO banco (banco, saldo, informacoes) VALUES (?, ?, ?)"),
                         {nome, saldo, info});
    }
    void lancamento(const QString &tabela, const QString &data, const QString &estatus, const QString &origem,
                    const QString &valor)
    {
        // The table name is joined into the SQL because a name cannot be bound, so pass a literal
        // such as "pagar".
        conexao->Execute(QStringLiteral("INSERT INTO ") + tabela
                             + QStringLiteral(" (data, descricao, vencimento, valor, pago, moeda, estatus, origem)"
                                              " VALUES (?, 'Teste', ?, ?, '00,00', 'R$', ?, ?)"),
                         {data, data, valor, estatus, origem});
    }
    void movimento(const QString &data, const QString &tipo, const QString &estatus, const QString &origem,
                   const QString &destino, const QString &valor)
    {
        conexao->Execute(QStringLiteral("INSERT INTO bancario (data, movimento, origem, destino, valor, estatus,"
                                        " informacoes) VALUES (?, ?, ?, ?, ?, ?, ' ')"),
                         {data, tipo, origem, destino, valor, estatus});
    }
    QString saldoGravado(const QString &nome)
    {
        return conexao->escalar(QStringLiteral("SELECT saldo FROM banco WHERE banco = ?"), {nome}).toString();
    }
    QString infoGravada(const QString &nome)
    {
        return conexao->escalar(QStringLiteral("SELECT informacoes FROM banco WHERE banco = ?"), {nome}).toString();
    }
    int contas()
    {
        return conexao->escalar(QStringLiteral("SELECT COUNT(*) FROM banco")).toInt();
    }
};

} // namespace finvora::teste
