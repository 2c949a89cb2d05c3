/*
 * Lets the user choose filters for a custom chart and starts drawing it. The window holds four
 * panels in the same grid cell, one each for payables, receivables, bank movements and expenses
 * against income, and `mostrarPainel` reveals one of them. The constructor builds each panel with
 * `criarPainel`, adds its combos with `criarCombo`, and finally fills the lists from the database
 * in `Form_Load`. A draw button checks the dates, turns the panel into a `FiltrosGrafico` and
 * passes it to the chart function, and the window closes only if that function reports success.
 */
#include "statistics/frmconfgrafico.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/datas.h"
#include "foundation/camposregistro.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "statistics/figurasestatus.h"
#include "statistics/graficos.h"

namespace finvora {

namespace {

const QString &dicaData()
{
    static const QString s = QStringLiteral("Selecione está opção para mostrar apenas dados entre as datas definidas abaixo");
    return s;
}
const QString &dicaEstatus()
{
    static const QString s =
        QStringLiteral("Selecione está opção para mostrar apenas os dados que tiverem o estatu definido abaixo");
    return s;
}
const QString &dicaConta()
{
    static const QString s =
        QStringLiteral("Selecione está opção para mostrar apenas os dados da conta bancário selecionada abaixo.");
    return s;
}
const QString &dicaDescricao()
{
    static const QString s = QStringLiteral(
        "Digite a descricão ou selecione um plano de conta para filtrar os dados ou deixe em branco para verificar todos");
    return s;
}

// An empty `dica` leaves the box without a tooltip; several combos are created that way.
QCheckBox *caixaNegrito(QWidget *pai, const char *nome, const QString &texto, const QString &dica)
{
    auto *c = construcao::novo<QCheckBox>(pai, nome);
    c->setText(texto);
    QFont f = c->font();
    f.setBold(true);
    c->setFont(f);
    if (!dica.isEmpty())
        c->setToolTip(dica);
    return c;
}

/// The names a combo lists, in the order the table holds them.
QStringList nomes(const std::shared_ptr<Conexao> &conexao, const QString &sql)
{
    Recordset rs;
    // A database error is not caught here; it travels up to `Form_Load`, which reports it once for
    // all the lists.
    rs.Open(sql, conexao);
    QStringList l;
    for (; !rs.eof(); rs.MoveNext())
        l << rs.textoNa(0);
    return l;
}

} // namespace

// Reads the panel as it stands without changing it. Combos are added whether ticked or not, each
// with its own flag, so their positions stay the same as in `combos`.
FiltrosGrafico frmconfgrafico::Painel::filtros() const
{
    FiltrosGrafico f;
    f.porData = chkdata->isChecked();
    if (f.porData) {
        // A date that is not valid becomes an empty string. With the box unticked both dates keep
        // their default, whatever the fields show.
        f.inicio = data1->data().isValid() ? dataParaGravar(data1->data()) : QString();
        f.fim = data2->data().isValid() ? dataParaGravar(data2->data()) : QString();
    }
    f.porEstatus = chkestatus->isChecked();
    f.apenasPendente = optpendente->isChecked();
    for (const FiltroCombo &c : combos) {
        const QString texto = c.combo->currentText();
        // A name of the list, picked or typed whole, means that name; only other text is looked
        // for inside the names.
        const bool daLista = c.escolha || c.combo->findText(texto, Qt::MatchFixedString) >= 0;
        // `findText` with `MatchFixedString` ignores case, so a name typed as "banco a" still
        // counts as the listed "Banco A". The prompt text of the description combos is free text
        // unless a row of the table reads the same.
        f.combos.append({c.coluna, c.marcar->isChecked(), texto, daLista});
    }
    return f;
}

// Looks at the raw text, not at whether it is a date: one empty field is enough, and an unticked
// box never counts as missing.
bool frmconfgrafico::Painel::faltaData() const
{
    return chkdata->isChecked() && (data1->texto().isEmpty() || data2->texto().isEmpty());
}

// The order of the steps matters: `m_campos` must exist before the first panel, the combos before
// the code that indexes them, and everything before `Form_Load`.
frmconfgrafico::frmconfgrafico(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmconfgrafico"));
    setWindowTitle(QStringLiteral("Configurar gráfico"));
    m_campos = new CamposRegistro(ctx, this, [](int) {});

    pagar = criarPainel("picpagar", QStringLiteral("Gráfico de Contas a pagar - despesas"), "p", "cmdnatelap",
                        "cmdcancelarp");
    // Positions in `combos` follow these calls. `Form_Load` and the tooltip loop expect the
    // supplier at 0, the origin account at 1 and the description at 2, so a new combo belongs
    // after them.
    criarCombo(pagar, "chkfornecedorp", QStringLiteral("Filtrar dados por fornecedor"), "cbofornecedorp",
               QStringLiteral("fornecedor"), true,
               QStringLiteral("Selecione está opção para mostrar apenas dados do fornecedor selecionado abaixo"));
    criarCombo(pagar, "chkorigemp", QStringLiteral("Filtrar dados por conta origem"), "cboorigemp",
               QStringLiteral("origem"), true, dicaConta());
    criarCombo(pagar, "chkdescricaop", QStringLiteral("Filtrar dados por descrição / Plano de contas"), "cbodescricaop",
               QStringLiteral("descricao"), false, {});

    receber = criarPainel("picreceber", QStringLiteral("Gráfico de Contas a receber - receitas"), "r", "cmdnatelar",
                          "cmdcancelarr");
    // Same layout as the payables panel, with the client in place of the supplier at position 0.
    criarCombo(receber, "chkclir", QStringLiteral("Filtrar dados por Cliente"), "cboclir", QStringLiteral("cliente"),
               true, {});
    criarCombo(receber, "chkorigemr", QStringLiteral("Filtrar dados por conta origem"), "cboorigemr",
               QStringLiteral("origem"), true, dicaConta());
    criarCombo(receber, "chkdescricaor", QStringLiteral("Filtrar dados por descrição / Plano de contas"),
               "cbodescricaor", QStringLiteral("descricao"), false, {});

    movimento = criarPainel("picmovimento", QStringLiteral("Gráfico de Movimentos bancário"), "b", "cmdnatelab",
                            "cmdcancelarb");
    // The clauses follow the origin first, then the destination.
    criarCombo(movimento, "chkorigemb", QStringLiteral("Filtrar dados por conta origem"), "cboorigemb",
               QStringLiteral("origem"), false, dicaConta());
    criarCombo(movimento, "chkdestinob", QStringLiteral("Filtrar dados por conta destino"), "cbodestinob",
               QStringLiteral("destino"), false, {});
    {
        // On screen the destination stands above the origin.
        const FiltroCombo &origem = movimento.combos[0];
        const FiltroCombo &destino = movimento.combos[1];
        // The cast relies on `criarPainel` giving every panel a QVBoxLayout.
        auto *v = static_cast<QVBoxLayout *>(movimento.pic->layout());
        v->removeWidget(destino.marcar);
        v->removeWidget(destino.combo);
        // Taken after the destination widgets are out, so the index is correct for the inserts.
        // Both go in at the same index, combo first: with the origin box at 6, the destination box
        // ends at 6, its combo at 7 and the origin box at 8. The `combos` list is not touched, so
        // the clause order stays.
        const int i = v->indexOf(origem.marcar);
        v->insertWidget(i, destino.combo);
        v->insertWidget(i, destino.marcar);
        // Moving widgets in a layout does not change the keyboard order, which follows creation.
        // The chain is therefore set again to match the screen: destination, origin, then the draw
        // button.
        QWidget::setTabOrder(destino.marcar, destino.combo);
        QWidget::setTabOrder(destino.combo, origem.marcar);
        QWidget::setTabOrder(origem.marcar, origem.combo);
        QWidget::setTabOrder(origem.combo, movimento.desenhar);
    }

    fnvr = criarPainel("picfnvr", QStringLiteral("Gráfico de despesas x receitas"), "dr", "cmdgradr", "cmdcanceladr");
    criarCombo(fnvr, "chkcontadr", QStringLiteral("Filtrar dados por conta origem"), "cbocontadr",
               QStringLiteral("origem"), false, dicaConta());

    // Only these two panels have a description combo. It was created with `escolha` false and is
    // thus editable, which is why `lineEdit()` is not null here.
    for (QComboBox *c : {pagar.combos[2].combo, receber.combos[2].combo}) {
        c->setToolTip(dicaDescricao());
        c->lineEdit()->setToolTip(dicaDescricao());
    }

    auto *grade = new QGridLayout(this);
    // All four panels share one cell and start hidden, so the window shows no panel until
    // `mostrarPainel` is called.
    for (Painel *p : {&pagar, &receber, &movimento, &fnvr}) {
        grade->addWidget(p->pic, 0, 0);
        p->pic->hide();
    }

    connect(pagar.desenhar, &QPushButton::clicked, this, &frmconfgrafico::cmdnatelap_Click);
    connect(receber.desenhar, &QPushButton::clicked, this, &frmconfgrafico::cmdnatelar_Click);
    connect(movimento.desenhar, &QPushButton::clicked, this, &frmconfgrafico::cmdnatelab_Click);
    connect(fnvr.desenhar, &QPushButton::clicked, this, &frmconfgrafico::cmdgradr_Click);
    for (Painel *p : {&pagar, &receber, &movimento, &fnvr})
        connect(p->cancelar, &QPushButton::clicked, this, [this] { m_ctx.janelas.descarregar(this); });

    Form_Load();
}

frmconfgrafico::~frmconfgrafico() = default;

// Builds the parts common to all panels: title, date filter, status filter and the two buttons.
// The result is returned by value; it can be copied because the connections made here refer to the
// widgets and not to the `Painel` itself.
frmconfgrafico::Painel frmconfgrafico::criarPainel(const char *nome, const QString &titulo, const char *sufixo,
                                                   const char *desenhar, const char *cancelar)
{
    // Appends the panel's suffix to a base name, so "chkdata" with "p" becomes "chkdatap" and
    // object names differ between panels. The return type is spelled out so that the lambda yields
    // a finished QString and not an expression that refers to temporaries.
    const auto n = [sufixo](const char *base) -> QString { return QString::fromLatin1(base) + QString::fromLatin1(sufixo); };
    Painel p;
    p.pic = construcao::novo<QWidget>(this, nome);
    auto *v = new QVBoxLayout(p.pic);
    auto *lbl = new QLabel(titulo, p.pic);
    QFont f = lbl->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    lbl->setFont(f);
    v->addWidget(lbl);

    // The temporary byte array behind `constData()` lives until the end of this statement, which
    // covers the call; the pointer must not be kept beyond it.
    p.chkdata = caixaNegrito(p.pic, n("chkdata").toLatin1().constData(), QStringLiteral("Filtrar dados por data"), dicaData());
    p.data1 = construcao::novo<CampoData>(p.pic, n("cbodata1"));
    p.data2 = construcao::novo<CampoData>(p.pic, n("cbodata2"));
    m_campos->campoData(p.data1);
    m_campos->campoData(p.data2);
    v->addWidget(p.chkdata);
    v->addWidget(construcao::rotulo(p.pic, QStringLiteral("Mostrar apenas dados entre:"), p.data1->editor()));
    auto *linhaDatas = new QHBoxLayout;
    linhaDatas->addWidget(p.data1);
    linhaDatas->addWidget(construcao::rotulo(p.pic, QStringLiteral("e"), p.data2->editor()));
    linhaDatas->addWidget(p.data2);
    linhaDatas->addStretch(1);
    v->addLayout(linhaDatas);

    p.chkestatus = caixaNegrito(p.pic, n("chkestatus").toLatin1().constData(), QStringLiteral("Filtrar dados por Estatus"),
                                dicaEstatus());
    p.frameestatus = construcao::novo<QGroupBox>(p.pic, n("frameestatus"));
    p.optpendente = construcao::novo<QRadioButton>(p.frameestatus, n("optpendente"));
    p.optpendente->setText(QStringLiteral("Apenas Pendente"));
    p.optconcluido = construcao::novo<QRadioButton>(p.frameestatus, n("optconcluido"));
    p.optconcluido->setText(QStringLiteral("Apenas Concluído"));
    auto *h = new QHBoxLayout(p.frameestatus);
    h->addWidget(p.optpendente);
    h->addWidget(p.optconcluido);
    v->addWidget(p.chkestatus);
    v->addWidget(p.frameestatus);

    // The combos go between the status and the buttons.
    v->addStretch(1);
    // The draw button has to follow the stretch directly, because `criarCombo` finds its insertion
    // point by stepping back one item from this button.
    p.desenhar = construcao::botao(p.pic, desenhar, QStringLiteral("Visualizar gráfico na tela"));
    p.cancelar = construcao::botao(p.pic, cancelar, QStringLiteral("Cancelar"));
    v->addWidget(p.desenhar);
    v->addWidget(p.cancelar);

    // A governed control is enabled exactly while its box is ticked; unticking clears nothing.
    for (QWidget *w : {static_cast<QWidget *>(p.data1), static_cast<QWidget *>(p.data2)}) {
        // Set by hand because `toggled` fires only on a change, and the box starts unticked.
        w->setEnabled(false);
        connect(p.chkdata, &QCheckBox::toggled, w, &QWidget::setEnabled);
    }
    // Disabling the group box also disables both radio buttons inside it.
    p.frameestatus->setEnabled(false);
    connect(p.chkestatus, &QCheckBox::toggled, p.frameestatus, &QWidget::setEnabled);
    return p;
}

// Adds a box and its combo to the panel, below the ones already there. With `escolha` the combo is
// set up by `m_campos` for picking from the list; without it the user may also type free text.
// `coluna` is the name that `filtros` passes on with the combo's text.
frmconfgrafico::FiltroCombo frmconfgrafico::criarCombo(Painel &p, const char *chk, const QString &legenda,
                                                       const char *cbo, const QString &coluna, bool escolha,
                                                       const QString &dica)
{
    FiltroCombo c;
    c.marcar = caixaNegrito(p.pic, chk, legenda, dica);
    c.combo = construcao::novo<QComboBox>(p.pic, cbo);
    c.coluna = coluna;
    c.escolha = escolha;
    if (escolha) {
        m_campos->comboEscolha(c.combo);
    } else {
        c.combo->setEditable(true);
        // Typed text must not become an entry of the list, or `filtros` would take it for a listed
        // name. Removing the completer stops a partial word from being completed to a whole name
        // while the user types.
        c.combo->setInsertPolicy(QComboBox::NoInsert);
        c.combo->setCompleter(nullptr);
    }
    c.combo->setEnabled(false);
    connect(c.marcar, &QCheckBox::toggled, c.combo, &QWidget::setEnabled);
    auto *v = static_cast<QVBoxLayout *>(p.pic->layout());
    // This is the position of the stretch, so each insert pushes it down and pairs pile up in call
    // order. On a fresh panel the stretch is item 6 and the button item 7: the first pair takes 6
    // and 7, and the next call finds the stretch at 8.
    const int antes = v->indexOf(p.desenhar) - 1;  // before the stretch
    v->insertWidget(antes, c.marcar);
    v->insertWidget(antes + 1, c.combo);
    // The panel keeps its own copy of the struct; both copies point to the same widgets, which
    // belong to the panel's parent widget.
    p.combos.append(c);
    return c;
}

// Fills the combos from five tables. The queries share one try block, so the first error skips the
// remaining lists and shows one message; lists already filled stay.
void frmconfgrafico::Form_Load()
{
    QComboBox *descricaop = pagar.combos[2].combo;
    QComboBox *descricaor = receber.combos[2].combo;
    const QList<QComboBox *> contas{pagar.combos[1].combo, movimento.combos[0].combo, movimento.combos[1].combo,
                                    receber.combos[1].combo, fnvr.combos[0].combo};
    QComboBox *fornecedores = pagar.combos[0].combo;
    QComboBox *clientes = receber.combos[0].combo;
    // Set before the connection is tried, so the prompts are there even when the method returns
    // early without one.
    descricaop->setEditText(QStringLiteral("Digite a descricão ou selecione plano de conta"));
    descricaor->setEditText(QStringLiteral("Digite a descricão ou selecione um plano de conta"));

    const std::shared_ptr<Conexao> conexao = conexaoEstatisticas(m_ctx);
    if (!conexao)
        return;
    try {
        // Every list in the order the table holds its rows.
        descricaop->addItems(nomes(conexao, QStringLiteral("SELECT descricao FROM pcontapagar ORDER BY rowid")));
        descricaor->addItems(nomes(conexao, QStringLiteral("SELECT descricao FROM pcontareceber ORDER BY rowid")));
        // addItems on an editable combo leaves the prompt text in place.
        descricaop->setEditText(QStringLiteral("Digite a descricão ou selecione plano de conta"));
        descricaor->setEditText(QStringLiteral("Digite a descricão ou selecione um plano de conta"));
        const QStringList bancos = nomes(conexao, QStringLiteral("SELECT banco FROM banco ORDER BY rowid"));
        // The banks are read once and given to all five account combos.
        for (QComboBox *c : contas) {
            c->addItems(bancos);
            // Preselects the last row: three banks give index 2. An empty list gives -1, which
            // means no selection.
            c->setCurrentIndex(int(bancos.size()) - 1);
        }
        const QStringList forn = nomes(conexao, QStringLiteral("SELECT nome FROM fornecedor ORDER BY rowid"));
        fornecedores->addItems(forn);
        fornecedores->setCurrentIndex(int(forn.size()) - 1);
        const QStringList cli = nomes(conexao, QStringLiteral("SELECT nome FROM cliente ORDER BY rowid"));
        clientes->addItems(cli);
        clientes->setCurrentIndex(int(cli.size()) - 1);
    } catch (const ErroBD &e) {
        // Lists that could not be read are never offered as empty ones.
        m_ctx.interacao.erro(e.descricao());
    }
}

// Compares each panel with the wanted one, so showing one hides the other three. A widget that is
// not a panel, or null, hides them all.
void frmconfgrafico::mostrarPainel(QWidget *painel)
{
    for (Painel *p : {&pagar, &receber, &movimento, &fnvr})
        p->pic->setVisible(p->pic == painel);
}

namespace {
/// A panel's dates, when it filters by them, are dates or nothing is drawn.
bool datasDoPainel(Contexto &ctx, const frmconfgrafico::Painel &p)
{
    // With the box unticked the fields are not examined, so a leftover bad date does not block the
    // chart.
    return !p.chkdata->isChecked()
        || periodoLegivel(ctx.interacao, p.data1, p.data2);
}
} // namespace

// The steps shared by the four draw handlers: stop on unreadable dates, hand over the filters
// together with the missing-date flag, and unload the window only when the chart function returns
// true. Otherwise the window stays open with the user's choices intact.
void frmconfgrafico::cmdnatelap_Click()
{
    if (!datasDoPainel(m_ctx, pagar))
        return;
    if (graficoPersonalizado(m_ctx, TabelaGrafico::Pagar, pagar.filtros(), pagar.faltaData()))
        m_ctx.janelas.descarregar(this);
}

void frmconfgrafico::cmdnatelar_Click()
{
    if (!datasDoPainel(m_ctx, receber))
        return;
    // The missing-date flag travels separately from the filters, and the chart function decides
    // what to do about it.
    if (graficoPersonalizado(m_ctx, TabelaGrafico::Receber, receber.filtros(), receber.faltaData()))
        m_ctx.janelas.descarregar(this);
}

void frmconfgrafico::cmdnatelab_Click()
{
    if (!datasDoPainel(m_ctx, movimento))
        return;
    // Unloading must remain the last step, because the window may be gone afterwards and no member
    // may be used.
    if (graficoPersonalizado(m_ctx, TabelaGrafico::Bancario, movimento.filtros(), movimento.faltaData()))
        m_ctx.janelas.descarregar(this);
}

void frmconfgrafico::cmdgradr_Click()
{
    if (!datasDoPainel(m_ctx, fnvr))
        return;
    // Takes no table argument, unlike the other three, because this chart sets expenses against
    // income.
    if (graficoDespesasReceitas(m_ctx, fnvr.filtros(), fnvr.faltaData()))
        m_ctx.janelas.descarregar(this);
}

void abrirGraficoBancario(Contexto &ctx)
{
    // `mostrar` comes first because the panel belongs to the window it returns. The panel is then
    // chosen on each call, since a window that is already open may be showing another one.
    frmconfgrafico *j = ctx.mostrar<frmconfgrafico>();
    j->mostrarPainel(j->movimento.pic);
}

} // namespace finvora
