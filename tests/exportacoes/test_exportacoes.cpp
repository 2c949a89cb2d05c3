// Every TXT and HTML export of the program (each window whose command calls ExportarArquivo),
// with a value that holds a line break, a tab, markup, an accent and a control character in
// every cell of every list the window holds: the file keeps CR LF as its only line end, every
// row on one line, every value escaped.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <memory>

#include "accounts/frmestbanco.h"
#include "accounts/frmextrato.h"
#include "agenda/frmcompromisso.h"
#include "cashflow/frmfluxo.h"
#include "centres/frmcentrocusto.h"
#include "comparisons/frmcomparacao.h"
#include "comparisons/frmprojecao.h"
#include "foundation/frmrelatorio.h"
#include "movement/frmmovimento.h"
#include "parties/frmfinparte.h"
#include "parties/frmlistaparte.h"
#include "platform/listaview.h"
#include "reports/frmrelatorioint.h"
#include "statistics/frmestforncli.h"
#include "statistics/frmgrafico.h"
#include "support/ambiente.h"
#include "support/golden.h"
#include "support/impressaointeira.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

const QString Valor = u"linha1\nlinha2\tcol <b>& ação \u0001fim"_s;

// One row of the export table. A non-null botao wins and exportar is ignored; a row with a null
// botao must give exportar, since calling an empty std::function throws.
struct Exportacao
{
    const char *nome;
    // The window comes back without an owner, so the caller must take it over. It is built late
    // because each run has its own Contexto.
    std::function<QWidget *(Contexto &)> criar;
    // Starts the export: a button's objectName, or a call.
    const char *botao;
    // The rows that use it cast the widget to JanelaLista with an unchecked static_cast, so such a
    // row must build a window derived from that class.
    std::function<void(QWidget *)> exportar;
    bool html;
    // The file also holds boxes of the program's own text (several lines) or markup: only the
    // line rule and the list's cells are checked.
    bool caixas = false;
};

// Turns a window class into a factory, so windows of different types fit in one table. W must
// derive from QWidget and be constructible from a Contexto reference.
template <class W> std::function<QWidget *(Contexto &)> criar()
{
    return [](Contexto &ctx) -> QWidget * { return new W(ctx); };
}

// Must run between building the window and starting the export, as it replaces whatever the
// constructor loaded.
void preencherListas(QWidget &janela)
{
    // A window that shows none of its lists yet (a report window before its report) shows the
    // first, as a report would.
    const QList<ListaView *> listas = janela.findChildren<ListaView *>();
    // isHidden looks at the list's own state. isVisible would also be false for a list whose
    // window has not been shown, and this helper shows no window.
    if (!listas.isEmpty() && std::none_of(listas.begin(), listas.end(), [](ListaView *l) { return !l->isHidden(); }))
        listas.constFirst()->show();
    for (QPlainTextEdit *caixa : janela.findChildren<QPlainTextEdit *>())
        caixa->setPlainText(Valor);
    for (ListaView *l : listas) {
        std::vector<LinhaLista> linhas;
        // Two rows, so that a row end falls between filled rows and not just after the last one.
        for (int r = 0; r < 2; ++r) {
            QStringList textos;
            for (int c = 0; c < l->numColunas(); ++c)
                textos << Valor;
            // The texts of both rows are equal; the second field, "0" or "1", tells them apart.
            linhas.push_back(LinhaLista{textos, QString::number(r), {}});
        }
        l->preencher(std::move(linhas));
    }
}

// The line rule: CR LF ends lines and nothing else does; no other control byte.
QString quebraDaRegra(const QByteArray &b)
{
    // Stops at the first breach and returns its byte offset. For example "a\r\nb" passes, while
    // "a\nb" gives "LF solto na posição 1".
    for (qsizetype i = 0; i < b.size(); ++i) {
        // Where char is signed, an accented byte such as E7 would be negative and fall below 0x20;
        // the cast keeps it at 231, so it passes.
        const uchar c = uchar(b[i]);
        if (c == '\r') {
            // The size test comes first, so a CR as the last byte is reported without reading
            // beyond the array.
            if (i + 1 >= b.size() || b[i + 1] != '\n')
                return u"CR solto na posição %1"_s.arg(i);
            // Steps over the LF of the pair, which the next round would otherwise report as a lone
            // one.
            ++i;
        } else if (c == '\n') {
            return u"LF solto na posição %1"_s.arg(i);
        } else if (c < 0x20 || c == 0x7F) {
            return u"caractere de controle %1 na posição %2"_s.arg(c).arg(i);
        }
    }
    // An empty string means that the rule holds; callers compare against QString() so that a
    // failure prints the reason.
    return {};
}

} // namespace

TEST(Exportacoes, TodoArquivoTemSoCrLfELinhasInteirasEValoresEscapados)
{
    const Exportacao exportacoes[] = {
        {"relatório TXT", criar<frmrelatorio>(), "cmdtxt", {}, false},
        {"relatório HTML", criar<frmrelatorio>(), "cmdhtml", {}, true},
        {"movimento TXT", criar<frmmovimento>(), "cmdtxt", {}, false},
        {"movimento HTML", criar<frmmovimento>(), "cmdhtml", {}, true},
        {"resumo de centros TXT", criar<frmcentrocusto>(), "cmdtxt", {}, false},
        {"resumo de centros HTML", criar<frmcentrocusto>(), "cmdhtml", {}, true},
        {"histórico TXT", criar<frmfincli>(), "cmdtxt", {}, false},
        {"histórico HTML", criar<frmfincli>(), "cmdhtml", {}, true},
        {"estatísticas de partes TXT", criar<frmestforncli>(), "cmdtxt", {}, false},
        {"estatísticas de partes HTML", criar<frmestforncli>(), "cmdhtml", {}, true},
        {"relatório integrado TXT", criar<frmrelatorioint>(), "cmdtxt", {}, false, true},
        {"relatório integrado HTML", criar<frmrelatorioint>(), "cmdhtml", {}, true, true},
        {"caixas e bancos TXT", criar<frmestbanco>(), "cmdtxt", {}, false},
        {"caixas e bancos HTML", criar<frmestbanco>(), "cmdhtml", {}, true},
        {"extrato HTML", criar<frmextrato>(), "cmdhtml", {}, true},
        {"fluxo de caixa HTML", criar<frmfluxo>(), "cmdhtml", {}, true},
        {"comparação TXT", criar<frmcomparadesp>(), "cmdtxtano", {}, false, true},
        {"comparação HTML", criar<frmcomparadesp>(), "cmdhtmlano", {}, true, true},
        {"projeção TXT", criar<frmprojecao>(), "cmdtxt", {}, false, true},
        {"projeção HTML", criar<frmprojecao>(), "cmdhtml", {}, true, true},
        {"lista de clientes TXT", criar<frmcliente>(), nullptr, [](QWidget *w) { static_cast<JanelaLista *>(w)->txt(); },
         false},
        {"lista de clientes HTML", criar<frmcliente>(), nullptr,
         [](QWidget *w) { static_cast<JanelaLista *>(w)->HTML(); }, true},
        {"compromissos TXT", criar<frmcompromisso>(), nullptr,
         [](QWidget *w) { static_cast<JanelaLista *>(w)->txt(); }, false},
        {"compromissos HTML", criar<frmcompromisso>(), nullptr,
         [](QWidget *w) { static_cast<JanelaLista *>(w)->HTML(); }, true},
    };
    for (const Exportacao &e : exportacoes) {
        SCOPED_TRACE(e.nome);
        // A new environment for each export, declared before the window so that the window is
        // destroyed first, while the context it was given still exists.
        teste::Ambiente amb;
        std::unique_ptr<QWidget> janela(e.criar(amb.ctx));
        preencherListas(*janela);
        const QString arquivo = amb.arquivo(u"saida"_s);
        // Both answers are set before the export starts, because click() runs the command before
        // it returns and leaves no later moment to reply.
        amb.interacao.responderArquivo(arquivo);
        amb.interacao.responder(Resposta::Nao);
        if (e.botao)
            teste::achar<QPushButton>(*janela, e.botao)->click();
        else
            e.exportar(janela.get());
        const QByteArray b = teste::lerArquivo(arquivo);
        // An empty file would pass the line rule, so it is ruled out first. ASSERT leaves the
        // whole test, so the exports further down the table are then not run.
        ASSERT_FALSE(b.isEmpty());
        EXPECT_EQ(quebraDaRegra(b), QString());
        const bool temLista = !janela->findChildren<ListaView *>().isEmpty();
        // Traced from Valor: the tab and U+0001 each become a space, and the latter follows an
        // existing space, hence the two before "fim". The line break becomes a space in TXT and
        // "<br>" in HTML. The accented letters are the single bytes E7 and E3.
        if (temLista) {
            // A cell stays on its row, escaped.
            const QByteArray esperado = e.html ? QByteArray("linha1<br>linha2 col &lt;b&gt;&amp; a\xE7\xE3o  fim")
                                               : QByteArray("linha1 linha2 col <b>& a\xE7\xE3o  fim");
            EXPECT_TRUE(b.contains(esperado));
        }
        if (!e.caixas) {
            // Without this, a window that had no list would skip the cell check and still pass.
            EXPECT_TRUE(temLista);
            EXPECT_FALSE(b.contains("linha1\r\n"));
            // Only HTML must escape the markup; in a text file "<b>&" is the right output.
            EXPECT_FALSE(e.html && b.contains("<b>&"));
        }
    }
}

TEST(Exportacoes, RotuloDeDuasLinhasDosTotaisSaiEmDuasLinhas)
{
    // The centre report's totals: two lines in the window, two CR LF lines in the text file, a
    // "<br>" between them in the HTML.
    teste::Ambiente amb;
    frmrelatorio j(amb.ctx);
    preencherListas(j);
    j.lblgeral->setText(u"Total de cadastros no período: 3 (entre 01/01/2026 e 31/12/2026)\n"
                        u"Total de despesas: R$ 30,00 - Total pago: R$ 10,00 - Total pendente: R$ 20,00"_s);
    const QString txt = amb.arquivo(u"r.txt"_s), html = amb.arquivo(u"r.html"_s);
    amb.interacao.responderArquivo(txt);
    // The answers are given again before the second click, so each export has its own pair.
    amb.interacao.responder(Resposta::Nao);
    j.cmdtxt->click();
    amb.interacao.responderArquivo(html);
    amb.interacao.responder(Resposta::Nao);
    j.cmdhtml->click();
    const QByteArray t = teste::lerArquivo(txt), h = teste::lerArquivo(html);
    EXPECT_EQ(quebraDaRegra(t), QString());
    EXPECT_EQ(quebraDaRegra(h), QString());
    // The sought text runs from the end of the first label line to the start of the second, so it
    // matches only if exactly CR LF joins them.
    EXPECT_TRUE(t.contains("31/12/2026)\r\nTotal de despesas: R$ 30,00"));
    EXPECT_TRUE(h.contains("31/12/2026)<br>Total de despesas: R$ 30,00"));
}

TEST(Impressoes, CadaTextoImpressoCabeInteiroComOsValoresMaisLongos)
{
    // The longest values a book holds in every cell of every list, printed on the recorder.
    const QStringList longos{u"31/12/2026"_s, u"Maria Aparecida dos Santos Conceição Pereira de Albuquerque"_s,
                             u"123.456.789-01"_s, u"R$ 123.456.789.012,34"_s, u"(11) 3333-4444"_s,
                             u"Manutenção preventiva\nsegunda linha da nota"_s};
    // Same scheme as Exportacao: a button name, or a call when botao is null.
    const struct
    {
        const char *nome;
        std::function<QWidget *(Contexto &)> criar;
        const char *botao;
        std::function<void(QWidget *)> imprimir;
    } impressoes[] = {
        {"relatório", criar<frmrelatorio>(), "cmdImprimir", {}},
        {"movimento", criar<frmmovimento>(), "cmdImprimir", {}},
        {"resumo de centros", criar<frmcentrocusto>(), "cmdImprimir", {}},
        {"histórico", criar<frmfincli>(), "cmdImprimir", {}},
        {"estatísticas de partes", criar<frmestforncli>(), "cmdImprimir", {}},
        {"relatório integrado", criar<frmrelatorioint>(), "cmdImprimir", {}},
        {"caixas e bancos", criar<frmestbanco>(), "cmdImprimir", {}},
        {"extrato", criar<frmextrato>(), "cmdImprimir", {}},
        {"fluxo de caixa", criar<frmfluxo>(), "cmdImprimir", {}},
        {"comparação", criar<frmcomparadesp>(), "cmdimprimirano", {}},
        {"projeção", criar<frmprojecao>(), "cmdImprimir", {}},
        {"lista de clientes", criar<frmcliente>(), nullptr, [](QWidget *w) { static_cast<JanelaLista *>(w)->Imprimir(); }},
        {"compromissos", criar<frmcompromisso>(), nullptr,
         [](QWidget *w) { static_cast<JanelaLista *>(w)->Imprimir(); }},
        {"gráfico", criar<frmgrafico>(), "cmdImprimir", {}},
    };
    for (const auto &i : impressoes) {
        SCOPED_TRACE(i.nome);
        teste::Ambiente amb;
        // Set before the window is built and printing starts; the recorded documents are read back
        // from this same context below.
        amb.ctx.impressao = DestinoImpressao::gravador();
        std::unique_ptr<QWidget> janela(i.criar(amb.ctx));
        const QList<ListaView *> listas = janela->findChildren<ListaView *>();
        if (!listas.isEmpty() && std::none_of(listas.begin(), listas.end(), [](ListaView *l) { return !l->isHidden(); }))
            listas.constFirst()->show();
        // Not done with preencherListas, which puts one value in every cell; here the contents
        // must vary by column.
        for (ListaView *l : listas) {
            std::vector<LinhaLista> linhas;
            for (int r = 0; r < 3; ++r) {
                QStringList textos;
                // Shifts the values by one per row, so each column meets three different ones:
                // column 0 gets values 0, 1 and 2, and column 5 gets 5, 0 and 1.
                for (int c = 0; c < l->numColunas(); ++c)
                    textos << longos[(c + r) % longos.size()];
                linhas.push_back(LinhaLista{textos, QString::number(r), {}});
            }
            l->preencher(std::move(linhas));
        }
        for (QPlainTextEdit *caixa : janela->findChildren<QPlainTextEdit *>())
            caixa->setPlainText(longos.join(u' '));
        if (i.botao)
            teste::achar<QPushButton>(*janela, i.botao)->click();
        else
            i.imprimir(janela.get());
        const QList<DocumentoImpresso> docs = amb.ctx.impressao.documentos();
        // Reported without ASSERT, so the remaining windows are still tried; the continue also
        // keeps constLast() from being called on an empty list.
        if (docs.isEmpty()) {
            ADD_FAILURE() << "nothing printed; shown: " << amb.interacao.textos().join(u" | "_s).toStdString();
            continue;
        }
        // Checks the last recorded document only. The result lists the texts that were cut, so an
        // empty list is a pass and a failure prints them.
        EXPECT_EQ(teste::textosCortados(docs.constLast()), QStringList());
    }
}
