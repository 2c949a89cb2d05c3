/*
 * Gives the tests of both windows one fixture that sets up the environment, creates a database in
 * it and registers the commands, so that a test can insert rows and then open a window.
 */
#pragma once
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <memory>

#include "comparisons/frmcomparacao.h"
#include "platform/bd.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"

namespace finvora::teste {

/// The comparison and goal windows' world: a fresh data file, a clock in March 2025, the commands
/// registered, and a writer of entry rows.
struct MundoComparacao : ::testing::Test
{
    Ambiente amb{QDate(2025, 3, 10)};
    Contexto &ctx = amb.ctx;
    InteracaoRoteirizada &msg = amb.interacao;
    std::shared_ptr<Conexao> conexao = bancoNovo(amb);

    MundoComparacao() { registrarComparacoes(ctx); }

    // Values are bound in the order of the placeholders: date, due date, amount, status. An empty
    // due date repeats the registration date.
    void entrada(const QString &tabela, const QString &data, const QVariant &estatus, const QString &valor,
                 const QString &vencimento = {})
    {
        conexao->Execute(QStringLiteral("INSERT INTO ") + tabela
                             + QStringLiteral(" (data, descricao, vencimento, valor, pago, moeda, estatus, origem) "
                                              "VALUES (?, 'x', ?, ?, '', 'R$', ?, '-')"),
                         {data, vencimento.isEmpty() ? data : vencimento, valor, estatus});
    }
    // A fatal assertion needs a void function and leaves only this helper, so the caller goes on
    // with the old choice.
    static void escolher(QComboBox *c, const QString &texto)
    {
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
    }
    static QStringList linhas(const QPlainTextEdit *t) { return t->toPlainText().split(u'\n'); }
};

} // namespace finvora::teste
