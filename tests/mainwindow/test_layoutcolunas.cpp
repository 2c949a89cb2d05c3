/*
 * Checks how column widths and positions of the main lists are written to an INI file and read
 * back. Widths are in twips and stored under named keys, while positions are stored under numbered
 * keys counting from 1, although the list itself counts from 0. The tests look at the number
 * format, the defaults without a file, the exact file contents, a full save and load with several
 * column orders, and invalid entries. Most of them run once for each Lado, as each takes its
 * columns and file name from its own profile.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "mainwindow/layoutcolunas.h"
#include "mainwindow/perfilprincipal.h"
#include "platform/ini.h"
#include "platform/listaview.h"
#include "support/ambiente.h"

using namespace finvora;
using namespace finvora::teste;
using namespace Qt::StringLiterals;

namespace {

// A list as the profile defines it, with no saved layout applied yet.
std::unique_ptr<ListaView> novaLista(Lado lado)
{
    auto l = std::make_unique<ListaView>();
    l->definirColunas(perfilPrincipal(lado).colunas());
    return l;
}

TEST(LayoutColunas, TextoDaLarguraNaFormaBrasileira)
{
    // Widths keep seven significant digits with a decimal comma: 1319.8111 becomes 1319,811 and
    // 12345.678 becomes 12345,68. Whole numbers get no decimals.
    EXPECT_EQ(LayoutColunas::textoLargura(1319.8111), u"1319,811"_s);
    EXPECT_EQ(LayoutColunas::textoLargura(1320), u"1320"_s);
    EXPECT_EQ(LayoutColunas::textoLargura(0), u"0"_s);
    EXPECT_EQ(LayoutColunas::textoLargura(12345.678), u"12345,68"_s);
    // The fallback of -1 makes an unreadable text fail as an ordinary mismatch, without touching
    // an empty optional.
    EXPECT_EQ(LayoutColunas::larguraDeTexto(u"3240,0003"_s).value_or(-1), 3240.0003);
    EXPECT_FALSE(LayoutColunas::larguraDeTexto(u"abc"_s));
    EXPECT_FALSE(LayoutColunas::larguraDeTexto(u""_s));
    EXPECT_FALSE(LayoutColunas::larguraDeTexto(u"1.319,8"_s));  // no grouping in these files
}

class LayoutPorLado : public ::testing::TestWithParam<Lado>
{
protected:
    Ambiente amb;
    QString arquivo() const { return amb.arquivo(QString(perfilPrincipal(GetParam()).arquivoIni)); }
};

TEST_P(LayoutPorLado, SemArquivoUsaOsPadroesPorIndice)
{
    auto l = novaLista(GetParam());
    l->definirLarguraColunaTwips(10, 5000);  // "Conta Origem" widened by the user
    LayoutColunas::carregar(*l, arquivo(), GetParam());
    EXPECT_TRUE(l->colunaOculta(0));
    // Entry 0 is only a placeholder, as column 0 is hidden and the loop starts at 1. The tolerance
    // of 15 twips is one pixel at 96 dots per inch.
    const int esperadas[] = {0, 1320, 4190, 1840, 2340, 1320, 1239, 1320, 2140, 3240};
    for (int c = 1; c < 10; ++c)
        EXPECT_NEAR(l->larguraColunaTwips(c), esperadas[c], 15) << "coluna " << c + 1;
    EXPECT_EQ(l->larguraColunaTwips(10), 5000);  // not covered by the files
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(l->posicaoColuna(c), c);
    EXPECT_FALSE(QFile::exists(arquivo()));  // reading writes nothing
}

TEST_P(LayoutPorLado, SalvaComAsChavesPorIndiceDaColuna)
{
    auto l = novaLista(GetParam());
    l->definirLarguraColunaTwips(7, 2000);  // "Pago"/"Recebido": key estatus
    // Moving column 7 to position 2 pushes columns 2 to 6 one place right. Counted from 1, column
    // 7 is saved as posicao8=3 and column 2 as posicao3=4.
    l->definirPosicaoColuna(7, 2);
    LayoutColunas::salvar(*l, arquivo(), GetParam());

    const QString parte = GetParam() == Lado::Pagar ? u"fornecedor"_s : u"cliente"_s;
    EXPECT_EQ(Ini::ler(arquivo(), u"TAMANHO"_s, u"estatus"_s, {}), u"2000"_s);
    EXPECT_EQ(Ini::ler(arquivo(), u"TAMANHO"_s, u"id"_s, {}), u"0"_s);
    EXPECT_EQ(Ini::ler(arquivo(), u"TAMANHO"_s, parte, {}), u"2340"_s);
    EXPECT_EQ(Ini::ler(arquivo(), u"POSICAO"_s, u"posicao8"_s, {}), u"3"_s);
    EXPECT_EQ(Ini::ler(arquivo(), u"POSICAO"_s, u"posicao3"_s, {}), u"4"_s);
    // Reading with "-" as the default tells a missing key from an empty one: no position is
    // written for the eleventh column.
    EXPECT_EQ(Ini::ler(arquivo(), u"POSICAO"_s, u"posicao11"_s, u"-"_s), u"-"_s);
    EXPECT_EQ(Ini::ler(arquivo(), u"TAMANHO"_s, u"origem"_s, {}), u"1239"_s);  // column 9, "Restante"

    QFile f(arquivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    // Reads the raw bytes, since going through Ini would hide the order of the keys and the line
    // endings.
    EXPECT_TRUE(texto.startsWith(u"[TAMANHO]\r\nid=0\r\ndata="_s)) << texto.toStdString();
    EXPECT_LT(texto.indexOf(u"[TAMANHO]"_s), texto.indexOf(u"[POSICAO]"_s));
}

struct CasoOrdem
{
    // Becomes part of the test's name, so only letters, digits and underscores are allowed.
    const char *nome;
    std::vector<int> posicoes;  // posicao1.. as the user left them (1-based)
};

class OrdemDasColunas : public ::testing::TestWithParam<std::tuple<Lado, CasoOrdem>>
{
protected:
    Ambiente amb;
};

TEST_P(OrdemDasColunas, VoltaExatamenteComoFoiSalva)
{
    const auto &[lado, caso] = GetParam();
    const QString arquivo = amb.arquivo(QString(perfilPrincipal(lado).arquivoIni));

    // Write the positions and widths a user may leave behind, then read them into a new list.
    for (size_t i = 0; i < caso.posicoes.size(); ++i)
        Ini::gravar(arquivo, u"POSICAO"_s, u"posicao"_s + QString::number(i + 1), QString::number(caso.posicoes[i]));
    auto origem = novaLista(lado);
    LayoutColunas::carregar(*origem, arquivo, lado);
    for (size_t i = 0; i < caso.posicoes.size(); ++i)
        ASSERT_EQ(origem->posicaoColuna(int(i)), caso.posicoes[i] - 1) << "coluna " << i + 1;
    const int larguras[] = {0, 1000, 3000, 1500, 2222, 1333, 999, 1777, 2500, 4321};
    for (int c = 0; c < 10; ++c)
        origem->definirLarguraColunaTwips(c, larguras[c]);

    LayoutColunas::salvar(*origem, arquivo, lado);
    auto copia = novaLista(lado);
    LayoutColunas::carregar(*copia, arquivo, lado);
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(copia->posicaoColuna(c), origem->posicaoColuna(c)) << "coluna " << c + 1;
    // Compared in pixels with one to spare, so rounding between twips and pixels does not count as
    // a difference.
    for (int c = 0; c < 10; ++c)
        EXPECT_NEAR(ListaView::twipsParaPixels(copia->larguraColunaTwips(c)),
                    ListaView::twipsParaPixels(larguras[c]), 1)
            << "coluna " << c + 1;
}

// Two sides times four orders give eight tests, with names such as Pagar_Invertida. The last order
// puts two columns in places 11 and 12, so the two columns without a saved position have to move
// forward.
INSTANTIATE_TEST_SUITE_P(
    Ordens, OrdemDasColunas,
    ::testing::Combine(::testing::Values(Lado::Pagar, Lado::Receber),
                       ::testing::Values(CasoOrdem{"QuatroTresUmDois", {4, 3, 1, 2, 5, 6, 7, 8, 9, 10}},
                                         CasoOrdem{"Invertida", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
                                         CasoOrdem{"Embaralhada", {3, 7, 1, 10, 2, 9, 4, 6, 5, 8}},
                                         CasoOrdem{"ComAsDuasUltimas", {12, 1, 2, 3, 4, 5, 6, 7, 8, 11}})),
    [](const auto &i) {
        return std::string(std::get<0>(i.param) == Lado::Pagar ? "Pagar_" : "Receber_") + std::get<1>(i.param).nome;
    });

TEST_P(LayoutPorLado, ValorInvalidoDeixaSoAquelaColuna)
{
    Ini::gravar(arquivo(), u"TAMANHO"_s, u"id"_s, u"abc"_s);
    Ini::gravar(arquivo(), u"TAMANHO"_s, u"data"_s, u"2000"_s);
    Ini::gravar(arquivo(), u"TAMANHO"_s, u"descricao"_s, u""_s);
    // Three kinds of bad position: beyond the twelve columns, not a number, and below 1. None may
    // move a column.
    Ini::gravar(arquivo(), u"POSICAO"_s, u"posicao1"_s, u"99"_s);
    Ini::gravar(arquivo(), u"POSICAO"_s, u"posicao2"_s, u"x"_s);
    Ini::gravar(arquivo(), u"POSICAO"_s, u"posicao3"_s, u"0"_s);
    auto l = novaLista(GetParam());
    // Set before loading to show that an unreadable width leaves the current 600 alone, while the
    // valid entry for column 1 is still applied.
    l->definirLarguraColunaTwips(0, 600);
    LayoutColunas::carregar(*l, arquivo(), GetParam());
    EXPECT_EQ(l->larguraColunaTwips(0), 600);
    EXPECT_EQ(l->larguraColunaTwips(1), 2000);
    EXPECT_EQ(l->larguraColunaTwips(2), 4190);
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(l->posicaoColuna(c), c);
}

// Runs all three LayoutPorLado tests once per side, including the one defined just above.
INSTANTIATE_TEST_SUITE_P(Lados, LayoutPorLado, ::testing::Values(Lado::Pagar, Lado::Receber),
                         [](const auto &i) { return i.param == Lado::Pagar ? "Pagar" : "Receber"; });

} // namespace
