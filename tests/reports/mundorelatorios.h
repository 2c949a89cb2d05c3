/*
 * Writes entry rows straight into the tables of either side and reads back what a report window's
 * lists show, so a test can compare stored rows with displayed text. Rows go through one
 * connection to a new data file made from the environment. The report window is looked up in that
 * environment's context, so it is found only once something has opened it.
 */
#pragma once
#include <QLabel>
#include <QString>
#include <QStringList>
#include <memory>

#include "core/lado.h"
#include "foundation/frmrelatorio.h"
#include "platform/bd.h"
#include "platform/listaview.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"

namespace finvora::teste {

/// A test world for the reports: a fresh data file, a clock on 05/03/2024 and helpers that
/// write whole entry rows of either side.
struct MundoRelatorios
{
    explicit MundoRelatorios(QDate hoje = QDate(2024, 3, 5)) : amb(hoje) {}

    Ambiente amb;
    // Built from amb, so it must stay declared after it: members are initialised in declaration
    // order.
    std::shared_ptr<Conexao> conexao = bancoNovo(amb);

    struct Entrada
    {
        // Dates are stored as year/month/day text and amounts with a decimal comma. A QVariant
        // lets a test store null instead.
        QVariant data = QStringLiteral("2024/03/05");
        QVariant vencimento = QStringLiteral("2024/03/10");
        QVariant estatus = QStringLiteral("Pendente");
        QVariant valor = QStringLiteral("10,00");
        QVariant descricao = QStringLiteral("Teste");
        QVariant parte = QStringLiteral("Parte");
        QVariant origem = QStringLiteral("Caixa");
        QVariant moeda = QStringLiteral("R$");
        QVariant documento = QStringLiteral("1");
        QVariant informacoes = QStringLiteral("nota");
    };

    qint64 lancamento(Lado lado, const Entrada &e)
    {
        const PerfilLado &p = perfil(lado);
        // The paid column always gets 999,00, so a total read from it instead of from valor and
        // estatus would stand out. The bound values follow the column order.
        conexao->Execute(QStringLiteral("INSERT INTO ") + p.tabelaTexto() + QStringLiteral(" (data, descricao, documento, ")
                             + p.colunaParteTexto()
                             + QStringLiteral(", vencimento, valor, pago, moeda, estatus, origem, informacoes)"
                                              " VALUES (?, ?, ?, ?, ?, ?, '999,00', ?, ?, ?, ?)"),
                         {e.data, e.descricao, e.documento, e.parte, e.vencimento, e.valor, e.moeda, e.estatus,
                          e.origem, e.informacoes});
        return conexao->ultimoRowid();
    }
    void nome(const char *tabela, const char *coluna, const QString &valor)
    {
        // Table and column become part of the SQL text and only the value is bound.
        conexao->Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(QLatin1StringView(tabela), QLatin1StringView(coluna)),
                         {valor});
    }
    /// What removing an entry leaves behind: the shared connection closed.
    void fecharComoARemocao() { amb.ctx.estado->conexao->Close(); }

    frmrelatorio *relatorio() { return amb.ctx.achar<frmrelatorio>(); }

    static QStringList coluna(const ListaView *l, int c)
    {
        QStringList r;
        for (const LinhaLista &linha : l->linhas())
            r << linha.texto(c);
        return r;
    }
    static QStringList linhas(const ListaView *l)
    {
        QStringList r;
        for (const LinhaLista &linha : l->linhas())
            r << linha.textos.join(QLatin1Char('|'));
        return r;
    }
};

} // namespace finvora::teste
