#include <gtest/gtest.h>

#include <QHeaderView>
#include <QIcon>
#include <QPixmap>

#include "foundation/modordenarlst.h"
#include "platform/listaview.h"
#include "support/ambiente.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

// A list shaped as the main window's entry lists: text, dates, a number and an amount column
// that carries the date tag, as the loaders have always tagged it.
class OrdenarListaTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lista.definirColunas({{u"Descrição"_s, 1440, Qt::AlignLeft, {}},
                              {u"Vencimento"_s, 1440, Qt::AlignLeft, u"2"_s},
                              {u"Número"_s, 1440, Qt::AlignRight, u"1"_s},
                              {u"Valor"_s, 1440, Qt::AlignRight, u"2"_s}});
        lista.preencher({
            LinhaLista{{u"banana"_s, u"31/01/2024"_s, u"9"_s, u"R$ 1.234,56"_s}, u"1"_s, {}},
            LinhaLista{{u"Árvore"_s, u"05/02/2024"_s, u"100"_s, u"R$ 99,90"_s}, u"2"_s, {}},
            LinhaLista{{u"abacaxi"_s, u"10/12/2023"_s, u"10"_s, u"R$ 200,00"_s}, u"3"_s, {}},
        });
    }
    QStringList coluna(int c) const
    {
        QStringList r;
        for (int i = 0; i < lista.numLinhas(); ++i)
            r << lista.texto(i, c);
        return r;
    }
    void clicar(int c) { OrdenarLista(true, 12, 13, lista, c); }

    ListaView lista;
};

TEST_F(OrdenarListaTeste, MesmoCabecalhoDuasVezesAlterna)
{
    // The list starts ascending, so the first click sorts descending, the second ascending.
    clicar(1);
    EXPECT_EQ(lista.direcao(), Qt::DescendingOrder);
    EXPECT_EQ(coluna(1), (QStringList{u"05/02/2024"_s, u"31/01/2024"_s, u"10/12/2023"_s}));
    EXPECT_EQ(lista.colunaMarcada(), 1);
    EXPECT_EQ(lista.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    clicar(1);
    EXPECT_EQ(lista.direcao(), Qt::AscendingOrder);
    EXPECT_EQ(coluna(1), (QStringList{u"10/12/2023"_s, u"31/01/2024"_s, u"05/02/2024"_s}));
    EXPECT_EQ(lista.header()->sortIndicatorOrder(), Qt::AscendingOrder);
}

TEST_F(OrdenarListaTeste, OutroCabecalhoContinuaADirecaoDaLista)
{
    clicar(1);  // descending
    clicar(2);  // the direction belongs to the list: ascending now
    EXPECT_EQ(coluna(2), (QStringList{u"9"_s, u"10"_s, u"100"_s}));
    EXPECT_EQ(lista.colunaMarcada(), 2);
    clicar(0);  // descending, pt_BR text order
    EXPECT_EQ(coluna(0), (QStringList{u"banana"_s, u"Árvore"_s, u"abacaxi"_s}));
}

TEST_F(OrdenarListaTeste, NumerosComoNumeroEComoTexto)
{
    clicar(2);
    clicar(2);
    EXPECT_EQ(coluna(2), (QStringList{u"9"_s, u"10"_s, u"100"_s}));
    lista.definirTagColuna(2, QString());
    clicar(2);
    clicar(2);
    EXPECT_EQ(coluna(2), (QStringList{u"10"_s, u"100"_s, u"9"_s}));
}

TEST_F(OrdenarListaTeste, ColunaDeValoresComTagDeDataOrdenaPeloValor)
{
    clicar(3);
    EXPECT_EQ(coluna(3), (QStringList{u"R$ 1.234,56"_s, u"R$ 200,00"_s, u"R$ 99,90"_s}));
    clicar(3);
    EXPECT_EQ(coluna(3), (QStringList{u"R$ 99,90"_s, u"R$ 200,00"_s, u"R$ 1.234,56"_s}));
    EXPECT_EQ(lista.numLinhas(), 3);
}

TEST_F(OrdenarListaTeste, TextoFicaOrdenadoNasRecargasDataNao)
{
    clicar(0);  // descending text: the list keeps itself in order
    EXPECT_TRUE(lista.ordenadaPorSiMesma());
    lista.preencher({LinhaLista{{u"a"_s, u"01/01/2024"_s}, {}, {}}, LinhaLista{{u"c"_s, u"03/01/2024"_s}, {}, {}},
                     LinhaLista{{u"b"_s, u"02/01/2024"_s}, {}, {}}});
    EXPECT_EQ(coluna(0), (QStringList{u"c"_s, u"b"_s, u"a"_s}));
    clicar(1);  // a date sort reorders once and switches the list's own order off
    EXPECT_FALSE(lista.ordenadaPorSiMesma());
    lista.preencher({LinhaLista{{u"a"_s}, {}, {}}, LinhaLista{{u"c"_s}, {}, {}}, LinhaLista{{u"b"_s}, {}, {}}});
    EXPECT_EQ(coluna(0), (QStringList{u"a"_s, u"c"_s, u"b"_s}));
}

TEST(OrdenarLista, ColunaInexistenteNaoFazNada)
{
    ListaView l;
    l.adicionarColuna(u"A"_s);
    OrdenarLista(true, 12, 13, l, 5);
    EXPECT_EQ(l.direcao(), Qt::AscendingOrder);
    EXPECT_EQ(l.colunaMarcada(), -1);
}

TEST(OrdenarLista, NumerosEm64BitsEDatasComODiaPrimeiro)
{
    // The comparisons the header click sorts with: whole numbers beyond 32 bits, dates day
    // first, an empty cell as 0 and as the earliest date; equal cells keep their order.
    ListaView l;
    l.definirColunas({{u"Número"_s, 1440, Qt::AlignRight, u"1"_s}, {u"Data"_s, 1440, Qt::AlignLeft, u"2"_s},
                      {u"Chave"_s, 1440, Qt::AlignLeft, {}}});
    l.preencher({LinhaLista{{u"5000000000"_s, u"05/03/2024"_s, u"a"_s}, u"a"_s, {}},
                 LinhaLista{{u""_s, u"04/05/2023"_s, u"b"_s}, u"b"_s, {}},
                 LinhaLista{{u"2147483647"_s, u""_s, u"c"_s}, u"c"_s, {}},
                 LinhaLista{{u"-3"_s, u"05/03/2024"_s, u"d"_s}, u"d"_s, {}}});
    const auto chaves = [&] {
        QString r;
        for (int i = 0; i < l.numLinhas(); ++i)
            r += l.texto(i, 2);
        return r;
    };
    OrdenarLista(true, 12, 13, l, 0);  // descending
    EXPECT_EQ(chaves(), u"acbd"_s);
    OrdenarLista(true, 12, 13, l, 0);  // ascending
    EXPECT_EQ(chaves(), u"dbca"_s);
    OrdenarLista(true, 12, 13, l, 1);  // descending: 05/03/2024 (twice, in their order), then 2023, then none
    EXPECT_EQ(chaves(), u"dabc"_s);
    OrdenarLista(true, 12, 13, l, 1);  // ascending
    EXPECT_EQ(chaves(), u"cbda"_s);
}

TEST(OrdenarLista, ImagensDosCabecalhos)
{
    // Marking on: every header but the first shows the image of its place; the clicked one the
    // image of the list's new direction. Marking off: only the clicked one shows an image.
    ListaView l;
    for (int c = 0; c < 5; ++c)
        l.adicionarColuna(u"C%1"_s.arg(c));
    OrdenarLista(true, 12, 13, l, 2);
    EXPECT_EQ(l.direcao(), Qt::DescendingOrder);
    const int marcado[] = {0, 1, 13, 3, 4};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(l.imagemCabecalho(c), marcado[c]) << c;
    OrdenarLista(true, 12, 13, l, 2);
    EXPECT_EQ(l.imagemCabecalho(2), 12);
    OrdenarLista(true, 12, 13, l, 4);
    EXPECT_EQ(l.imagemCabecalho(2), 2);
    EXPECT_EQ(l.imagemCabecalho(4), 13);

    OrdenarLista(false, 12, 13, l, 1);
    const int desmarcado[] = {0, 12, 0, 0, 0};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(l.imagemCabecalho(c), desmarcado[c]) << c;

    // The header shows the picture of its number from the list's images; none beyond them.
    QPixmap p(16, 16);
    p.fill(Qt::red);
    QList<QIcon> imagens;
    for (int i = 0; i < 13; ++i)
        imagens << QIcon(p);
    l.definirImagensCabecalho(imagens);
    EXPECT_FALSE(l.model()->headerData(1, Qt::Horizontal, Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_FALSE(l.model()->headerData(0, Qt::Horizontal, Qt::DecorationRole).isValid());
    l.definirImagensCabecalho(imagens.mid(0, 5));
    EXPECT_FALSE(l.model()->headerData(1, Qt::Horizontal, Qt::DecorationRole).isValid());
}

TEST(TextoItemLista, CelulaPelaChaveEPosicao)
{
    ListaView l;
    l.adicionarColuna(u"A"_s);
    l.adicionarColuna(u"B"_s);
    l.preencher({LinhaLista{{u"x"_s, u"um texto com mais de trinta e um caracteres"_s}, u"7"_s, {}}});
    EXPECT_EQ(TextoItemLista(l, u"7"_s, 1), u"x"_s);
    EXPECT_EQ(TextoItemLista(l, u"7"_s, 2), u"um texto com mais de trinta e um caracteres"_s);
    EXPECT_EQ(TextoItemLista(l, u"7"_s, 3), QString());
    EXPECT_EQ(TextoItemLista(l, u"8"_s, 1), QString());
}

} // namespace
