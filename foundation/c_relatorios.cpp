/*
 * Turns captions and rows into an aligned text table or an HTML table, written row by row to the
 * caller's open writer. The list and vector forms of the text export end in the one that asks a
 * function for each cell; it goes over the rows twice, first to measure the columns and then to
 * write them. The HTML export needs no widths and goes over them once. Both move the bound
 * progress bar after each row and reset it at the end, so the same object can serve several
 * exports in turn.
 */
#include "foundation/c_relatorios.h"

#include <QProgressBar>

#include "core/textoexportado.h"
#include "platform/escritortexto.h"
#include "platform/listaview.h"

namespace finvora {

namespace {

constexpr int LarguraPrimeiraColuna = 35;

QStringList titulosDe(const ListaView &lista)
{
    QStringList t;
    for (int c = 0; c < lista.numColunas(); ++c)
        t << lista.tituloColuna(c);
    return t;
}

// The width grows to the longest cell, and a cell at or over the limit sets it to the limit, even
// downwards. With limit 35 and a caption of 40, a cell of 36 brings the width to 35, while cells
// of 34 or less leave it at 40.
void atualizarLargura(int &largura, qsizetype comprimento, int limite)
{
    if (comprimento >= limite)
        largura = limite;
    else if (comprimento > largura)
        largura = int(comprimento);
}

// The text cut or padded to the column's width, then two spaces.
void celula(QString &linha, QStringView texto, int largura)
{
    if (texto.size() >= largura) {
        linha += texto.left(largura);
        linha += QLatin1StringView("  ");
    } else {
        // The text is already in the line, so only the rest is added: width 10 and a text of 4
        // give 10 - 4 + 2 = 8 blanks.
        linha += texto;
        linha.resize(linha.size() + largura - texto.size() + 2, u' ');
    }
}

// A cell's text stands outside any attribute: its single quotes stay as they are.
QString escapar(const QString &texto)
{
    return valorHTML(texto, false);
}

} // namespace

void c_relatorios::Progresbar(QWidget *controle)
{
    m_barra = qobject_cast<QProgressBar *>(controle);
    m_barraLigada = !m_barra.isNull();
    // The percentages of moverBarra need this range. The guarded pointer turns null if the bar is
    // destroyed, and later moves then do nothing.
    if (m_barraLigada)
        m_barra->setRange(0, 100);
}

void c_relatorios::moverBarra(qsizetype linha, qsizetype total)
{
    if (!m_barraLigada || m_barra.isNull())
        return;
    // The total must not be zero; the exports return early when there are no rows. Rows count from
    // 1, so row 1 of 3 gives 33 and row 3 gives 100.
    const int passo = int(linha * 100 / total);
    if (passo == m_ultimoPasso)
        return;
    // The bar paints at once on each change: at most one change per 50 ms slice, and the end.
    if (passo < 100 && m_relogioBarra.isValid() && m_relogioBarra.elapsed() < 50)
        return;
    m_relogioBarra.start();
    m_ultimoPasso = passo;
    m_barra->setValue(passo);
}

void c_relatorios::zerarBarra(int valor)
{
    // No percentage equals -1 and a stopped clock holds nothing back, so the next export's first
    // step shows at once.
    m_ultimoPasso = -1;
    m_relogioBarra.invalidate();
    if (m_barraLigada && !m_barra.isNull())
        m_barra->setValue(valor);
}

bool c_relatorios::Exportar_listaparaTXT(const QString &, const ListaView &lista, bool cabecalho, EscritorTexto &saida)
{
    return exportarTXT(titulosDe(lista), lista.linhas(), cabecalho, saida);
}

bool c_relatorios::Exportar_listaparaHTML(const ListaView &lista, const QString &, const QString &, const QString &,
                                          EscritorTexto &saida)
{
    return exportarHTML(titulosDe(lista), lista.linhas(), saida);
}

bool c_relatorios::exportarTXT(const QStringList &titulos, const std::vector<LinhaLista> &linhas, bool cabecalho,
                               EscritorTexto &saida)
{
    return exportarTXT(
        titulos, qsizetype(linhas.size()),
        [&linhas](qsizetype l, int c) -> QStringView {
            // The view points into the row's own text, which must outlive the export; a row
            // shorter than the captions gives empty cells.
            const QStringList &textos = linhas[size_t(l)].textos;
            return c < textos.size() ? QStringView(textos[c]) : QStringView();
        },
        cabecalho, saida);
}

bool c_relatorios::exportarTXT(const QStringList &titulos, qsizetype numLinhas,
                               const std::function<QStringView(qsizetype, int)> &texto, bool cabecalho,
                               EscritorTexto &saida)
{
    if (numLinhas <= 0)
        return false;
    const int n = int(titulos.size());
    // A cell stays on its row: its line breaks and control characters become blanks. The view
    // is valid until the next call.
    QString limpo;
    const auto celulaLimpa = [&](qsizetype l, int c) -> QStringView {
        const QStringView v = texto(l, c);
        if (!temControle(v))
            return v;
        limpo = valorTXT(v.toString());
        return limpo;
    };
    QStringList cabecalhos;
    for (const QString &t : titulos)
        cabecalhos << valorTXT(t);
    // Widths start from the cleaned captions even when no header is written, so a long caption
    // still widens its column.
    m_larguras.clear();
    for (const QString &t : cabecalhos)
        m_larguras.append(int(t.size()));
    // Every cell is read here and again when written, so the function must give the same text both
    // times: a longer one would be cut.
    for (qsizetype l = 0; l < numLinhas; ++l)
        for (int c = 0; c < n; ++c)
            atualizarLargura(m_larguras[c], celulaLimpa(l, c).size(), c == 0 ? LarguraPrimeiraColuna : m_maxLetra);

    int larguraLinha = 4;  // with the line end
    for (int w : m_larguras)
        larguraLinha += w + 2;
    QString linha;
    linha.reserve(larguraLinha);
    if (cabecalho) {
        for (int c = 0; c < n; ++c)
            celula(linha, cabecalhos[c], m_larguras[c]);
        saida.linha(linha);
        linha.clear();
        for (int c = 0; c < n; ++c) {
            linha += QString(std::max(1, m_larguras[c]), m_letra);
            linha += QLatin1StringView("  ");
        }
        saida.linha(linha);
    }
    for (qsizetype l = 0; l < numLinhas; ++l) {
        linha.resize(0);  // keeps its room
        for (int c = 0; c < n; ++c)
            celula(linha, celulaLimpa(l, c), m_larguras[c]);
        linha += QLatin1StringView("\r\n");
        saida.escrever(linha);
        moverBarra(l + 1, numLinhas);
    }
    zerarBarra(0);
    return true;
}

bool c_relatorios::exportarHTML(const QStringList &titulos, const std::vector<LinhaLista> &linhas, EscritorTexto &saida)
{
    if (linhas.empty())
        return false;
    const int n = int(titulos.size());
    saida.linha(QStringLiteral("<table border='2' align='center'>"));
    saida.linha();
    saida.linha(QStringLiteral("<tr>"));
    for (int c = 0; c < n; ++c)
        saida.linha(QLatin1StringView("<TH nowrap bgcolor='#FFFFCC'>") + escapar(titulos[c])
                    + QLatin1StringView("</th>"));
    saida.linha(QStringLiteral("</tr>"));
    const qsizetype total = qsizetype(linhas.size());
    qsizetype numero = 0;
    QString bloco;
    for (const LinhaLista &l : linhas) {
        bloco.resize(0);  // keeps its memory for the next row
        bloco += QLatin1StringView("<tr>\r\n");
        for (int c = 0; c < n; ++c) {
            bloco += QLatin1StringView("<td nowrap>");
            bloco += escapar(l.texto(c));
            bloco += QLatin1StringView("&nbsp;</td>\r\n");
        }
        bloco += QLatin1StringView("</tr>\r\n");
        // Writing row by row keeps just one row's text in memory, however long the list.
        saida.escrever(bloco);
        moverBarra(++numero, total);
    }
    saida.linha(QStringLiteral("</table>"));
    zerarBarra(1);
    return true;
}

} // namespace finvora
