/*
 * Builds sections of the integrated report from rows inserted in a test database and compares the
 * resulting rows, filter summary and total line with exact texts. The parametrised suite runs its
 * tests once for payables and once for receivables, with pagar() picking the expected wording;
 * bank movements and a dropped table have plain tests of their own. Rows must be inserted before
 * the section is generated, as it is not refreshed afterwards.
 */
#include <gtest/gtest.h>

#include "mundorelatorios.h"
#include "reports/geradorintegrado.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

class Integrado : public ::testing::TestWithParam<Lado>
{
protected:
    Lado lado() const { return GetParam(); }
    bool pagar() const { return lado() == Lado::Pagar; }
    SecaoIntegrada gerar(const FiltroSecao &f) { return gerarSecao(m.conexao, lado(), f); }
    static QStringList coluna(const SecaoIntegrada &s, int c)
    {
        QStringList r;
        for (const LinhaLista &l : s.linhas)
            r << l.texto(c);
        return r;
    }
    teste::MundoRelatorios m;
};

INSTANTIATE_TEST_SUITE_P(Lados, Integrado, ::testing::Values(Lado::Pagar, Lado::Receber),
                         [](const auto &i) { return i.param == Lado::Pagar ? "Pagar" : "Receber"; });

TEST_P(Integrado, SemFiltrosListaTudoComOResumoDeCincoLinhas)
{
    // Half a cent tests the rounding: the row prints 1.000,01, and 1.000,005 + 2,00 gives 1.002,01
    // in the total.
    m.lancamento(lado(), {.data = u"2024/03/01"_s, .vencimento = u"2024/04/02"_s, .valor = u"1.000,005"_s,
                          .descricao = u"Luz"_s, .parte = u"Zé"_s, .origem = u"Caixa"_s, .moeda = u"€"_s,
                          .documento = u"7"_s});
    // A value that is no number is printed as it stands after the currency and adds nothing to the
    // total.
    m.lancamento(lado(), {.valor = u"abc"_s});
    m.lancamento(lado(), {.vencimento = QVariant(), .valor = u"2,00"_s, .descricao = u"sem vencimento"_s});
    const SecaoIntegrada s = gerar({});
    EXPECT_EQ(s.resumo,
              pagar() ? u"Datas incluídas: Todas, não filtrada.\r\nFornecedores Incluídos: Todos, não filtrado.\r\n"
                        u"Conta origem incluídas: Todas, não filtrada.\r\nCentro de custos incluídos: Todos, não "
                        u"filtrado.\r\nEstatus: Pendentes e Conluídos"_s
                      : u"Datas incluídas: Todas, não filtrada.\r\nclientes Incluídos: Todos, não filtrado.\r\n"
                        u"Conta origem incluídas: Todas, não filtrada.\r\nCentro de lucros incluídos: Todos, não "
                        u"filtrado.\r\nEstatus: Pendentes e Conluídos"_s);
    ASSERT_EQ(s.linhas.size(), 3u);
    EXPECT_EQ(s.linhas[0].textos, (QStringList{u"01/03/2024"_s, u"Luz"_s, u"7"_s, u"Zé"_s, u"€ 1.000,01"_s,
                                               u"02/04/2024"_s, u"Pendente"_s, u"Caixa"_s,
                                               pagar() ? u"DÉBITO"_s : u"CRÉDITO"_s}));
    EXPECT_EQ(s.linhas[1].texto(4), u"R$ abc"_s);
    EXPECT_EQ(s.linhaTotal, (pagar() ? u"Total de despesa: R$ "_s : u"Total de receitas: R$ "_s) + u"1.002,01\r\n"_s);

    // By due date, the date filter that is off still leaves out a row with no due date.
    FiltroSecao f;
    f.porVencimento = true;
    EXPECT_EQ(gerar(f).linhas.size(), 2u);
}

TEST_P(Integrado, DatasInclusivasPorVencimentoESegundaDataVazia)
{
    // The hits sit on opposite ends of March: by entry date the range takes the row made on 31/03,
    // by due date the one due on 01/03. An exclusive comparison at either end would lose a row.
    m.lancamento(lado(), {.data = u"2024/02/10"_s, .vencimento = u"2024/03/01"_s, .descricao = u"feita antes"_s});
    m.lancamento(lado(), {.data = u"2024/03/31"_s, .vencimento = u"2024/05/01"_s, .descricao = u"vence depois"_s});
    FiltroSecao f;
    f.filtrarData = true;
    f.data1 = u"01/03/2024"_s;
    f.data2 = u"31/03/2024"_s;
    EXPECT_EQ(coluna(gerar(f), 1), QStringList{u"vence depois"_s});
    f.porVencimento = true;
    const SecaoIntegrada s = gerar(f);
    EXPECT_EQ(coluna(s, 1), QStringList{u"feita antes"_s});
    EXPECT_TRUE(s.resumo.startsWith(u"Datas incluídas: 01/03/2024 à 31/03/2024\r\n"_s));
    // With no second date nothing matches, not even the row due on the first date. The summary
    // still prints the separator with nothing after it, and the total line is printed as 0,00.
    f.data2.clear();
    const SecaoIntegrada vazia = gerar(f);
    EXPECT_TRUE(vazia.resumo.startsWith(u"Datas incluídas: 01/03/2024 à \r\n"_s));
    EXPECT_TRUE(vazia.linhas.empty());
    EXPECT_EQ(vazia.linhaTotal, (pagar() ? u"Total de despesa: R$ "_s : u"Total de receitas: R$ "_s) + u"0,00\r\n"_s);
}

TEST_P(Integrado, ListasDeNomesEEstatus)
{
    // The underscore matches any one character in SQL LIKE, so a_b is paired with axb to show that
    // a name in the filter is taken literally.
    for (const char16_t *n : {u"Ana", u"a_b", u"axb", u"Bia", u"Caio"})
        m.lancamento(lado(), {.estatus = u"Concluído"_s, .descricao = QString::fromUtf16(n), .parte = QString::fromUtf16(n),
                              .origem = QString::fromUtf16(n)});
    // Lower case here and upper case in the filter: ANA has to find both Ana and ana, which makes
    // four rows from three names, while the summary repeats the name as typed.
    m.lancamento(lado(), {.estatus = u"Pendente"_s, .descricao = u"pend"_s, .parte = u"ana"_s});
    const QString incluidos = pagar() ? u"Fornecedores Incluídos: "_s : u"Clientes Incluídos: "_s;
    FiltroSecao f;
    f.partes = {true, {u"ANA"_s, u"a_b"_s, u"Caio"_s}};
    SecaoIntegrada s = gerar(f);
    EXPECT_EQ(coluna(s, 1), (QStringList{u"Ana"_s, u"a_b"_s, u"Caio"_s, u"pend"_s}));
    EXPECT_TRUE(s.resumo.contains(incluidos + u"ANA, a_b, Caio\r\n"_s));

    // A ticked empty list is the same as an unticked one; names in an unticked list are ignored.
    f.partes = {true, {}};
    EXPECT_EQ(gerar(f).linhas.size(), 6u);
    f.partes = {false, {u"Bia"_s}};
    f.origens = {false, {u"Bia"_s}};
    f.centros = {false, {u"Bia"_s}};
    s = gerar(f);
    EXPECT_EQ(s.linhas.size(), 6u);
    EXPECT_TRUE(s.resumo.contains(pagar() ? u"Centro de custos incluídos: Todos, não filtrado.\r\n"_s
                                          : u"Centro de lucros incluídos: Todos, não filtrado.\r\n"_s));
    // Different lists narrow each other down. The centre list is matched with the description and
    // takes Bia and axb; the origin list then leaves axb.
    f.centros = {true, {u"Bia"_s, u"axb"_s}};
    f.origens = {true, {u"axb"_s}};
    s = gerar(f);
    EXPECT_EQ(coluna(s, 1), QStringList{u"axb"_s});
    EXPECT_TRUE(s.resumo.contains(u"Conta origem incluídas: axb\r\n"_s));

    const struct
    {
        EstatusIntegrado estatus;
        int linhas;
        QString resumo;
    } casos[] = {
        {EstatusIntegrado::Concluido, 5, u"Estatus: Apenas conluídos"_s},
        {EstatusIntegrado::Pendente, 1, u"Estatus: Apenas pendentes"_s},
        {EstatusIntegrado::Todos, 6, u"Estatus: Pendentes e Conluídos"_s},
    };
    for (const auto &c : casos) {
        FiltroSecao e;
        e.estatus = c.estatus;
        s = gerar(e);
        EXPECT_EQ(int(s.linhas.size()), c.linhas);
        EXPECT_TRUE(s.resumo.endsWith(c.resumo));
    }
}

TEST(IntegradoBancario, TransferenciaDepositoETotalSemQuebra)
{
    teste::MundoRelatorios m;
    const auto mov = [&m](const char16_t *data, const char16_t *movimento, const char16_t *origem,
                          const char16_t *destino, const char16_t *valor, const char16_t *estatus) {
        // The dates go in as yyyy/MM/dd text while the filter takes dd/MM/yyyy, so the generator
        // has to bring the two to one form before comparing.
        m.conexao->Execute(u"INSERT INTO bancario (data, movimento, origem, destino, valor, estatus, informacoes) "
                           u"VALUES (?, ?, ?, ?, ?, ?, ' ')"_s,
                           {QString::fromUtf16(data), QString::fromUtf16(movimento), QString::fromUtf16(origem),
                            QString::fromUtf16(destino), QString::fromUtf16(valor), QString::fromUtf16(estatus)});
    };
    // A transfer shows both accounts, A / B, where the deposit shows its origin alone. The April
    // row falls outside the range, so the total is 10,00 + 5,50 = 15,50.
    mov(u"2024/03/01", u"TRANSFERÊNCIA ENTRE CONTAS", u"A", u"B", u"10,00", u"Concluído");
    mov(u"2024/03/02", u"Depósito", u"A", u"-", u"5,50", u"Pendente");
    mov(u"2024/04/01", u"Saque", u"C", u"-", u"1,00", u"Concluído");
    FiltroBancario f;
    f.filtrarData = true;
    f.data1 = u"01/03/2024"_s;
    f.data2 = u"31/03/2024"_s;
    SecaoIntegrada s = bancarios(m.conexao, f);
    ASSERT_EQ(s.linhas.size(), 2u);
    EXPECT_EQ(s.linhas[0].textos, (QStringList{u"01/03/2024"_s, u"TRANSFERÊNCIA ENTRE CONTAS"_s, u"-"_s, u"-"_s,
                                               u"10,00"_s, u"-"_s, u"Concluído"_s, u"A / B"_s,
                                               u"Movimento Bancário"_s}));
    EXPECT_EQ(s.linhas[1].texto(7), u"A"_s);
    // Unlike the totals of the payables and receivables, this one ends without a line break.
    EXPECT_EQ(s.linhaTotal, u"Total bancário: R$ 15,50"_s);
    EXPECT_EQ(s.resumo, u"Datas incluídas: 01/03/2024 à 31/03/2024\r\nConta origem incluídas: Todas, não filtrada.\r\n"
                        u"Conta destino incluídas: Todas, não filtrado.\r\nEstatus: Pendentes e Conluídos"_s);
    f.filtrarData = false;
    // With the date filter off, the destination b finds B whatever the case; the other two
    // movements have - as destination.
    f.destinos = {true, {u"b"_s}};
    f.estatus = EstatusIntegrado::Concluido;
    s = bancarios(m.conexao, f);
    EXPECT_EQ(s.linhas.size(), 1u);
    EXPECT_TRUE(s.resumo.contains(u"Contas destino incluídas: b\r\n"_s));
}

TEST(IntegradoFalha, TabelaApagadaLancaOErro)
{
    teste::MundoRelatorios m;
    m.conexao->Execute(u"DROP TABLE pagar"_s);
    EXPECT_THROW(gerarSecao(m.conexao, Lado::Pagar, {}), ErroBD);
    EXPECT_NO_THROW(gerarSecao(m.conexao, Lado::Receber, {}));
}

} // namespace
