/*
 * Gives a mail test its own application context and database, with shortcuts for filling tables,
 * opening the mail window and reading back settings. Members initialise in declaration order: the
 * environment first, then a reference to its context, then the database, and the commands are
 * registered last. A test adds rows through the insert helpers, opens the window with one of the
 * two command helpers, and checks what was stored in the configuration.
 */
#pragma once
#include <QCheckBox>
#include <QFile>
#include <QTest>

#include "foundation/contexto.h"
#include "mail/comandosemail.h"
#include "mail/frmviaemail.h"
#include "platform/bd.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"

namespace finvora::teste {

/// A test's world for the mail window: a fresh data file and the mail commands registered.
struct MundoEmail
{
    Ambiente amb;
    // Refers into amb, so amb must stay declared above it; bancoNovo(amb) below needs amb built as
    // well.
    Contexto &ctx = amb.ctx;
    std::shared_ptr<Conexao> banco = bancoNovo(amb);

    MundoEmail() { registrarEmail(ctx); }

    // The name column follows the table: "pagar" fills fornecedor, while other names fill cliente.
    // data is bound twice, as entry date and as due date.
    void lancamento(const QString &tabela, const QString &data, const QString &estatus, const QString &valor,
                    const QString &descricao = QStringLiteral("Luz"))
    {
        const QString parte = tabela == QStringLiteral("pagar") ? QStringLiteral("fornecedor") : QStringLiteral("cliente");
        banco->Execute(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (data, descricao, documento, ") + parte
                           + QStringLiteral(", vencimento, valor, pago, moeda, estatus, origem, informacoes) "
                                            "VALUES (?, ?, 'D1', 'Ana', ?, ?, '0,00', 'R$', ?, 'Caixa', 'nota')"),
                       {data, descricao, data, valor, estatus});
    }
    // The bound values follow the column list, so valor goes before estatus, the reverse of the
    // parameter order.
    void movimento(const QString &data, const QString &tipo, const QString &estatus, const QString &valor)
    {
        banco->Execute(QStringLiteral("INSERT INTO bancario (data, movimento, origem, destino, valor, estatus, informacoes) "
                                      "VALUES (?, ?, 'Caixa', 'Banco', ?, ?, 'obs')"),
                       {data, tipo, valor, estatus});
    }

    frmviaemail *relatorio()
    {
        ctx.servicos.executar(QStringLiteral("mnuretviaemail_Click"));
        return ctx.achar<frmviaemail>();
    }
    // Yields the same window type as relatorio(); the command run first is what differs.
    frmviaemail *estatisticas()
    {
        ctx.servicos.executar(QStringLiteral("mnuestviaemail_Click"));
        return ctx.achar<frmviaemail>();
    }
    QString opcao(const QString &chave, const QString &padrao = QStringLiteral("<nada>"))
    {
        return amb.config.ler(QStringLiteral("Configurações"), chave, padrao);
    }
    // Takes the raw bytes from disk, whereas opcao() asks the configuration object.
    QByteArray arquivoConfig() 
    {
        QFile f(amb.config.arquivo());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

} // namespace finvora::teste
