/*
 * Keeps the widths and order of an entry list's columns in an INI file and puts them back. Widths
 * pass through a Brazilian number format in both directions; places are stored counted from 1,
 * while the list counts from 0. A stored value that cannot be used is skipped without stopping the
 * rest. Loading sets the widths first, then works out one complete order before it moves a column.
 */
#include "mainwindow/layoutcolunas.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/modfuncbasicas.h"
#include "mainwindow/perfilprincipal.h"
#include "platform/listaview.h"
#include "platform/pastas.h"

namespace finvora::LayoutColunas {

namespace {
using namespace Qt::StringLiterals;

const QString Tamanho = u"TAMANHO"_s;
const QString Posicao = u"POSICAO"_s;

// Reading refuses a grouping dot, so "1.319,8" counts as no number, and writing puts none in.
QLocale localeNumeros()
{
    QLocale l(QLocale::Portuguese, QLocale::Brazil);
    l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return l;
}

QString chavePosicao(int coluna) { return u"posicao"_s + QString::number(coluna); }
} // namespace

QString arquivo(Lado lado)
{
    return Pastas::arquivo(QString(perfilPrincipal(lado).arquivoIni));
}

// Indexed by column, in step with largurasPadrao: moving an entry in one list alone would pair a
// column with another's default width. Only the fifth key depends on the side.
QStringList chavesLargura(Lado lado)
{
    return {u"id"_s,     u"data"_s,  u"descricao"_s,  u"documento"_s, perfil(lado).colunaParteTexto(),
            u"vencimento"_s, u"valor"_s, u"estatus"_s, u"origem"_s,    u"informacoes"_s};
}

QStringList largurasPadrao()
{
    return {u"0"_s,         u"1319,8111"_s, u"4190,1734"_s, u"1839,6852"_s, u"2340,2837"_s,
            u"1320,3781"_s, u"1239,3072"_s, u"1319,8111"_s, u"2140,1575"_s, u"3240,0003"_s};
}

QString textoLargura(double twips)
{
    return localeNumeros().toString(double(float(twips)), 'g', 7);
}

std::optional<double> larguraDeTexto(const QString &texto)
{
    bool ok = false;
    const double v = localeNumeros().toDouble(texto.trimmed(), &ok);
    // Keeps infinities and NaN away from the rounding in carregar.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> posicaoDeTexto(const QString &texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

void carregar(ListaView &lista, const QString &arquivo, Lado lado)
{
    const QStringList chaves = chavesLargura(lado);
    const QStringList padroes = largurasPadrao();
    const int colunas = std::min(Colunas, lista.numColunas());
    for (int c = 0; c < colunas; ++c) {
        const auto largura = larguraDeTexto(LerINI(Tamanho, chaves[c], padroes[c], arquivo));
        // Widths are rounded to whole twips, "1319,8111" becoming 1320; the upper bound keeps the
        // result within an int.
        if (largura && *largura >= 0 && *largura < 1e7)
            lista.definirLarguraColunaTwips(c, int(std::lround(*largura)));
    }

    // Moving a column shifts the ones between its old and new place, so the whole order is worked
    // out first (each column asked for at its place, the others filling the gaps in the order they
    // have now) and then laid out from the left: a column already put in place is never moved again.
    const int total = lista.numColunas();
    struct Pedido { int posicao; int coluna; };
    std::vector<Pedido> pedidos;
    for (int c = 0; c < colunas; ++c) {
        // The default is the column's own index order, so a file with no places asks for 1 to 10
        // from the left.
        const auto p = posicaoDeTexto(LerINI(Posicao, chavePosicao(c + 1), QString::number(c + 1), arquivo));
        if (p && *p >= 1 && *p <= total)
            pedidos.push_back({*p - 1, c});
    }
    // Stable, so that of two columns asking for one place the lower index comes first and gets it.
    std::stable_sort(pedidos.begin(), pedidos.end(), [](const Pedido &a, const Pedido &b) { return a.posicao < b.posicao; });
    std::vector<int> ordem(size_t(total), -1);
    std::vector<bool> colocada(size_t(total), false);
    for (const Pedido &p : pedidos) {
        if (ordem[size_t(p.posicao)] < 0) {  // two columns asking for one place: the first keeps it
            ordem[size_t(p.posicao)] = p.coluna;
            colocada[size_t(p.coluna)] = true;
        }
    }
    std::vector<int> resto;
    for (int c = 0; c < total; ++c)
        if (!colocada[size_t(c)])
            resto.push_back(c);
    std::stable_sort(resto.begin(), resto.end(),
                     [&lista](int a, int b) { return lista.posicaoColuna(a) < lista.posicaoColuna(b); });
    // There are as many gaps as columns left over, since each placed column took exactly one
    // place. With four columns, where 0 and 1 both ask for place 3, 2 asks for 1 and 3 asks for 9,
    // the order goes from 2, gap, 0, gap to 2, 1, 0, 3 if column 1 now stands left of 3.
    auto proxima = resto.begin();
    for (int &c : ordem)
        if (c < 0 && proxima != resto.end())
            c = *proxima++;
    for (int v = 0; v < total; ++v)
        lista.definirPosicaoColuna(ordem[size_t(v)], v);
}

void salvar(const ListaView &lista, const QString &arquivo, Lado lado)
{
    const QStringList chaves = chavesLargura(lado);
    const int colunas = std::min(Colunas, lista.numColunas());
    for (int c = 0; c < colunas; ++c)
        GravarINI(Tamanho, chaves[c], textoLargura(lista.larguraColunaTwips(c)), arquivo);
    for (int c = 0; c < colunas; ++c)
        GravarINI(Posicao, chavePosicao(c + 1), QString::number(lista.posicaoColuna(c) + 1), arquivo);
}

} // namespace finvora::LayoutColunas
