/*
 * Shared fixture for the tests of the cost and profit centres, which run with the side as their
 * parameter. Tables, window and wording are derived from lado(), so a test body is written once
 * and works on either side. The write helpers insert rows by SQL, past the windows under test, and
 * the read helpers return one column as a list that can be compared directly.
 */
#pragma once
#include <QComboBox>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "centres/frmcentrocusto.h"
#include "centres/frmcentrolucro.h"
#include "core/lado.h"
#include "platform/bd.h"
#include "platform/listaview.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"

namespace finvora::teste {

/// A test of the centres, run once per side: a fresh data file and helpers that write centres
/// and entries and read them back.
class MundoCentros : public ::testing::TestWithParam<Lado>
{
protected:
    // Must stay the first member: members are initialised in the order of declaration, and
    // conexao, ctx and msg are all made from it.
    Ambiente amb;
    std::shared_ptr<Conexao> conexao = bancoNovo(amb);
    Contexto &ctx = amb.ctx;
    InteracaoRoteirizada &msg = amb.interacao;

    Lado lado() const { return GetParam(); }
    const PerfilLado &p() const { return perfil(lado()); }
    QString tabela() const { return p().tabelaTexto(); }
    QString tabelaOutra() const { return perfil(oposto(lado())).tabelaTexto(); }
    bool custo() const { return lado() == Lado::Pagar; }

    void centro(const QString &nome, Lado l)
    {
        conexao->Execute(QStringLiteral("INSERT INTO ") + perfil(l).tabelaCentroTexto()
                             + QStringLiteral(" (descricao) VALUES (?)"),
                         {nome});
    }
    void centro(const QString &nome) { centro(nome, lado()); }
    void entrada(const QString &tab, const QString &descricao, const QString &valor, const QString &estatus,
                 const QString &data = QStringLiteral("2024/03/01"), const QString &vencimento = QStringLiteral("2024/03/10"))
    {
        // The other party's column is the only one that differs between the two tables. Table and
        // column names are joined into the SQL because only values can be bound.
        const QString parte = tab == QStringLiteral("pagar") ? QStringLiteral("fornecedor") : QStringLiteral("cliente");
        conexao->Execute(QStringLiteral("INSERT INTO ") + tab + QStringLiteral(" (data, descricao, documento, ") + parte
                             + QStringLiteral(", vencimento, valor, pago, moeda, estatus, origem, informacoes)"
                                              " VALUES (?, ?, 'NF 1 ', 'Fulano ', ?, ?, '00,00', 'R$', ?, 'Caixa', 'obs ')"),
                         {data, descricao, vencimento, valor, estatus});
    }
    void entrada(const QString &descricao, const QString &valor, const QString &estatus)
    {
        entrada(tabela(), descricao, valor, estatus);
    }
    // First column of each row in the order of the query, or an empty list for no rows. Callers
    // that compare with a fixed list need an ORDER BY in their SQL.
    QStringList coluna(const QString &sql)
    {
        Recordset rs;
        rs.Open(sql, conexao);
        QStringList r;
        for (; !rs.eof(); rs.MoveNext())
            r << rs.textoNa(0);
        return r;
    }
    QStringList centrosGravados() { return coluna(QStringLiteral("SELECT descricao FROM ") + p().tabelaCentroTexto() + QStringLiteral(" ORDER BY rowid")); }
    QStringList descricoes(const QString &tab) { return coluna(QStringLiteral("SELECT descricao FROM ") + tab + QStringLiteral(" ORDER BY \"código\"")); }

    // Both windows are returned as their common base, so tests use the same members for either
    // side.
    JanelaCentro *janela()
    {
        if (custo())
            return ctx.mostrar<frmcentrocusto>();
        return ctx.mostrar<frmcentrolucro>();
    }
    static QStringList textos(const ListaView *l, int col = 0)
    {
        QStringList r;
        for (int i = 0; i < l->numLinhas(); ++i)
            r << l->texto(i, col);
        return r;
    }
    /// Figures of the fixture of the summary: wildcards, lower-case status, unreadable amounts.
    void fixtureResumo()
    {
        for (const char16_t *n : {u"Aluguel", u"Energia", u"10%", u"100"})
            centro(QString::fromUtf16(n));
        entrada(QStringLiteral("Aluguel"), QStringLiteral("1.234,56"), QStringLiteral("Pendente"));
        entrada(QStringLiteral("Aluguel"), QStringLiteral("abc"), QStringLiteral("Pendente"));
        entrada(QStringLiteral("Aluguel"), QStringLiteral("100,00"), QStringLiteral("Concluído"));
        entrada(QStringLiteral("Aluguel"), QString(), QStringLiteral("Concluído"));
        entrada(QStringLiteral("Aluguel"), QStringLiteral("50,00"), QStringLiteral("pendente"));
        // Read as a LIKE pattern, "10%" would also match "100", and its total would be 30,00
        // instead of 10,00.
        entrada(QStringLiteral("10%"), QStringLiteral("10,00"), QStringLiteral("Pendente"));
        entrada(QStringLiteral("100"), QStringLiteral("20,00"), QStringLiteral("Pendente"));
        entrada(QStringLiteral("Xyz"), QStringLiteral("999,00"), QStringLiteral("Pendente"));  // no centre
        // Stored in the other side's table, so 777,00 turns up only if the wrong table is read.
        entrada(tabelaOutra(), QStringLiteral("Aluguel"), QStringLiteral("777,00"), QStringLiteral("Pendente"));
    }
};

// Makes test names end in Custo or Lucro instead of an index.
inline std::string nomeLado(const ::testing::TestParamInfo<Lado> &info)
{
    return info.param == Lado::Pagar ? "Custo" : "Lucro";
}

} // namespace finvora::teste
