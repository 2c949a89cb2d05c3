/*
 * Exercises the text and HTML exports of a list through c_relatorios and checks the bytes that end
 * up in the output file. Each test fills a ListaView with montar, runs an export through exportar,
 * which opens, writes, finishes and rereads one file, and then looks at the returned bytes or at
 * the export's own result. Width rules are table-driven through CasoLargura, while whole documents
 * are compared with reference files. The last tests watch the progress bar, the last of all with a
 * controlled clock.
 */
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QSlider>

#include "core/cp1252.h"
#include "foundation/c_relatorios.h"
#include "platform/escritortexto.h"
#include "platform/listaview.h"
#include "support/ambiente.h"
#include "support/golden.h"
#include "support/relogiocronometros.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

// Runs one export into a file of the test's folder; returns its bytes.
template <class F> QByteArray exportar(teste::Ambiente &amb, F &&f, bool *resultado = nullptr)
{
    const QString caminho = amb.arquivo(u"saida.txt"_s);
    EscritorTexto saida(caminho);
    // Non-fatal checks are used here because a fatal ASSERT cannot appear in a function that
    // returns a value; after a failure the export still runs.
    EXPECT_TRUE(saida.abrir());
    const bool r = f(saida, caminho);
    if (resultado)
        *resultado = r;
    // Must come before the read, so the bytes returned are those of the finished file.
    EXPECT_TRUE(saida.concluir());
    return teste::lerArquivo(caminho);
}

QStringList linhasDe(const QByteArray &bytes)
{
    QStringList l = deCp1252(bytes).split(u"\r\n"_s);
    // The CRLF that ends the last line yields one extra empty item, which is dropped: "A\r\nB\r\n"
    // gives A and B. Empty input gives an empty list. A missing final CRLF would give the same
    // list, so this helper cannot detect it.
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// Columns come from the titles, and a row may carry fewer cells than there are columns; some cases
// rely on that.
void montar(ListaView &l, const QStringList &titulos, const QList<QStringList> &linhas)
{
    for (const QString &t : titulos)
        l.adicionarColuna(t);
    std::vector<LinhaLista> v;
    for (const QStringList &t : linhas)
        v.push_back(LinhaLista{t, {}, {}});
    l.preencher(std::move(v));
}

// Cases fill these fields by position, so a new field in the middle shifts the ones after it. The
// name becomes part of the test name and must be unique, with letters, digits or underscores only.
struct CasoLargura
{
    const char *nome;
    QStringList titulos;
    QList<QStringList> linhas;
    bool cabecalho = true;
    int maxLetra = 0;  // 0: the default
    // Null means mLetraTXT is not called; a non-null string is passed on, even when it has no
    // characters.
    const char16_t *letra = nullptr;
    QStringList esperado;
};

// Five characters over the first column's default limit of 35, so a cut is visible there.
const QString Q40 = QString(40, u'q');

class LarguraTXT : public ::testing::TestWithParam<CasoLargura> {};

TEST_P(LarguraTXT, SegueAsRegrasDeLargura)
{
    const CasoLargura &c = GetParam();
    teste::Ambiente amb;
    ListaView lista;
    montar(lista, c.titulos, c.linhas);
    c_relatorios rel;
    if (c.maxLetra > 0)
        rel.Max_LetraForFields(c.maxLetra);
    if (c.letra)
        rel.mLetraTXT(QString::fromUtf16(c.letra));
    bool ok = false;
    const QByteArray bytes = exportar(
        amb, [&](EscritorTexto &s, const QString &a) { return rel.Exportar_listaparaTXT(a, lista, c.cabecalho, s); },
        &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(linhasDe(bytes), c.esperado);
}

// Every cell is followed by two spaces. In LimiteDeCinco, column B needs 9 characters but gets 5:
// the title is B plus four of padding, the rule is five asterisks and the value becomes 12345. In
// ColunaVaziaTemLarguraZero the middle column takes no room in titles and rows, yet the rule still
// draws one asterisk for it, and the short row is padded to full length.
INSTANTIATE_TEST_SUITE_P(
    Regras, LarguraTXT,
    ::testing::Values(
        CasoLargura{"PrimeiraColunaLimitadaA35", {u"A"_s, u"B"_s}, {{Q40, u"x"_s}}, true, 0, nullptr,
                    {u"A"_s + QString(34, u' ') + u"  B  "_s, QString(35, u'*') + u"  *  "_s,
                     QString(35, u'q') + u"  x  "_s}},
        CasoLargura{"SegundaColunaInteira", {u"A"_s, u"B"_s}, {{u"x"_s, Q40}}, true, 0, nullptr,
                    {u"A  B"_s + QString(39, u' ') + u"  "_s, u"*  "_s + QString(40, u'*') + u"  "_s,
                     u"x  "_s + Q40 + u"  "_s}},
        CasoLargura{"SemCabecalhoAsLargurasPartemDosTitulos", {u"Nome longo"_s, u"B"_s}, {{u"ab"_s, u"c"_s}}, false, 0,
                    nullptr, {u"ab        "_s + u"  c  "_s}},
        CasoLargura{"ColunaVaziaTemLarguraZero", {u"A"_s, u""_s, u"C"_s}, {{u"a"_s, u""_s, u"c"_s}, {u"b"_s}}, true, 0,
                    nullptr, {u"A    C  "_s, u"*  *  *  "_s, u"a    c  "_s, u"b       "_s}},
        CasoLargura{"LetraDaReguaSoOPrimeiroCaractere", {u"AB"_s}, {{u"x"_s}}, true, 0, u"=-",
                    {u"AB  "_s, u"==  "_s, u"x   "_s}},
        CasoLargura{"LetraDaReguaVaziaEEspaco", {u"AB"_s}, {{u"x"_s}}, true, 0, u"", {u"AB  "_s, u"    "_s, u"x   "_s}},
        CasoLargura{"LimiteDeCinco", {u"A"_s, u"B"_s}, {{u"x"_s, u"123456789"_s}}, true, 5, nullptr,
                    {u"A  B      "_s, u"*  *****  "_s, u"x  12345  "_s}},
        CasoLargura{"TituloMaiorQueOLimiteCedeAoLimite", {Q40}, {{QString(36, u'z')}}, true, 0, nullptr,
                    {QString(35, u'q') + u"  "_s, QString(35, u'*') + u"  "_s, QString(35, u'z') + u"  "_s}}),
    [](const ::testing::TestParamInfo<CasoLargura> &i) { return std::string(i.param.nome); });

TEST(c_relatorios, ListaVaziaNaoEscreveNada)
{
    teste::Ambiente amb;
    ListaView lista;
    montar(lista, {u"A"_s}, {});
    c_relatorios rel;
    // Starts true so that the false expected below can only come from the export; it is set again
    // before the HTML run. Not even the header is written.
    bool ok = true;
    EXPECT_TRUE(exportar(amb, [&](EscritorTexto &s, const QString &a) { return rel.Exportar_listaparaTXT(a, lista, true, s); },
                         &ok)
                    .isEmpty());
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_TRUE(exportar(amb, [&](EscritorTexto &s, const QString &a) {
                    return rel.Exportar_listaparaHTML(lista, a, {}, {}, s);
                }, &ok).isEmpty());
    EXPECT_FALSE(ok);
}

class ListaPequena : public ::testing::Test
{
protected:
    // The second row has only three of the four cells and the third has four empty ones, so both
    // kinds of gap reach the exports.
    void SetUp() override
    {
        montar(lista, {u"Data"_s, u"Descrição"_s, u"Valor"_s, u"Oculta"_s},
               {{u"17/12/2026"_s, u"Pão & café <manhã>"_s, u"R$ 12,50"_s, u"1"_s},
                {u"18/12/2026"_s, u"Água \"mineral\""_s, u"R$ 3,00"_s},
                {u""_s, u""_s, u""_s, u""_s}});
        lista.definirLarguraColunaTwips(3, 0);  // hidden columns are exported like any other
    }
    teste::Ambiente amb;
    ListaView lista;
    c_relatorios rel;
};

TEST_F(ListaPequena, TXTConfereComOArquivoDeReferencia)
{
    const QByteArray bytes = exportar(amb, [&](EscritorTexto &s, const QString &a) {
        return rel.Exportar_listaparaTXT(a, lista, true, s);
    });
    teste::compararGolden(bytes, u"lista_pequena.txt"_s, __FILE__);
    // A hex escape in a C++ literal takes in every hex digit that follows, so the character after
    // each one here must not be 0-9 or a-f.
    EXPECT_TRUE(bytes.contains("P\xE3o & caf\xE9 <manh\xE3>"));  // Windows-1252, unescaped in text
}

TEST_F(ListaPequena, HTMLConfereComOArquivoDeReferenciaEEscapaOsValores)
{
    const QByteArray bytes = exportar(amb, [&](EscritorTexto &s, const QString &a) {
        return rel.Exportar_listaparaHTML(lista, a, {}, {}, s);
    });
    teste::compararGolden(bytes, u"lista_pequena.html"_s, __FILE__);
    EXPECT_TRUE(bytes.contains("<td nowrap>P\xE3o &amp; caf\xE9 &lt;manh\xE3&gt;&nbsp;</td>\r\n"));
    EXPECT_FALSE(bytes.contains("<manh"));
    // Each value is followed by a non-breaking space, so an empty cell holds just that.
    EXPECT_TRUE(bytes.contains("<tr>\r\n<td nowrap>&nbsp;</td>\r\n<td nowrap>&nbsp;</td>\r\n<td nowrap>&nbsp;</td>\r\n"
                               "<td nowrap>&nbsp;</td>\r\n</tr>"));
}

TEST_F(ListaPequena, BarraDeProgressoSoSeForUmaBarra)
{
    QProgressBar barra;
    rel.Progresbar(&barra);
    // 50 differs from both resting values, 1 after HTML and 0 after text, so each result must have
    // been set by the export.
    barra.setValue(50);
    exportar(amb, [&](EscritorTexto &s, const QString &a) { return rel.Exportar_listaparaHTML(lista, a, {}, {}, s); });
    EXPECT_EQ(barra.value(), 1);
    exportar(amb, [&](EscritorTexto &s, const QString &a) { return rel.Exportar_listaparaTXT(a, lista, true, s); });
    EXPECT_EQ(barra.value(), 0);

    QSlider outro;
    outro.setValue(7);
    c_relatorios semBarra;
    // A slider is accepted but left alone: its 7 stays and the export still succeeds.
    semBarra.Progresbar(&outro);
    bool ok = false;
    exportar(amb, [&](EscritorTexto &s, const QString &a) { return semBarra.Exportar_listaparaTXT(a, lista, true, s); },
             &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(outro.value(), 7);
}

TEST(BarraDeExportacao, MudaNoMaximoACada50msEMostraOFimDeCadaTabela)
{
    // The bar paints at once on each change: a long list must not paint it once per percent.
    teste::Ambiente amb;
    ListaView lista;
    QList<QStringList> linhas;
    for (int i = 0; i < 60000; ++i)
        linhas.append({QString::number(i), u"Descrição & <texto> de uma linha comprida"_s, u"R$ 1,00"_s});
    montar(lista, {u"N"_s, u"Descrição"_s, u"Valor"_s}, linhas);
    QProgressBar barra;
    c_relatorios rel;
    rel.Progresbar(&barra);
    QList<int> valores;
    // valueChanged fires only when the value really changes, so setting the same value again adds
    // nothing to the list.
    QObject::connect(&barra, &QProgressBar::valueChanged, &barra, [&valores](int v) { valores << v; });

    QList<int> cadaPasso;
    for (int v = 0; v <= 100; ++v)
        cadaPasso << v;
    // The bar's clock stands still, or moves a whole slice at each reading.
    for (const int passoDoRelogio : {0, 50}) {
        teste::RelogioCronometros relogio(passoDoRelogio);
        for (bool html : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "relógio " << passoDoRelogio << (html ? " html" : " txt"));
            // 37 makes the opening 0 count as a change even when the previous text export left the
            // bar at 0. Clearing afterwards keeps 37 itself out of the record.
            barra.setValue(37);
            valores.clear();
            exportar(amb, [&](EscritorTexto &s, const QString &a) {
                return html ? rel.Exportar_listaparaHTML(lista, a, {}, {}, s) : rel.Exportar_listaparaTXT(a, lista, true, s);
            });
            // Within one slice only the first row and the last show, then the bar rests; with
            // time enough every percent shows, each once and only forward.
            QList<int> esperado = passoDoRelogio == 0 ? QList<int>{0, 100} : cadaPasso;
            // The resting value follows the 100: with the clock still, HTML gives 0, 100, 1 and
            // text gives 0, 100, 0.
            esperado << (html ? 1 : 0);
            EXPECT_EQ(valores, esperado);
        }
    }
}

} // namespace
