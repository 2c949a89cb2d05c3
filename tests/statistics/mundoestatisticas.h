/*
 * Sets up a fresh data file dated 1 March 2026 and gives tests two short ways to fill it, one for
 * entries and one for bank movements. Tests then run a command on ctx, and the free functions read
 * the resulting window back through its labels, found by object name. Values come back in a fixed
 * order, so one list comparison covers a whole window.
 */
#pragma once
#include <QLabel>
#include <QString>
#include <QVariant>
#include <memory>

#include "platform/bd.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"

namespace finvora::teste {

/// A data file and helpers that write entry and movement rows with only what the statistics and
/// charts read; a null QVariant writes NULL.
struct MundoEstatisticas
{
    explicit MundoEstatisticas(QDate hoje = QDate(2026, 3, 1)) : amb(hoje) {}

    // Declared first because the members below are initialised from it in declaration order:
    // bancoNovo() takes it, and ctx and msg are references into it.
    Ambiente amb;
    std::shared_ptr<Conexao> conexao = bancoNovo(amb);
    Contexto &ctx = amb.ctx;
    InteracaoRoteirizada &msg = amb.interacao;

    void lancamento(const QString &tabela, const QVariant &estatus, const QVariant &valor,
                    const QString &data = QStringLiteral("2026/03/01"), const QString &vencimento = {},
                    const QString &parte = QStringLiteral("Papelaria"), const QString &origem = QStringLiteral("Caixa"),
                    const QString &descricao = QStringLiteral("Material"))
    {
        const QString coluna = tabela == QLatin1StringView("pagar") ? QStringLiteral("fornecedor") : QStringLiteral("cliente");
        // Table and column names cannot be bound as SQL parameters, so they are joined into the
        // text, while the values are bound. An empty due date falls back to the entry date.
        conexao->Execute(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (data, descricao, documento, ") + coluna
                             + QStringLiteral(", vencimento, valor, pago, moeda, estatus, origem, informacoes)"
                                              " VALUES (?, ?, 'D1', ?, ?, ?, '00,00', 'R$', ?, ?, 'info')"),
                         {data, descricao, parte, vencimento.isEmpty() ? data : vencimento, valor, estatus, origem});
    }
    void movimento(const QVariant &estatus, const QVariant &valor, const QString &data = QStringLiteral("2026/03/01"),
                   const QString &origem = QStringLiteral("Caixa"), const QString &destino = QStringLiteral("Banco"))
    {
        conexao->Execute(QStringLiteral("INSERT INTO bancario (data, movimento, origem, destino, valor, estatus,"
                                        " informacoes) VALUES (?, 'Depósito', ?, ?, ?, ?, ' ')"),
                         {data, origem, destino, valor, estatus});
    }
};

/// The texts of the named labels of a window, in the order asked.
inline QStringList textos(QWidget &janela, std::initializer_list<const char *> nomes)
{
    QStringList t;
    for (const char *n : nomes)
        t << achar<QLabel>(janela, n)->text();
    return t;
}

// Order: count of all, sum of all, concluded sum, concluded count, pending sum, pending count.
inline QStringList valoresDe(QWidget &j)
{
    return textos(j, {"lbltotalcad", "lbltotal", "lbltotalpg", "lblqtdpg", "lbltotalpen", "lblqtdpen"});
}
inline QStringList legendasDe(QWidget &j)
{
    return textos(j, {"lbl1", "lbl2", "lbl3", "lbl4", "lbl5", "lbl6"});
}

} // namespace finvora::teste
