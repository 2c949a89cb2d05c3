/*
 * Prepares a database for the party tests and reads it back with plain SQL, so what a test expects
 * does not depend on the windows it exercises. The helpers take a side, which tabela turns into a
 * table name, letting one test body serve both customers and suppliers.
 */
#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <gtest/gtest.h>

#include "core/lado.h"
#include "parties/comandospartes.h"
#include "parties/gravacaoparte.h"
#include "parties/perfilparte.h"
#include "platform/bd.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"

namespace finvora::teste {

/// A test world with a fresh data file, the party commands registered, and helpers that write
/// and read party rows on a connection of the test's own.
struct MundoPartes
{
    // Members are built in the order declared, so amb must stay ahead of the two connections made
    // from it; it is also destroyed after them.
    Ambiente amb;
    std::shared_ptr<Conexao> conexao = bancoNovo(amb);
    std::shared_ptr<Conexao> propria = conexaoPropria(amb);

    MundoPartes() { registrarPartes(amb.ctx); }

    static QString tabela(Lado lado) { return perfilParte(lado).tabelaTexto(); }

    qint64 parte(Lado lado, const QString &nome, const QStringList &pares = {})
    {
        // pares: "coluna=valor" ...
        QStringList colunas{QStringLiteral("nome")};
        Valores valores{nome};
        QStringList marcas{QStringLiteral("?")};
        for (const QString &par : pares) {
            // Splits at the first '=', so a value may hold more of them: "site=x?a=1" gives the
            // column site and the value "x?a=1". Each pair needs one.
            const qsizetype i = par.indexOf(QLatin1Char('='));
            colunas << par.left(i);
            valores << par.mid(i + 1);
            marcas << QStringLiteral("?");
        }
        // Values are bound, but column names go into the text as they are.
        propria->Execute(QStringLiteral("INSERT INTO ") + tabela(lado) + QStringLiteral(" (") + colunas.join(u", ")
                             + QStringLiteral(") VALUES (") + marcas.join(u", ") + QLatin1Char(')'),
                         valores);
        return propria->ultimoRowid();
    }
    std::vector<Parte> partes(Lado lado)
    {
        Recordset rs;
        // Sorting by key gives the vector a stable order to index.
        rs.Open(QStringLiteral("SELECT * FROM ") + tabela(lado) + QStringLiteral(" ORDER BY \"código\""), propria);
        std::vector<Parte> r;
        for (; !rs.eof(); rs.MoveNext())
            r.push_back(Parte::doRegistro(rs));
        return r;
    }
    int contar(Lado lado)
    {
        return propria->escalar(QStringLiteral("SELECT COUNT(*) FROM ") + tabela(lado)).toInt();
    }
    QString campo(Lado lado, qint64 codigo, const QString &coluna)
    {
        // The column name is pasted in, so a caller must quote it where SQL requires that.
        return propria
            ->escalar(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM ") + tabela(lado)
                          + QStringLiteral(" WHERE \"código\" = ?"),
                      {codigo})
            .toString();
    }
};

inline std::string nomeLado(const ::testing::TestParamInfo<Lado> &info)
{
    // The test framework accepts letters and digits in these suffixes, and they must differ
    // between parameters.
    return info.param == Lado::Receber ? "Clientes" : "Fornecedores";
}

} // namespace finvora::teste
