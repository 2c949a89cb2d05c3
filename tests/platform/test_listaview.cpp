/*
 * Checks ListaView, a Qt list widget, and LinhasBytes, a row source that keeps fields as bytes,
 * through what a caller can read back: cell texts, keys, selection, signals and painted pixels.
 * linhasDe builds rows and coluna reads one column back in the order shown, so most order checks
 * compare plain string lists. A list is filled with a vector of rows or with a source handed over
 * by unique_ptr, and a counter in the source or its row-making callback shows when whole rows were
 * made. Tests that click or grab pixels first show the list and wait for its window to be exposed.
 * Each test builds its own list or source, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "platform/linhasbytes.h"
#include "platform/listaview.h"
#include "support/ambiente.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

// Goes through texto(), so the result follows the order the list shows now, not the order in which
// the rows were given.
QStringList coluna(const ListaView &l, int c)
{
    QStringList r;
    for (int i = 0; i < l.numLinhas(); ++i)
        r << l.texto(i, c);
    return r;
}

// Each row gets its value, its original position as a second cell, and a key made of "k" and that
// position: {"x", "y"} gives (x, 0) with key k0 and (y, 1) with key k1. After a sort, the second
// cell and the key still tell where a row came from.
std::vector<LinhaLista> linhasDe(const QStringList &valores)
{
    std::vector<LinhaLista> r;
    int n = 0;
    // The n++ in the key has to stay after the plain n in the cell: a braced list is evaluated
    // left to right, so both see the same number and the next row gets the following one.
    for (const QString &v : valores)
        r.push_back(LinhaLista{{v, QString::number(n)}, QStringLiteral("k") + QString::number(n++), {}});
    return r;
}

// Widths are given in twips at 15 to the pixel, so 1200 makes a section of 80 pixels. A tag is
// free text that tipoOrdemDaTag turns into a sort type: "1" numbers, "2" dates, "3" money, and an
// unknown one such as "x" falls back to text.
TEST(ListaView, ColunasGuardamTituloLarguraAlinhamentoETag)
{
    ListaView l;
    EXPECT_EQ(l.adicionarColuna(QStringLiteral("Data"), 1200, Qt::AlignLeft, QStringLiteral("2")), 0);
    EXPECT_EQ(l.adicionarColuna(QStringLiteral("Valor"), 1500, Qt::AlignRight, QStringLiteral("3")), 1);
    // A width of 0 adds the column hidden. It still takes index 2 and counts in numColunas().
    EXPECT_EQ(l.adicionarColuna(QStringLiteral("Código"), 0), 2);

    EXPECT_EQ(l.numColunas(), 3);
    EXPECT_EQ(l.tituloColuna(1), QStringLiteral("Valor"));
    EXPECT_EQ(l.larguraColunaTwips(0), 1200);
    EXPECT_EQ(l.header()->sectionSize(0), 80);
    EXPECT_EQ(l.alinhamentoColuna(1), Qt::AlignRight);
    EXPECT_EQ(tipoOrdemDaTag(l.tagColuna(0)), TipoOrdem::Data);
    EXPECT_EQ(tipoOrdemDaTag(l.tagColuna(1)), TipoOrdem::Dinheiro);
    EXPECT_EQ(tipoOrdemDaTag(QStringLiteral("1")), TipoOrdem::Numero);
    EXPECT_EQ(tipoOrdemDaTag(QStringLiteral("x")), TipoOrdem::Texto);
    EXPECT_TRUE(l.colunaOculta(2));
    EXPECT_EQ(l.larguraColunaTwips(2), 0);
    EXPECT_EQ(l.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Valor"));

    // The user's resizing counts; setting a width shows a hidden column again.
    l.header()->resizeSection(0, 100);
    EXPECT_EQ(l.larguraColunaTwips(0), 1500);
    l.definirLarguraColunaTwips(2, 900);
    EXPECT_FALSE(l.colunaOculta(2));
    EXPECT_EQ(l.coluna(2).larguraTwips, 900);

    // Moving a column changes only where it is shown. Column 2 goes to the first place and pushes
    // column 0 to the second, while both keep the index they are addressed by.
    l.definirPosicaoColuna(2, 0);
    EXPECT_EQ(l.posicaoColuna(2), 0);
    EXPECT_EQ(l.posicaoColuna(0), 1);

    l.preencher(linhasDe({QStringLiteral("a")}));
    // Rows go together with the columns, which is why one was put in just before: numLinhas() has
    // to fall from 1 to 0.
    l.limparColunas();
    EXPECT_EQ(l.numColunas(), 0);
    EXPECT_EQ(l.numLinhas(), 0);
}

// A fill has to reach the view as one model reset; 5,000 separate insertions would make it update
// its layout over and over. Both signals are watched, since a reset followed by insertions would
// also show the right rows.
TEST(ListaView, PreencherEUmaSoRecarga)
{
    ListaView l;
    l.adicionarColuna(QStringLiteral("A"));
    l.adicionarColuna(QStringLiteral("B"));
    QSignalSpy recargas(l.model(), &QAbstractItemModel::modelReset);
    QSignalSpy insercoes(l.model(), &QAbstractItemModel::rowsInserted);
    std::vector<LinhaLista> linhas;
    for (int i = 0; i < 5000; ++i)
        linhas.push_back(LinhaLista{{QString::number(i)}, QString::number(i), {}});
    l.preencher(std::move(linhas));
    EXPECT_EQ(recargas.count(), 1);
    EXPECT_EQ(insercoes.count(), 0);
    EXPECT_EQ(l.numLinhas(), 5000);
    // A row shorter than the columns gives empty cells.
    EXPECT_EQ(l.texto(10, 1), QString());
    // A row index past the end gives empty text instead of failing, so a caller may ask with a
    // stale index.
    EXPECT_EQ(l.texto(99999, 0), QString());
    EXPECT_EQ(l.linhaPorChave(QStringLiteral("4321")), 4321);
    EXPECT_EQ(l.linhaPorChave(QStringLiteral("nada")), -1);
}

// Selection can be read by place or by key. With nothing selected the place is -1 and the key is
// empty, both before the first fill and after selecionarLinha(-1).
TEST(ListaView, SelecaoPorIndiceEChave)
{
    ListaView l;
    l.adicionarColuna(QStringLiteral("A"));
    EXPECT_EQ(l.linhaSelecionada(), -1);
    EXPECT_EQ(l.chaveSelecionada(), QString());
    l.preencher(linhasDe({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}));
    // Row 2 is "z" with key k2. Sorted in descending order it moves to place 0, so the place has
    // to change while the key stays.
    l.selecionarLinha(2);
    EXPECT_EQ(l.linhaSelecionada(), 2);
    EXPECT_EQ(l.chaveSelecionada(), QStringLiteral("k2"));
    // A sort keeps the same row selected.
    l.ordenar(0, Qt::DescendingOrder, TipoOrdem::Texto);
    EXPECT_EQ(l.linhaSelecionada(), 0);
    EXPECT_EQ(l.chaveSelecionada(), QStringLiteral("k2"));
    l.selecionarLinha(-1);
    EXPECT_EQ(l.linhaSelecionada(), -1);
}

TEST(ListaView, SinaisDoMouse)
{
    ListaView l;
    l.resize(400, 300);
    l.adicionarColuna(QStringLiteral("A"), 3000);
    l.preencher(linhasDe({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}));
    l.show();
    // Clicks are aimed with visualRect(), which needs a laid-out window. ASSERT ends the test here
    // when the window does not appear, as every later check would fail for that reason alone.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&l));

    QSignalSpy direito(&l, &ListaView::botaoDireitoSolto);
    QSignalSpy duplo(&l, &ListaView::duploClique);
    QSignalSpy cabecalho(&l, &ListaView::cabecalhoClicado);

    // The mouse events go to the viewport because visualRect() answers in its coordinates, not in
    // those of the list widget.
    const QPoint segunda = l.visualRect(l.model()->index(1, 0)).center();
    QTest::mouseClick(l.viewport(), Qt::RightButton, {}, segunda);
    ASSERT_EQ(direito.count(), 1);
    EXPECT_EQ(direito[0][0].toInt(), 1);
    EXPECT_EQ(l.linhaSelecionada(), 1);  // the row under the pointer is selected first

    // Below the last row: no row, the selection stays.
    QTest::mouseClick(l.viewport(), Qt::RightButton, {}, QPoint(10, 250));
    ASSERT_EQ(direito.count(), 2);
    EXPECT_EQ(direito[1][0].toInt(), -1);
    EXPECT_EQ(l.linhaSelecionada(), 1);

    QTest::mouseDClick(l.viewport(), Qt::LeftButton, {}, l.visualRect(l.model()->index(2, 0)).center());
    ASSERT_EQ(duplo.count(), 1);
    EXPECT_EQ(duplo[0][0].toInt(), 2);

    // The header has a viewport of its own to click on. The column is 3000 twips wide, or 200
    // pixels, so x = 20 lies well inside section 0 and away from the edge where a press would
    // start a resize.
    QTest::mouseClick(l.header()->viewport(), Qt::LeftButton, {}, QPoint(20, l.header()->height() / 2));
    ASSERT_EQ(cabecalho.count(), 1);
    EXPECT_EQ(cabecalho[0][0].toInt(), 0);
}

// One sorting case: the cells in the order given, the type they are compared under, and the order
// expected back.
struct CasoOrdem
{
    const char *nome;
    TipoOrdem tipo;
    QStringList valores;
    QStringList esperado;  // ascending
};

class OrdemTipada : public ::testing::TestWithParam<CasoOrdem> {};

// The second sort starts from rows already in ascending order, not from the order given, so it
// also shows that a list can be sorted again. Whole columns are compared, so a lost or doubled row
// fails too.
TEST_P(OrdemTipada, OrdenaNosDoisSentidosSemPerderLinhas)
{
    const CasoOrdem &c = GetParam();
    ListaView l;
    l.adicionarColuna(QStringLiteral("V"));
    l.adicionarColuna(QStringLiteral("N"));
    l.preencher(linhasDe(c.valores));
    l.ordenar(0, Qt::AscendingOrder, c.tipo);
    EXPECT_EQ(coluna(l, 0), c.esperado);
    l.ordenar(0, Qt::DescendingOrder, c.tipo);
    // The reversal takes in the cells that cannot be read: Ilegiveis has to come back as zz, aa,
    // 02/01/2024, 01/01/2024, with the unreadable ones now in front.
    QStringList invertido(c.esperado.rbegin(), c.esperado.rend());
    EXPECT_EQ(coluna(l, 0), invertido);
}

// Several cases hold values that plain text order would place differently: as text 100 comes
// before 9, and 05/02/2024 before 31/01/2024. Numeros64Bits goes past 2147483647, the largest
// 32-bit value, so numbers may not be narrowed to int. An empty date sorts before the readable
// ones, unlike other unreadable text. Each nome becomes part of a test name, so GoogleTest needs
// it unique and made of ASCII letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Casos, OrdemTipada,
    ::testing::Values(
        CasoOrdem{"Numeros", TipoOrdem::Numero, {u"100"_s, u"9"_s, u"10"_s}, {u"9"_s, u"10"_s, u"100"_s}},
        CasoOrdem{"NumerosComoTexto", TipoOrdem::Texto, {u"100"_s, u"9"_s, u"10"_s}, {u"10"_s, u"100"_s, u"9"_s}},
        CasoOrdem{"Numeros64Bits", TipoOrdem::Numero, {u"5000000000"_s, u"-3000000000"_s, u"2147483647"_s},
                  {u"-3000000000"_s, u"2147483647"_s, u"5000000000"_s}},
        CasoOrdem{"Datas", TipoOrdem::Data, {u"31/01/2024"_s, u"05/02/2024"_s, u"10/12/2023"_s, u""_s},
                  {u""_s, u"10/12/2023"_s, u"31/01/2024"_s, u"05/02/2024"_s}},
        CasoOrdem{"Dinheiro", TipoOrdem::Dinheiro, {u"R$ 1.234,56"_s, u"R$ 99,90"_s, u"R$ -5,00"_s, u"R$ 200,00"_s},
                  {u"R$ -5,00"_s, u"R$ 99,90"_s, u"R$ 200,00"_s, u"R$ 1.234,56"_s}},
        // Amounts in a column tagged as dates sort by amount.
        CasoOrdem{"DinheiroEmColunaDeData", TipoOrdem::Data, {u"R$ 1.234,56"_s, u"R$ 99,90"_s, u"R$ 200,00"_s},
                  {u"R$ 99,90"_s, u"R$ 200,00"_s, u"R$ 1.234,56"_s}},
        // Cells that read as nothing go after the others, in text order; no row is lost.
        CasoOrdem{"Ilegiveis", TipoOrdem::Data, {u"zz"_s, u"02/01/2024"_s, u"aa"_s, u"01/01/2024"_s},
                  {u"01/01/2024"_s, u"02/01/2024"_s, u"aa"_s, u"zz"_s}},
        CasoOrdem{"TextoPtBr", TipoOrdem::Texto, {u"banana"_s, u"Árvore"_s, u"abacaxi"_s, u"Ônibus"_s, u"ovo"_s},
                  {u"abacaxi"_s, u"Árvore"_s, u"banana"_s, u"Ônibus"_s, u"ovo"_s}}),
    [](const ::testing::TestParamInfo<CasoOrdem> &i) { return std::string(i.param.nome); });

// The sort has to be stable. The three rows holding 1 stood at 0, 1 and 3 and must keep that
// sequence behind the 0 from place 2, so the position column reads 2, 0, 1, 3.
TEST(ListaView, OrdemIgualMantemASequencia)
{
    ListaView l;
    l.adicionarColuna(QStringLiteral("V"));
    l.adicionarColuna(QStringLiteral("N"));
    l.preencher(linhasDe({u"1"_s, u"1"_s, u"0"_s, u"1"_s}));
    l.ordenar(0, Qt::AscendingOrder, TipoOrdem::Numero);
    EXPECT_EQ(coluna(l, 1), (QStringList{u"2"_s, u"0"_s, u"1"_s, u"3"_s}));
}

TEST(ListaView, ManterOrdenadaValeParaPreenchimentosSeguintes)
{
    ListaView l;
    l.adicionarColuna(QStringLiteral("V"));
    l.preencher(linhasDe({u"c"_s, u"a"_s, u"b"_s}));
    // Sorts the rows already there and also stays in force: the next fill and the next added row
    // are put in order without another call.
    l.manterOrdenada(0, Qt::DescendingOrder);
    EXPECT_EQ(coluna(l, 0), (QStringList{u"c"_s, u"b"_s, u"a"_s}));
    l.preencher(linhasDe({u"x"_s, u"z"_s, u"y"_s}));
    EXPECT_EQ(coluna(l, 0), (QStringList{u"z"_s, u"y"_s, u"x"_s}));
    l.adicionarLinha(QStringList{u"yy"_s});
    EXPECT_EQ(coluna(l, 0), (QStringList{u"z"_s, u"yy"_s, u"y"_s, u"x"_s}));
    // Column -1 ends the standing order, and added rows then go to the end. "zzz" is the one
    // checked because in descending order it would come first, while "a" would be last either way.
    l.manterOrdenada(-1, Qt::AscendingOrder);
    l.adicionarLinha(QStringList{u"a"_s});
    l.adicionarLinha(QStringList{u"zzz"_s});
    EXPECT_EQ(coluna(l, 0).last(), u"zzz"_s);
}

/// Rows kept by a source of their own; it counts the rows it was asked to make whole.
class FonteContada final : public FonteLinhas
{
public:
    // The counter is borrowed from the test, since the list takes the source over and leaves the
    // test no handle on it.
    explicit FonteContada(std::vector<LinhaLista> linhas, int *feitas) : m_linhas(std::move(linhas)), m_feitas(feitas) {}
    int tamanho() const override { return int(m_linhas.size()); }
    // Reads one cell without touching the counter. The row index is used unchecked, so callers
    // must keep it between 0 and tamanho() - 1; the list is expected to stop the index 3 of a
    // three-row source before it gets here.
    QString texto(int linha, int coluna) const override { return m_linhas[size_t(linha)].texto(coluna); }
    QString chave(int linha) const override { return m_linhas[size_t(linha)].chave; }
    // Counting works in a const method because only the pointer is const here, not the int it
    // points to.
    LinhaLista linha(int linha) const override
    {
        ++*m_feitas;
        return m_linhas[size_t(linha)];
    }

private:
    std::vector<LinhaLista> m_linhas;
    int *m_feitas;
};

// The first half reads cells, roles, keys and the selection, and expects the counter to stay at 0.
// The second half changes the list, where whole rows may be made.
TEST(ListaView, LinhasDeUmaFonteLeemComoLinhasComuns)
{
    ListaView l;
    l.adicionarColuna(QStringLiteral("V"));
    l.adicionarColuna(QStringLiteral("N"));
    int feitas = 0;
    QSignalSpy recargas(l.model(), &QAbstractItemModel::modelReset);
    l.preencher(std::make_unique<FonteContada>(linhasDe({u"c"_s, u"a"_s, u"b"_s}), &feitas));
    EXPECT_EQ(recargas.count(), 1);
    EXPECT_EQ(l.numLinhas(), 3);
    EXPECT_EQ(coluna(l, 0), (QStringList{u"c"_s, u"a"_s, u"b"_s}));
    EXPECT_EQ(l.texto(1, 1), u"1"_s);
    EXPECT_EQ(l.texto(1, 5), QString());
    EXPECT_EQ(l.texto(3, 0), QString());
    EXPECT_EQ(l.model()->data(l.model()->index(2, 0), Qt::DisplayRole).toString(), u"b"_s);
    EXPECT_EQ(l.model()->data(l.model()->index(2, 0), ModeloLista::ChaveRole).toString(), u"k2"_s);
    // linhasDe gives its rows no colour, so the role has to be an invalid variant, which leaves
    // the view to paint with its palette.
    EXPECT_FALSE(l.model()->data(l.model()->index(2, 0), Qt::ForegroundRole).isValid());
    EXPECT_EQ(l.linhaPorChave(u"k1"_s), 1);
    EXPECT_EQ(l.linhaPorChave(u"k9"_s), -1);
    l.selecionarLinha(0);
    EXPECT_EQ(l.chaveSelecionada(), u"k0"_s);
    EXPECT_EQ(feitas, 0);  // nothing above made a whole row

    // A sort, a removal and an added row work on the same rows.
    l.ordenar(0, Qt::AscendingOrder, TipoOrdem::Texto);
    // Three rows, each made exactly once for the sort; making them again at every comparison would
    // give a higher count.
    EXPECT_EQ(feitas, 3);
    EXPECT_EQ(coluna(l, 0), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(l.chaveSelecionada(), u"k0"_s);  // the selection follows its row
    l.removerLinha(0);
    l.adicionarLinha(QStringList{u"d"_s}, u"k3"_s);
    EXPECT_EQ(coluna(l, 0), (QStringList{u"b"_s, u"c"_s, u"d"_s}));
    ASSERT_EQ(l.linhas().size(), 3u);
    EXPECT_EQ(l.linha(2).chave, u"k3"_s);

    // Rows read whole (an export) are the source's own; a list kept in order orders a source too.
    feitas = 0;
    l.preencher(std::make_unique<FonteContada>(linhasDe({u"x"_s, u"y"_s}), &feitas));
    // Asked for whole, a row brings all its cells, including the position that linhasDe put in the
    // second.
    EXPECT_EQ(l.linha(1).textos, (QStringList{u"y"_s, u"1"_s}));
    l.manterOrdenada(0, Qt::DescendingOrder);
    l.preencher(std::make_unique<FonteContada>(linhasDe({u"x"_s, u"z"_s, u"y"_s}), &feitas));
    EXPECT_EQ(coluna(l, 0), (QStringList{u"z"_s, u"y"_s, u"x"_s}));
    l.limpar();
    EXPECT_EQ(l.numLinhas(), 0);
}

// Columns fit their widest cell wherever it lies, in a short list or a long one (plain rows or a
// compact source), and never narrower than the caption.
TEST(ListaView, AjustarColunasAlcancaOTextoMaisLargoEmQualquerLinha)
{
    // The two lengths are each tried with plain rows and with a source, so a shortcut taken only
    // for long lists or only for sources is covered.
    for (const int n : {50, 5000}) {
        for (const bool fonte : {false, true}) {
            ListaView l;
            l.adicionarColuna(QStringLiteral("Descrição"));
            l.adicionarColuna(QStringLiteral("Um título de coluna bem comprido"));
            l.resize(400, 200);
            l.show();
            QStringList valores;
            for (int i = 0; i < n; ++i)
                valores << QStringLiteral("Aluguel %1").arg(i % 10);
            const QString largo = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW Ltda");
            // Third from the end, at row 47 or 4997, so measuring only the first rows or the
            // visible ones would miss it.
            valores[n - 3] = largo;
            int feitas = 0;
            if (fonte)
                l.preencher(std::make_unique<FonteContada>(linhasDe(valores), &feitas));
            else
                l.preencher(linhasDe(valores));
            l.ajustarColunas();
            const QFontMetrics fm(l.font());
            EXPECT_GE(l.columnWidth(0), fm.horizontalAdvance(largo)) << n << fonte;
            // The upper bound keeps the fit tight: the text plus less than 40 pixels of margin
            // passes, a column merely made very wide does not.
            EXPECT_LT(l.columnWidth(0), fm.horizontalAdvance(largo) + 40) << n << fonte;
            // The cells of this column are row numbers of at most four digits, so the caption is
            // what has to decide the width.
            EXPECT_GE(l.columnWidth(1), l.header()->sectionSizeHint(1)) << n << fonte;
            EXPECT_EQ(l.larguraColunaTwips(0), ListaView::pixelsParaTwips(l.columnWidth(0)));
            EXPECT_EQ(feitas, 0) << "measuring made no whole row";
        }
    }
}

// Rows kept as their fields' bytes read as the rows made from them: NULL apart from empty, in the
// order given, whole for an export, their key and cells from the same row.
TEST(LinhasBytes, CelulasSaoAsDaLinhaFeitaNaOrdemDada)
{
    int feitas = 0;
    const auto fazer = [&feitas](const QByteArrayView *c) {
        ++feitas;
        const auto texto = [](QByteArrayView b) { return b.isNull() ? u"<nulo>"_s : QString::fromUtf8(b); };
        return LinhaLista{{texto(c[0]), texto(c[1]) + u"!"_s}, u"k"_s + texto(c[0]), {}};
    };
    auto fonte = std::make_unique<LinhasBytes>(2, fazer);
    const QByteArray acentuado = u"Conceição"_s.toUtf8();
    // A default view has no data pointer and is null, while a view on "" with length 0 is empty
    // but not null. The source has to keep the two apart, as NULL and empty text differ in a
    // database.
    const QByteArrayView linhas[][2] = {{"a", QByteArrayView()}, {"b", QByteArrayView("", 0)}, {"c", acentuado}};
    for (const auto &l : linhas)
        fonte->acrescentar(l);
    EXPECT_EQ(fonte->lidas(), 3);
    QByteArrayView campos[2];
    fonte->campos(0, campos);
    EXPECT_TRUE(campos[1].isNull());
    fonte->campos(1, campos);
    EXPECT_FALSE(campos[1].isNull());
    EXPECT_TRUE(campos[1].isEmpty());
    // The list names, for each place, the row that goes there: {2, 0, 1} shows c, a, b. The key
    // checked at place 1 is therefore ka, from the row appended first.
    fonte->ordenar({2, 0, 1});

    ListaView l;
    l.adicionarColuna(u"A"_s);
    l.adicionarColuna(u"B"_s);
    l.preencher(std::move(fonte));
    EXPECT_EQ(feitas, 0);
    EXPECT_EQ(coluna(l, 0), (QStringList{u"c"_s, u"a"_s, u"b"_s}));
    EXPECT_EQ(coluna(l, 1), (QStringList{u"Conceição!"_s, u"<nulo>!"_s, u"!"_s}));
    EXPECT_EQ(l.linha(1).chave, u"ka"_s);
    l.ajustarColunas();  // measured on the cells when no sizes are given
    EXPECT_GE(l.columnWidth(1), QFontMetrics(l.font()).horizontalAdvance(u"Conceição!"_s));
}

// Rows fill blocks of memory that are never moved: rows in many blocks, and a field larger than a
// block, read back whole.
TEST(LinhasBytes, LinhasEmMuitosBlocosECampoMaiorQueUmBloco)
{
    LinhasBytes fonte(2, [](const QByteArrayView *c) { return LinhaLista{{QString::fromLatin1(c[0])}, {}, {}}; });
    const QByteArray grande(3 << 20, 'g');
    std::vector<QByteArray> guardados;
    for (int i = 0; i < 30000; ++i) {
        guardados.push_back(QByteArray::number(i).repeated(8));
        const QByteArrayView campos[2] = {guardados.back(), i == 15000 ? QByteArrayView(grande) : QByteArrayView()};
        fonte.acrescentar(campos);
    }
    QByteArrayView campos[2];
    // The first and last rows, the one with the large field, and its two neighbours, where a wrong
    // offset around that field would show.
    for (int i : {0, 14999, 15000, 15001, 29999}) {
        fonte.campos(i, campos);
        EXPECT_EQ(campos[0], guardados[size_t(i)]) << i;
        EXPECT_EQ(campos[1].size(), i == 15000 ? grande.size() : 0) << i;
        EXPECT_EQ(campos[1].isNull(), i != 15000) << i;
    }
    fonte.campos(15000, campos);
    EXPECT_EQ(campos[1], grande);
    EXPECT_EQ(fonte.texto(29999, 0), QString::fromLatin1(guardados.back()));
}

// Rows read in parts and joined read as if appended one after another, and rows appended after
// a join follow them.
TEST(LinhasBytes, PartesJuntadasLeemNaOrdemEmQueForamLidas)
{
    const auto fazer = [](const QByteArrayView *c) { return LinhaLista{{QString::fromLatin1(c[0])}, {}, {}}; };
    std::vector<QByteArray> guardados;
    std::vector<bool> nulos;
    const auto acrescentar = [&](LinhasBytes &l, int n) {
        for (int i = 0; i < n; ++i) {
            guardados.push_back(QByteArray::number(qsizetype(guardados.size())).repeated(40));
            // The count starts again with each part. The last part begins at row 30007, so its
            // nulls fall on 30007, 30012 and so on, out of step with those of the first part.
            nulos.push_back(i % 5 == 0);
            const QByteArrayView campos[2] = {guardados.back(), nulos.back() ? QByteArrayView() : QByteArrayView("x")};
            l.acrescentar(campos);
        }
    };
    LinhasBytes todas(2, fazer);
    for (int n : {30000, 0, 7, 50000}) {  // parts of many blocks, an empty one, a small one
        LinhasBytes parte(2, fazer);
        acrescentar(parte, n);
        todas.juntar(std::move(parte));
        // A part that was joined is left with no rows, so its rows are not counted in two places.
        EXPECT_EQ(parte.lidas(), 0);
    }
    acrescentar(todas, 3);
    // 30000 + 0 + 7 + 50000 rows from the parts and 3 appended afterwards make 80,010.
    ASSERT_EQ(todas.lidas(), int(guardados.size()));
    QByteArrayView campos[2];
    for (int i = 0; i < todas.lidas(); ++i) {
        todas.campos(i, campos);
        ASSERT_EQ(campos[0], guardados[size_t(i)]) << i;
        ASSERT_EQ(campos[1].isNull(), nulos[size_t(i)]) << i;
    }
}

// A long list lets its old rows go off the window's thread; the rows that replace them, and texts
// the old rows shared with them, read on.
TEST(ListaView, LinhasLongasSubstituidasLeemAsNovas)
{
    ListaView l;
    l.adicionarColuna(u"V"_s);
    const QString comum = u"Texto que as duas listas dividem"_s;
    for (int vez = 0; vez < 3; ++vez) {
        std::vector<LinhaLista> linhas;
        // The numbers differ from one fill to the next: row 0 reads 0, then 10000, then 20000, so
        // an old row still showing would be noticed.
        for (int i = 0; i < 6000; ++i)
            linhas.push_back(LinhaLista{{i % 2 ? comum : QString::number(vez * 10000 + i)}, {}, {}});
        l.preencher(std::move(linhas));
        EXPECT_EQ(l.texto(0, 0), QString::number(vez * 10000));
        EXPECT_EQ(l.texto(5999, 0), comum);
    }
    l.limpar();
    EXPECT_EQ(l.numLinhas(), 0);
    EXPECT_EQ(comum, u"Texto que as duas listas dividem"_s);
}

// Only two rows exist, so the third and fourth bands can come only from painting the empty area,
// and they must go on alternating from the last row.
TEST(ListaView, ListrasContinuamAbaixoDaUltimaLinha)
{
    ListaView l;
    l.resize(300, 300);
    l.adicionarColuna(QStringLiteral("A"), 3000);
    l.preencher(linhasDe({u"x"_s, u"y"_s}));
    const QColor amarelo(255, 255, 192), azul(192, 224, 255);
    l.definirListras(amarelo, azul);
    l.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&l));
    const QImage img = l.viewport()->grab().toImage();
    const QRect r0 = l.visualRect(l.model()->index(0, 0));
    const int h = r0.height();
    ASSERT_GT(h, 0);
    // Samples are taken 5 pixels from the right edge, away from the cell text, and at half a row's
    // height, away from the borders between bands.
    const int x = l.viewport()->width() - 5;
    EXPECT_EQ(img.pixelColor(x, r0.top() + h / 2), amarelo);
    EXPECT_EQ(img.pixelColor(x, r0.top() + h + h / 2), azul);
    EXPECT_EQ(img.pixelColor(x, r0.top() + 2 * h + h / 2), amarelo);  // below the last row
    EXPECT_EQ(img.pixelColor(x, r0.top() + 3 * h + h / 2), azul);

    l.removerListras();
    const QImage semListras = l.viewport()->grab().toImage();
    EXPECT_NE(semListras.pixelColor(x, r0.top() + 3 * h + h / 2), azul);
}

// The list's own text colour lives in its palette, while a row's colour travels through the
// model's ForegroundRole and so applies to that row alone.
TEST(ListaView, CorDoTextoEFonte)
{
    ListaView l;
    l.definirCorTexto(Qt::red);
    EXPECT_EQ(l.palette().color(QPalette::Text), QColor(Qt::red));
    l.setFont(QFont(QStringLiteral("Arial"), 16));
    EXPECT_EQ(l.font().pointSize(), 16);
    l.adicionarColuna(QStringLiteral("A"));
    l.preencher({LinhaLista{{u"x"_s}, {}, QColor(Qt::blue)}});
    EXPECT_EQ(l.model()->data(l.model()->index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
}

} // namespace
