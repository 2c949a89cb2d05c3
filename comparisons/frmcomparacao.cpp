/*
 * Builds the comparison window and runs its two tabs, one for years and one for months, through
 * the same code. An `Aba` gathers one tab's controls, so `comparar`, the two exports and printing
 * need not know which tab they serve. A compare button leads to `comparar`, which totals both
 * periods and fills the visible boxes and their hidden HTML copies. The outputs then read headings
 * and figures back from those controls instead of querying again. `m_executando` keeps runs from
 * overlapping, and `m_fechando` asks a run to stop.
 */
#include "comparisons/frmcomparacao.h"

#include "comparisons/frmprojecao.h"
#include "comparisons/saidacomparacao.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/periodo.h"
#include "foundation/conectarbd.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/exportacao.h"
#include "foundation/frmcarregando.h"
#include "foundation/modimpressao.h"
#include "platform/bd.h"
#include "platform/escritortexto.h"

namespace finvora {

using construcao::novo;

namespace {

// Light blue, light green and light yellow behind the three headings.
const QColor CoresTitulos[3] = {QColor(0xC0, 0xC0, 0xFF), QColor(0xC0, 0xFF, 0xC0), QColor(0xFF, 0xFF, 0xC0)};

// The chosen text itself, not its position, goes to `PeriodoComparado::mes`, so each entry must
// stay a name that `mesDeNome` can read.
QStringList nomesMeses()
{
    // July has always been in lower case in these lists.
    return {QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"), QStringLiteral("Abril"),
            QStringLiteral("Maio"),    QStringLiteral("Junho"),     QStringLiteral("julho"), QStringLiteral("Agosto"),
            QStringLiteral("Setembro"), QStringLiteral("Outubro"),  QStringLiteral("Novembro"), QStringLiteral("Dezembro")};
}

// Gives 2000 to 2150, 151 entries, all with the four digits that `PeriodoComparado::mes` demands.
QStringList anos()
{
    QStringList r;
    for (int n = 0; n <= 150; ++n)
        r << QString::number(2000 + n);
    return r;
}

/// A choice box: the user only picks from the list, while the program may show a text that is
/// no item (the current month's name in lower case).
QComboBox *caixaEscolha(QWidget *pai, const char *nome, const QStringList &itens)
{
    auto *c = novo<QComboBox>(pai, nome);
    // Must come before `lineEdit()` is used below, since a combo box that is not editable has no
    // line edit and returns null.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    c->lineEdit()->setReadOnly(true);
    c->addItems(itens);
    // Adding items to an empty combo box selects the first one; this undoes that, so the box
    // starts with no choice.
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    return c;
}

QLabel *cabecalho(QWidget *pai, const char *nome, int cor)
{
    auto *l = novo<QLabel>(pai, nome);
    l->setText(QStringLiteral("Label3"));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    // A label does not paint its own background by default, so without this the palette colour set
    // below would not show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, CoresTitulos[cor]);
    l->setPalette(p);
    return l;
}

QPlainTextEdit *caixa(QWidget *pai, const char *nome)
{
    auto *t = novo<QPlainTextEdit>(pai, nome);
    t->setReadOnly(true);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    return t;
}

// A hidden box that keeps the HTML form of the visible box's text. Being a plain text edit, it
// holds the tags as ordinary characters, and `toPlainText` gives them back unchanged for
// `escreverHTML`.
QPlainTextEdit *copia(QWidget *pai, const char *nome)
{
    auto *t = novo<QPlainTextEdit>(pai, nome);
    t->hide();
    return t;
}

/// The lower part of a tab, the same on both: headings over their boxes, the four buttons.
QLayout *resultados(QWidget *aba, QLabel *const t[3], QPlainTextEdit *const c[3], QPlainTextEdit *const o[3],
                    QPushButton *const botoes[4])
{
    auto *g = new QGridLayout;
    g->addWidget(t[0], 0, 0);
    g->addWidget(t[1], 0, 1);
    g->addWidget(c[0], 1, 0);
    g->addWidget(c[1], 1, 1);
    g->addWidget(t[2], 2, 0, 1, 2);
    g->addWidget(c[2], 3, 0, 1, 2);
    // The copies are hidden and take up no room, so this row and the third column it uses do not
    // show.
    for (int i = 0; i < 3; ++i)
        g->addWidget(o[i], 4, i, 1, 1);
    auto *linha = new QHBoxLayout;
    for (int i = 0; i < 4; ++i)
        linha->addWidget(botoes[i]);
    linha->addStretch(1);
    g->addLayout(linha, 5, 0, 1, 2);
    // Only the two rows of boxes stretch, so extra window height goes to the figures and not to
    // headings or buttons.
    g->setRowStretch(1, 1);
    g->setRowStretch(3, 1);
    (void)aba;
    return g;
}

} // namespace

// Builds both tabs before connecting anything, because `abaAnos` and `abaMeses` merely collect
// pointers that `montarAnos` and `montarMeses` have set. The expense window opens on the years tab
// and the income window on the months tab.
frmcomparacao::frmcomparacao(Contexto &ctx, Lado lado, QWidget *parent)
    : QWidget(parent, Qt::Window), m_ctx(ctx), m_lado(lado)
{
    const bool despesas = lado == Lado::Pagar;
    setObjectName(despesas ? QStringLiteral("frmcomparadesp") : QStringLiteral("frmcompararec"));
    setWindowTitle(despesas ? QStringLiteral("Comparação entre meses e anos - Despesas")
                            : QStringLiteral("Comparação entre meses e anos - Receitas"));
    // Has to exist before the two build methods run, as they create their pages as its children.
    XTab1 = novo<QTabWidget>(this, "XTab1");
    XTab1->addTab(montarAnos(), QStringLiteral("Comparativo entre anos"));
    XTab1->addTab(montarMeses(), QStringLiteral("Comparativo entre meses"));
    XTab1->setCurrentIndex(despesas ? 0 : 1);
    auto *v = new QVBoxLayout(this);
    v->addWidget(XTab1);
    resize(760, 600);

    connect(cmdok, &QPushButton::clicked, this, &frmcomparacao::cmdok_Click);
    connect(cmdmes, &QPushButton::clicked, this, &frmcomparacao::cmdmes_Click);
    for (const Aba &aba : {abaAnos(), abaMeses()}) {
        // The lambdas hold their own copy of `aba`, since the loop's list is gone once the
        // constructor ends. The copied pointers stay good because the controls live as long as the
        // window.
        connect(aba.txt, &QPushButton::clicked, this, [this, aba] { salvarTXT(aba); });
        connect(aba.html, &QPushButton::clicked, this, [this, aba] { salvarHTML(aba); });
        connect(aba.imprimir, &QPushButton::clicked, this, [this, aba] { imprimir(aba); });
        connect(aba.sair, &QPushButton::clicked, this, &QWidget::close);
    }
}

frmcomparacao::~frmcomparacao() = default;

QWidget *frmcomparacao::montarAnos()
{
    auto *w = new QWidget(XTab1);
    cboano1 = caixaEscolha(w, "cboano1", anos());
    cboano2 = caixaEscolha(w, "cboano2", anos());
    Label1 = construcao::rotulo(w, QStringLiteral("Comparar ano de: "), cboano1, "Label1");
    Label2 = construcao::rotulo(w, QStringLiteral("Com o ano de:"), cboano2, "Label2");
    cmdok = construcao::botao(w, "cmdok", QStringLiteral("COMPARAR"));
    lblano1 = cabecalho(w, "lblano1", 0);
    lblano2 = cabecalho(w, "lblano2", 1);
    lblresultado = cabecalho(w, "lblresultado", 2);
    txtano1 = caixa(w, "txtano1");
    txtano2 = caixa(w, "txtano2");
    txtresultado = caixa(w, "txtresultado");
    txtano1o = copia(w, "txtano1o");
    txtano2o = copia(w, "txtano2o");
    txtresultadoo = copia(w, "txtresultadoo");
    cmdimprimirano = construcao::botao(w, "cmdimprimirano", QStringLiteral("Imprimir Comparação"));
    cmdtxtano = construcao::botao(w, "cmdtxtano", QStringLiteral("Salvar em TXT"));
    cmdhtmlano = construcao::botao(w, "cmdhtmlano", QStringLiteral("Salvar em HTML"));
    cmdsairano = construcao::botao(w, "cmdsairano", QStringLiteral("Sair"));

    auto *v = new QVBoxLayout(w);
    auto *topo = new QHBoxLayout;
    for (QWidget *c : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(cboano1), static_cast<QWidget *>(Label2),
                       static_cast<QWidget *>(cboano2), static_cast<QWidget *>(cmdok)})
        topo->addWidget(c);
    topo->addStretch(1);
    v->addLayout(topo);
    // Taken only now that every control of the page has been created; any earlier and it would
    // copy pointers not yet set.
    const Aba a = abaAnos();
    // This order is the left-to-right order of the buttons on screen, and differs from the field
    // order in `Aba`.
    QPushButton *const botoes[4] = {a.imprimir, a.txt, a.html, a.sair};
    v->addLayout(resultados(w, a.titulo, a.caixa, a.copia, botoes), 1);
    return w;
}

QWidget *frmcomparacao::montarMeses()
{
    auto *w = new QWidget(XTab1);
    cbomes1 = caixaEscolha(w, "cbomes1", nomesMeses());
    cboanomes1 = caixaEscolha(w, "cboanomes1", anos());
    cbomes2 = caixaEscolha(w, "cbomes2", nomesMeses());
    cboanomes2 = caixaEscolha(w, "cboanomes2", anos());
    Label7 = construcao::rotulo(w, QStringLiteral("Comparar mês de: "), cbomes1, "Label7");
    Label6 = construcao::rotulo(w, QStringLiteral("Com o mês de:"), cbomes2, "Label6");
    cmdmes = construcao::botao(w, "cmdmes", QStringLiteral("COMPARAR"));
    lblmes1 = cabecalho(w, "lblmes1", 0);
    lblmes2 = cabecalho(w, "lblmes2", 1);
    lblresultado2 = cabecalho(w, "lblresultado2", 2);
    txtmes1 = caixa(w, "txtmes1");
    txtmes2 = caixa(w, "txtmes2");
    txtresultado2 = caixa(w, "txtresultado2");
    txtmes1o = copia(w, "txtmes1o");
    txtmes2o = copia(w, "txtmes2o");
    txtresultado2o = copia(w, "txtresultado2o");
    cmdimprimirmes = construcao::botao(w, "cmdimprimirmes", QStringLiteral("Imprimir Comparação"));
    cmdtxtmes = construcao::botao(w, "cmdtxtmes", QStringLiteral("Salvar em TXT"));
    cmdhtmlmes = construcao::botao(w, "cmdhtmlmes", QStringLiteral("Salvar em HTML"));
    cmdsairmes = construcao::botao(w, "cmdsairmes", QStringLiteral("Sair"));

    auto *v = new QVBoxLayout(w);
    auto *topo = new QHBoxLayout;
    for (QWidget *c : {static_cast<QWidget *>(Label7), static_cast<QWidget *>(cbomes1),
                       static_cast<QWidget *>(cboanomes1), static_cast<QWidget *>(Label6),
                       static_cast<QWidget *>(cbomes2), static_cast<QWidget *>(cboanomes2),
                       static_cast<QWidget *>(cmdmes)})
        topo->addWidget(c);
    topo->addStretch(1);
    v->addLayout(topo);
    // As on the years page, this has to follow the creation of all the controls it collects.
    const Aba a = abaMeses();
    QPushButton *const botoes[4] = {a.imprimir, a.txt, a.html, a.sair};
    v->addLayout(resultados(w, a.titulo, a.caixa, a.copia, botoes), 1);
    return w;
}

// Filled by position, so the values must follow the field order of `Aba`. The five buttons share
// one type: swapping two of them would still compile and would connect the wrong action.
frmcomparacao::Aba frmcomparacao::abaAnos() const
{
    return {true,      {lblano1, lblano2, lblresultado}, {txtano1, txtano2, txtresultado},
            {txtano1o, txtano2o, txtresultadoo},         cmdok, cmdimprimirano, cmdtxtano, cmdhtmlano, cmdsairano};
}

frmcomparacao::Aba frmcomparacao::abaMeses() const
{
    return {false,     {lblmes1, lblmes2, lblresultado2}, {txtmes1, txtmes2, txtresultado2},
            {txtmes1o, txtmes2o, txtresultado2o},         cmdmes, cmdimprimirmes, cmdtxtmes, cmdhtmlmes, cmdsairmes};
}

// Sets both sides of each comparison to today's period as given by the context's clock, so in
// March 2010 the year choices read "2010" and both month headings end in "março/2010". It runs no
// query; the boxes stay empty until a compare button is pressed.
void frmcomparacao::preparar()
{
    const QDate hoje = m_ctx.relogio.hoje();
    const QString Y = hoje.toString(QStringLiteral("yyyy"));
    const QString M = nomeMesMinusculo(hoje.month());
    // Sets the text rather than an index, which leaves the list selection alone. `comparar` is fed
    // from `currentText`, so the preset works as a choice even where it matches no item.
    for (QComboBox *c : {cboano1, cboano2, cboanomes1, cboanomes2})
        c->setEditText(Y);
    for (QComboBox *c : {cbomes1, cbomes2})
        c->setEditText(M);
    lblano1->setText(QStringLiteral("Resumo do ano de ") + Y);
    lblano2->setText(QStringLiteral("Resumo do ano de ") + Y);
    lblmes1->setText(QStringLiteral("Resumo do mês de ") + M + QLatin1Char('/') + Y);
    lblmes2->setText(QStringLiteral("Resumo do mês de ") + M + QLatin1Char('/') + Y);
    lblresultado->setText(QStringLiteral("Comparação entre o ano de ") + Y + QStringLiteral(" e o ano de ") + Y);
    lblresultado2->setText(QStringLiteral("Comparação entre o mês de ") + M + QLatin1Char('/') + Y
                           + QStringLiteral(" e o mês de ") + M + QLatin1Char('/') + Y);
    esvaziar(abaAnos());
    esvaziar(abaMeses());
}

// Clears each visible box together with its hidden copy; clearing only one would let the TXT and
// HTML exports disagree.
void frmcomparacao::esvaziar(const Aba &aba)
{
    for (int i = 0; i < 3; ++i) {
        aba.caixa[i]->clear();
        aba.copia[i]->clear();
    }
}

// Covers both tabs, because a run on one also bars a run on the other, and includes the output
// buttons so that half-filled boxes are not saved or printed. The exit buttons are left enabled so
// a run can be abandoned.
void frmcomparacao::ocupar(bool ocupado)
{
    for (const Aba &aba : {abaAnos(), abaMeses()})
        for (QPushButton *b : {aba.comparar, aba.imprimir, aba.txt, aba.html})
            b->setEnabled(!ocupado);
}

// Only raises a flag, which `comparar` reads at each row and again after each period. The next run
// lowers it, so a window that was closed and shown again can compare once more.
void frmcomparacao::closeEvent(QCloseEvent *e)
{
    // A run in progress stops at its next row; the window goes once it has.
    m_fechando = true;
    QWidget::closeEvent(e);
}

void frmcomparacao::cmdok_Click()
{
    comparar(abaAnos(), PeriodoComparado::ano(cboano1->currentText()), PeriodoComparado::ano(cboano2->currentText()));
}

void frmcomparacao::cmdmes_Click()
{
    comparar(abaMeses(), PeriodoComparado::mes(cbomes1->currentText(), cboanomes1->currentText()),
             PeriodoComparado::mes(cbomes2->currentText(), cboanomes2->currentText()));
}

// Totals the two periods in turn, then writes their differences. `completo` carries the outcome:
// it turns false on a missing connection, a close request, the loss of the window or a database
// error, and then the boxes end up empty. The headings change before the rows are read, so they
// name the new periods even when the run fails.
void frmcomparacao::comparar(const Aba &aba, const PeriodoComparado &p1, const PeriodoComparado &p2)
{
    // A second call arriving while a run is under way is dropped, not queued.
    if (m_executando)
        return;
    m_executando = true;
    m_fechando = false;
    ocupar(true);
    // Becomes null if the window is destroyed during the run. It is a local, so it can still be
    // tested when the members no longer can.
    QPointer<frmcomparacao> viva(this);

    const QString de = aba.porAno ? QStringLiteral("ano de") : QStringLiteral("mês de");
    // Goes before the connection is read from the shared state below.
    ConectarBD(m_ctx);
    aba.titulo[0]->setText(QStringLiteral("Resumo do ") + de + QStringLiteral(": ") + p1.rotulo);
    aba.titulo[1]->setText(QStringLiteral("Resumo do ") + de + QStringLiteral(": ") + p2.rotulo);
    aba.titulo[2]->setText(QStringLiteral("Comparação entre o ") + de + QLatin1Char(' ') + p1.rotulo
                           + QStringLiteral(" e o ") + de + QLatin1Char(' ') + p2.rotulo);
    // Old figures go before the new ones are read, so they never stand under the new headings.
    esvaziar(aba);

    // This copy of the shared pointer keeps the connection object alive for the whole run, even if
    // the shared state is given another one meanwhile.
    const std::shared_ptr<Conexao> conexao = m_ctx.estado->conexao;
    bool completo = conexao && conexao->aberta();  // ConectarBD has said why when it is not
    if (completo) {
        try {
            // Declared inside the `try`, so when an error is thrown it is destroyed before the
            // handler shows the message.
            Progresso progresso(m_ctx);
            TotaisEstatus totais[2];
            const PeriodoComparado *periodos[2] = {&p1, &p2};
            for (int i = 0; i < 2 && completo; ++i) {
                const QString &rotulo = periodos[i]->rotulo;
                // There may be no progress window, in which case the run goes on without captions.
                if (frmcarregando *j = progresso.janela()) {
                    j->lbltexto->setText(QStringLiteral("Aguarde enquanto o software carrega todos os dados do ")
                                         + de + QLatin1Char(' ') + rotulo);
                    j->lbltitulo->setText((aba.porAno ? QStringLiteral("Carregando ano de ")
                                                      : QStringLiteral("Carregando mês de "))
                                          + rotulo);
                }
                // The row count first becomes known inside this callback, so the maximum is set at
                // row 1. With 3 rows the maximum is 4 and the values go 1, 2, 3, staying short of
                // full. A period with no rows never calls it. `viva` is tested before
                // `m_fechando`, which is a member and must not be read once the window is gone.
                totais[i] = totaisDoPeriodo(conexao, m_lado, *periodos[i], [&](int linha, int n) {
                    if (linha == 1)
                        progresso.definirMaximo(n + 1);
                    progresso.definir(linha);
                    return viva && !m_fechando;
                });
                // Repeats the callback's test, because a stopped walk returns partial totals that
                // look like any others. It also catches a close request when the period had no
                // rows to ask about.
                completo = viva && !m_fechando;
                if (completo) {
                    aba.caixa[i]->setPlainText(textoscomparacao::periodo(totais[i], m_lado, false));
                    aba.copia[i]->setPlainText(textoscomparacao::periodo(totais[i], m_lado, true));
                }
            }
            // A difference needs both periods in full; the first period's text may already be in
            // its boxes if the second one stopped, and is cleared further down.
            if (completo) {
                aba.caixa[2]->setPlainText(textoscomparacao::comparacao(totais[0], totais[1], p1.rotulo, p2.rotulo,
                                                                         aba.porAno, m_lado, false));
                aba.copia[2]->setPlainText(textoscomparacao::comparacao(totais[0], totais[1], p1.rotulo, p2.rotulo,
                                                                         aba.porAno, m_lado, true));
            }
        } catch (const ErroBD &e) {
            completo = false;
            // `m_ctx` is itself reached through the window, so with the window gone the error goes
            // unreported.
            if (viva)
                m_ctx.interacao.erro(e.descricao());
        }
    }
    // Everything after this touches members or controls, so it must not run on a destroyed window.
    if (!viva)
        return;
    if (!completo)
        esvaziar(aba);  // never zeros that look like a result
    // Reached after success, a stop and a database error alike, so the buttons come back and the
    // next run is let in.
    ocupar(false);
    m_executando = false;
}

// Heads the text file, the HTML page and the printout alike, for example "Comparação de receitas
// entre meses".
QString frmcomparacao::titulo(const Aba &aba) const
{
    return QStringLiteral("Comparação de ") + textoscomparacao::substantivo(m_lado)
        + (aba.porAno ? QStringLiteral(" entre anos") : QStringLiteral(" entre meses"));
}

void frmcomparacao::salvarTXT(const Aba &aba)
{
    const QString dialogo = QStringLiteral("Salvar comparação de ") + textoscomparacao::substantivo(m_lado)
        + (aba.porAno ? QStringLiteral(" entre anos em txt") : QStringLiteral(" entre meses em txt"));
    // The writer holds `aba` by reference, so it must not be kept for use after the caller's `aba`
    // is gone. The same goes for the HTML export.
    ExportarArquivo(m_ctx, this, dialogo, QStringLiteral("Arquivos de Texto(*.txt)|*.txt"),
                    [this, &aba](EscritorTexto &s, const QString &) { escreverTXT(s, aba); });
}

void frmcomparacao::salvarHTML(const Aba &aba)
{
    const QString dialogo = QStringLiteral("Salvar comparação de ") + textoscomparacao::substantivo(m_lado)
        + (aba.porAno ? QStringLiteral(" por ano em html") : QStringLiteral(" por mês em html"));
    ExportarArquivo(m_ctx, this, dialogo, QStringLiteral("Arquivos HTML (*.html)|*.html"),
                    [this, &aba](EscritorTexto &s, const QString &) { escreverHTML(s, aba); });
}

// Writes three sections, first period, second period and differences, each as heading, empty line,
// figures and rule.
void frmcomparacao::escreverTXT(EscritorTexto &saida, const Aba &aba)
{
    using namespace saidacomparacao;
    saidacomparacao::cabecalhoTXT(saida, titulo(aba));
    for (int i = 0; i < 3; ++i) {
        saida.linha(aba.titulo[i]->text());
        saida.linha();
        // `toPlainText` separates lines with a bare line feed even though CR LF was put in, hence
        // the pass through `comCRLF`.
        saida.linha(comCRLF(aba.caixa[i]->toPlainText()));
        // The year file has the rule alone after the first section; every other rule stands
        // between empty lines.
        if (i > 0 || !aba.porAno)
            saida.linha();
        saida.linha(regua());
        if (i > 0 || !aba.porAno)
            saida.linha();
    }
    saidacomparacao::rodapeTXT(saida, m_ctx);
}

// Takes headings from the labels and bodies from the hidden copies, since the visible boxes hold
// no tags.
void frmcomparacao::escreverHTML(EscritorTexto &saida, const Aba &aba)
{
    // The copies hold the program's own markup around the figures it wrote.
    std::vector<saidacomparacao::SecaoHTML> secoes;
    for (int i = 0; i < 3; ++i)
        secoes.push_back({aba.titulo[i]->text(), aba.copia[i]->toPlainText()});
    saidacomparacao::escreverHTML(saida, m_ctx, titulo(aba), secoes);
}

// Prints from the visible boxes, so the paper carries the same lines as the window. Bold is
// switched on for each heading and off again before its figures, or it would carry over into them.
void frmcomparacao::imprimir(const Aba &aba)
{
    saidacomparacao::imprimir(m_ctx, titulo(aba), [&aba](Impressora &Printer, modimpressao &mod) {
        for (int i = 0; i < 3; ++i) {
            Printer.setFontBold(true);
            Printer.Print(aba.titulo[i]->text());
            Printer.setFontBold(false);
            Printer.Print();
            saidacomparacao::imprimirLinhas(Printer, aba.caixa[i]->toPlainText());
            Printer.Print();
            mod.ReguaTracos();
        }
    });
}

// The expense window has a class of its own, which lets `mostrar` tell it from the income window
// by type. `preparar` follows on every opening, so figures from an earlier comparison do not
// reappear.
void compararpagar(Contexto &ctx)
{
    ctx.mostrar<frmcomparadesp>()->preparar();
}

void compararreceber(Contexto &ctx)
{
    ctx.mostrar<frmcompararec>()->preparar();
}

// Files each opener under a text name, the two projection windows included, so callers can reach
// them by name. The stored lambdas keep a pointer to `ctx`, which must therefore outlive the
// registrations.
void registrarComparacoes(Contexto &ctx)
{
    Contexto *c = &ctx;
    ctx.servicos.registrar(Subsistema::Comparacoes, QStringLiteral("compararpagar"), [c] { compararpagar(*c); });
    ctx.servicos.registrar(Subsistema::Comparacoes, QStringLiteral("compararreceber"), [c] { compararreceber(*c); });
    ctx.servicos.registrar(Subsistema::Comparacoes, QStringLiteral("projecaopagar"), [c] { projecaopagar(*c); });
    ctx.servicos.registrar(Subsistema::Comparacoes, QStringLiteral("projecaoreceber"), [c] { projecaoreceber(*c); });
}

} // namespace finvora
