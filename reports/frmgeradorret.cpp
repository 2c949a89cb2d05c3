/*
 * Lets the user compose one report from a payables section and a receivables section, each set up
 * on its own tab. An AbaGerador holds a tab's controls and turns them into a FiltroSecao; its name
 * lists are filled through a picker window, frmadicionarlista, which finds its target list by a
 * text key. On generation the ticked sections run in turn, payables first, and add their rows to
 * one shared vector and their total lines to one shared text box. A failing section is reported
 * and the other still runs. A picker needs both carregar and modificar before its add button can
 * have an effect.
 */
#include "reports/frmgeradorret.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/camposregistro.h"
#include "foundation/conectarbd.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "platform/bd.h"
#include "platform/listaview.h"
#include "reports/frmrelatorioint.h"

namespace finvora {

namespace {

// Copies the texts of all entries in list order, selected or not.
QStringList itens(const QListWidget *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

template <class W> W *criar(QWidget *pai, const char *nome, const QString &texto = {})
{
    auto *w = construcao::novo<W>(pai, nome);
    // Decided at compile time, because W may be a class without setText. For a W that is not a
    // button, texto is ignored.
    if constexpr (std::is_base_of_v<QAbstractButton, W>)
        w->setText(texto);
    return w;
}

} // namespace

// Takes a snapshot of one tab. chksecao is left out: whether the section runs at all is decided by
// cmdnatela_Click.
FiltroSecao AbaGerador::filtro() const
{
    FiltroSecao f;
    f.filtrarData = chkdata->isChecked();
    // The dates go out as text even when the box is unticked; filtrarData tells whether they
    // count.
    f.data1 = cbodata1->texto();
    f.data2 = cbodata2->texto();
    f.porVencimento = !optdata->isChecked();
    // Concluído is the fallback: it results when neither of the other two options is chosen.
    f.estatus = opttudo->isChecked()       ? EstatusIntegrado::Todos
                : optpendente->isChecked() ? EstatusIntegrado::Pendente
                                           : EstatusIntegrado::Concluido;
    // Each list travels with the state of its box, so the names are passed on even while the
    // filter is off.
    f.partes = {chkparte->isChecked(), itens(lstparte)};
    f.origens = {chkorigem->isChecked(), itens(lstorigem)};
    // Centres filter only when their box is ticked, like the other lists.
    f.centros = {chkcentro->isChecked(), itens(lstcentro)};
    return f;
}

// Builds both tabs with the same code and then connects the six add buttons from one table. The
// "Limpar lista" buttons are connected in montarAba, since they need nothing beyond their own
// list.
frmgeradorret::frmgeradorret(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmgeradorret"));
    setWindowTitle(QStringLiteral("Gerador de relatórios - Integrados"));
    XTab1 = construcao::novo<QTabWidget>(this, "XTab1");
    auto *abaP = new QWidget(XTab1);
    auto *abaR = new QWidget(XTab1);
    XTab1->addTab(abaP, QStringLiteral("Contas a pagar - Despesas"));
    XTab1->addTab(abaR, QStringLiteral("Contas a receber - receitas"));
    // Must run before the table below, which copies the button pointers that montarAba stores in
    // pagar and receber.
    montarAba(abaP, pagar, Lado::Pagar);
    montarAba(abaR, receber, Lado::Receber);
    cmdnatela = construcao::botao(this, "cmdnatela", QStringLiteral("Visualizar na tela"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(XTab1);
    v->addWidget(cmdnatela);
    connect(cmdnatela, &QPushButton::clicked, this, &frmgeradorret::cmdnatela_Click);

    // One row per add button: the picker's window title, its heading, the table it reads, and the
    // key of the list it adds to. Each key must be known to listaDaChave, or the picker's add
    // button does nothing.
    const struct
    {
        QPushButton *botao;
        const char16_t *legenda, *titulo;
        FonteLista fonte;
        const char16_t *chave;
    } adicoes[] = {
        {pagar.cmdparte, u"Adicionado fornecedor a lista", u"Adicionando um novo fornecedor a lista",
         FonteLista::Fornecedores, u"fornecedor"},
        {receber.cmdparte, u"Adicionado cliente a lista", u"Adicionando um novo cliente a lista", FonteLista::Clientes,
         u"cliente"},
        {pagar.cmdorigem, u"Adicionado conta origem a lista", u"Adicionando uma nova conta origem a lista",
         FonteLista::Contas, u"origemp"},
        {receber.cmdorigem, u"Adicionado conta origem a lista", u"Adicionando uma nova conta origem a lista",
         FonteLista::Contas, u"origemr"},
        {pagar.cmdcentro, u"Adicionado centro de custo", u"Adicionando um novo centro de custo a lista",
         FonteLista::CentrosCusto, u"custo"},
        {receber.cmdcentro, u"Adicionado centro de lucro a lista", u"Adicionando um novo centro de lucro a lista",
         FonteLista::CentrosLucro, u"lucro"},
    };
    for (const auto &a : adicoes) {
        // The texts are turned into QStrings of their own because the lambda outlives the table,
        // which is local to the constructor.
        const QString legenda = QString::fromUtf16(a.legenda), titulo = QString::fromUtf16(a.titulo),
                      chave = QString::fromUtf16(a.chave);
        const FonteLista fonte = a.fonte;
        connect(a.botao, &QPushButton::clicked, this,
                [this, legenda, titulo, fonte, chave] { adicionar(legenda, titulo, fonte, chave); });
    }
}

// Fills the given AbaGerador with the controls of one side and lays them out. Both tabs get the
// same structure; the side decides object names and captions.
void frmgeradorret::montarAba(QWidget *aba, AbaGerador &a, Lado lado)
{
    const bool p = lado == Lado::Pagar;
    // Picks the object name for the side. The names of the two sides follow no common rule, so
    // each pair is written out.
    const auto n = [p](const char *pn, const char *rn) { return p ? pn : rn; };
    QFont negrito = font();
    negrito.setBold(true);
    a.chksecao = criar<QCheckBox>(aba, n("chkpagar", "chkreceber"),
                                  p ? QStringLiteral("Filtrar dados por contas a pagar - despesas")
                                    : QStringLiteral("Filtrar dados por contas a receber - receitas"));
    a.chkdata = criar<QCheckBox>(aba, n("chkdatap", "chkdatar"), QStringLiteral("Filtrar dados por data"));
    // A separate parent keeps the two date options exclusive among themselves and independent of
    // the status options in the frame.
    auto *base = construcao::novo<QWidget>(aba, n("Picture1", "Picture2"));
    a.optdata = criar<QRadioButton>(base, n("optdatap", "optdatar"), QStringLiteral("Baseado em data de cadastro"));
    a.optvenc = criar<QRadioButton>(base, n("optvencp", "optvencr"), QStringLiteral("Baseado em vencimento"));
    a.optdata->setChecked(true);
    a.cbodata1 = construcao::novo<CampoData>(aba, n("cbodata1p", "cbodata1r"));
    a.cbodata2 = construcao::novo<CampoData>(aba, n("cbodata2p", "cbodata2r"));
    auto *frame = construcao::novo<QGroupBox>(aba, n("frameestatusr", "Frame3"));
    frame->setTitle(QStringLiteral("Mostrar dados"));
    a.opttudo = criar<QRadioButton>(frame, n("opttudop", "opttudor"), QStringLiteral("Exibir Pendentes e Concluídos"));
    a.optconcluido = criar<QRadioButton>(frame, n("optconcluidop", "optconcluidor"), QStringLiteral("Apenas Concluído"));
    a.optpendente = criar<QRadioButton>(frame, n("optpendentep", "optpendenter"), QStringLiteral("Apenas Pendente"));
    a.opttudo->setChecked(true);
    a.chkparte = criar<QCheckBox>(aba, n("chkfornecedor", "chkcliente"),
                                  p ? QStringLiteral("Filtrar dados por fornecedores:")
                                    : QStringLiteral("Filtrar dados por clientes:"));
    a.lstparte = construcao::novo<QListWidget>(aba, n("lstfornecedor", "lstcliente"));
    a.cmdparte = construcao::botao(aba, n("cmdfornecedor", "cmdcliente"), QStringLiteral("Adicionar novo"));
    a.cmdlimpaparte = construcao::botao(aba, n("lstlimparforn", "cmdlimpacliente"), QStringLiteral("Limpar lista"));
    a.chkorigem = criar<QCheckBox>(aba, n("chkorigemp", "chkorigemr"),
                                   p ? QStringLiteral("Filtrar dados por conta origem")
                                     : QStringLiteral("Filtrar dados por conta origem:"));
    a.lstorigem = construcao::novo<QListWidget>(aba, n("lstorigemp", "lstorigemr"));
    a.cmdorigem = construcao::botao(aba, n("cmdorigemp", "cmdorigemr"), QStringLiteral("Adicionar novo"));
    a.cmdlimpaorigem = construcao::botao(aba, n("cmdlimpaorigemp", "cmdlimparorigemr"), QStringLiteral("Limpar lista"));
    a.chkcentro = criar<QCheckBox>(aba, n("chkcusto", "chklucros"),
                                   p ? QStringLiteral("Filtrar dados pelos centros de custos")
                                     : QStringLiteral("Filtrar dados pelos centros de lucros:"));
    a.lstcentro = construcao::novo<QListWidget>(aba, n("lstcusto", "lstlucros"));
    a.cmdcentro = construcao::botao(aba, n("cmdcusto", "cmdlucros"), QStringLiteral("Adicionar novo"));
    a.cmdlimpacentro = construcao::botao(aba, n("cmdlimpacusto", "cmdlimparlucros"), QStringLiteral("Limpar lista"));
    for (QCheckBox *c : {a.chksecao, a.chkdata, a.chkparte, a.chkorigem, a.chkcentro})
        c->setFont(negrito);

    // Layout.
    auto *hBase = new QHBoxLayout(base);
    hBase->setContentsMargins(0, 0, 0, 0);
    hBase->addWidget(a.optdata);
    hBase->addWidget(a.optvenc);
    auto *vEst = new QVBoxLayout(frame);
    vEst->addWidget(a.opttudo);
    vEst->addWidget(a.optconcluido);
    vEst->addWidget(a.optpendente);
    auto *g = new QGridLayout(aba);
    // Next free grid row. The six entries up to the status frame take rows 0 to 5, so the first
    // filter block starts at row 6.
    int r = 0;
    g->addWidget(a.chksecao, r++, 0, 1, 3);
    g->addWidget(a.chkdata, r++, 0, 1, 3);
    g->addWidget(base, r++, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Mostrar apenas dados entre:"), aba), r++, 0, 1, 3);
    auto *datas = new QHBoxLayout;
    datas->addWidget(a.cbodata1);
    datas->addWidget(new QLabel(QStringLiteral("e"), aba));
    datas->addWidget(a.cbodata2);
    g->addLayout(datas, r++, 0, 1, 3);
    g->addWidget(frame, r++, 0, 1, 3);
    // Each block takes three rows: the first has its box in row 6 and its list in rows 7 and 8,
    // with the add and clear buttons beside it; the next two start at rows 9 and 12.
    for (auto [chk, lst, add, limpa] : {std::tuple{a.chkparte, a.lstparte, a.cmdparte, a.cmdlimpaparte},
                                        std::tuple{a.chkorigem, a.lstorigem, a.cmdorigem, a.cmdlimpaorigem},
                                        std::tuple{a.chkcentro, a.lstcentro, a.cmdcentro, a.cmdlimpacentro}}) {
        g->addWidget(chk, r++, 0, 1, 3);
        g->addWidget(lst, r, 0, 2, 2);
        g->addWidget(add, r, 2);
        g->addWidget(limpa, r + 1, 2);
        // The box has already moved r on by one; the list spans two more rows.
        r += 2;
        // The list follows its box; its names stay while it is off. "Limpar lista" works in any state.
        lst->setEnabled(false);
        connect(chk, &QCheckBox::toggled, lst, &QWidget::setEnabled);
        connect(limpa, &QPushButton::clicked, lst, &QListWidget::clear);
    }
    // Matches the unticked box at the start, because toggled reports changes only. The connections
    // below take over from the first click.
    a.cbodata1->setEnabled(false);
    a.cbodata2->setEnabled(false);
    connect(a.chkdata, &QCheckBox::toggled, a.cbodata1, &QWidget::setEnabled);
    connect(a.chkdata, &QCheckBox::toggled, a.cbodata2, &QWidget::setEnabled);
}

// Maps a picker's key to its list. Both sides have an origin list, hence "origemp" and "origemr";
// the other keys name the side by themselves.
QListWidget *frmgeradorret::listaDaChave(const QString &chave) const
{
    if (chave == u"fornecedor")
        return pagar.lstparte;
    if (chave == u"cliente")
        return receber.lstparte;
    if (chave == u"origemp")
        return pagar.lstorigem;
    if (chave == u"origemr")
        return receber.lstorigem;
    if (chave == u"custo")
        return pagar.lstcentro;
    if (chave == u"lucro")
        return receber.lstcentro;
    // An unknown key gives null, which the picker checks for before adding.
    return nullptr;
}

// Sets up the picker completely on each click: texts, names to offer, and the list that will
// receive them. Adding happens later, in cmdadicionar_Click, so this returns before any name has
// been chosen.
void frmgeradorret::adicionar(const QString &legenda, const QString &titulo, FonteLista fonte, const QString &chave)
{
    frmadicionarlista *picker = m_ctx.mostrar<frmadicionarlista>();
    picker->setWindowTitle(legenda);
    picker->lbltitulo->setText(titulo);
    picker->carregar(fonte);
    picker->modificar(this, chave);
}

void frmgeradorret::cmdnatela_Click()
{
    // A date typed in a section that will run is a date, or the report is not made at all.
    const auto datas = [](const AbaGerador &a) { return a.chksecao->isChecked() && a.chkdata->isChecked(); };
    const QString aPagar = QStringLiteral(" (contas a pagar)"), aReceber = QStringLiteral(" (contas a receber)");
    // A null field stands for a date that will not be used, because its section or its date box is
    // unticked; an unreadable text left there does not stop the report. The check comes before the
    // report window is shown.
    if (!datasLegiveis(m_ctx.interacao,
                       {{datas(pagar) ? pagar.cbodata1 : nullptr, QStringLiteral("Data inicial") + aPagar},
                        {datas(pagar) ? pagar.cbodata2 : nullptr, QStringLiteral("Data final") + aPagar},
                        {datas(receber) ? receber.cbodata1 : nullptr, QStringLiteral("Data inicial") + aReceber},
                        {datas(receber) ? receber.cbodata2 : nullptr, QStringLiteral("Data final") + aReceber}}))
        return;
    frmrelatorioint *r = m_ctx.mostrar<frmrelatorioint>();
    // The window shows only this report.
    r->limpar();
    ConectarBD(m_ctx);
    const std::shared_ptr<Conexao> conexao = m_ctx.estado->conexao;
    std::vector<LinhaLista> linhas;
    // Runs one section. An unticked one only gets its notice text. For a ticked one, summary, rows
    // and total line are added after gerarSecao has returned, so a failure there leaves none of
    // them behind.
    const auto secao = [&](Lado lado, const AbaGerador &a, QPlainTextEdit *caixa, const QString &fora) {
        if (!a.chksecao->isChecked()) {
            caixa->setPlainText(fora);
            return;
        }
        try {
            // A missing or closed connection is raised as ErroBD to take the same path as a failed
            // query: one message for each ticked section, while unticked ones still show their
            // notice.
            if (!conexao || !conexao->aberta())
                throw ErroBD(QStringLiteral("A operação não é permitida quando o objeto está fechado."));
            SecaoIntegrada s = gerarSecao(conexao, lado, a.filtro());
            caixa->setPlainText(s.resumo);
            // The rows are moved, not copied; s is not read for them again.
            for (LinhaLista &l : s.linhas)
                linhas.push_back(std::move(l));
            frmrelatorioint::acrescentar(r->txtfinanceiro, s.linhaTotal);
        } catch (const ErroBD &e) {
            // The next section still runs.
            m_ctx.interacao.erro(e.descricao());
        }
    };
    // The order of these two calls is the order in the report: payables rows and total come before
    // those of the receivables.
    secao(Lado::Pagar, pagar, r->txtpagar, QStringLiteral("Contas a pagar - débitos, não incluído no relatório!"));
    secao(Lado::Receber, receber, r->txtreceber,
          QStringLiteral("Contas a receber - créditos, não incluído no relatório!"));
    r->txtbancario->setPlainText(QStringLiteral("Movimento bancário, não incluído no relatório!"));
    // The list is filled once, with the rows of both sections together. If both failed or were
    // unticked, it receives an empty vector.
    r->lstrelatorio->preencher(std::move(linhas));
    close();
}

// Builds an empty picker. The heading, the names and the target come from
// frmgeradorret::adicionar.
frmadicionarlista::frmadicionarlista(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmadicionarlista"));
    lbltitulo = construcao::novo<QLabel>(this, "lbltitulo");
    lstitens = construcao::novo<QListWidget>(this, "lstitens");
    // Several names can be marked with Ctrl or Shift and added with one click.
    lstitens->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cmdadicionar = construcao::botao(this, "cmdadicionar", QStringLiteral("Adicionar"));
    cmdfechar = construcao::botao(this, "cmdfechar", QStringLiteral("Fechar"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(lbltitulo);
    v->addWidget(lstitens);
    auto *h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(cmdadicionar);
    h->addWidget(cmdfechar);
    v->addLayout(h);
    connect(cmdadicionar, &QPushButton::clicked, this, &frmadicionarlista::cmdadicionar_Click);
    connect(cmdfechar, &QPushButton::clicked, this, &QWidget::close);
}

// Replaces the offered names with those of one table, in rowid order. Without an open connection
// the list stays empty.
void frmadicionarlista::carregar(FonteLista fonte)
{
    // Indexed by the integer value of FonteLista, so the statements must stand in the order of its
    // values; a new value needs a statement at the same position.
    static const char *const sql[] = {"SELECT nome FROM fornecedor ORDER BY rowid", "SELECT nome FROM cliente ORDER BY rowid",
                                      "SELECT banco FROM banco ORDER BY rowid",
                                      "SELECT descricao FROM pcontapagar ORDER BY rowid",
                                      "SELECT descricao FROM pcontareceber ORDER BY rowid"};
    lstitens->clear();
    ConectarBD(m_ctx);
    const std::shared_ptr<Conexao> conexao = m_ctx.estado->conexao;
    if (!conexao || !conexao->aberta())
        return;
    try {
        Recordset rs;
        rs.Open(QString::fromLatin1(sql[int(fonte)]), conexao);
        for (; !rs.eof(); rs.MoveNext())
            lstitens->addItem(rs.textoNa(0));
    } catch (const ErroBD &e) {
        // Names read before the error stay in the list and can still be added.
        m_ctx.interacao.erro(e.descricao());
    }
}

// Sets where chosen names go. A null dialog leaves the picker without a target, and its add button
// then does nothing. UniqueConnection keeps repeated calls for the same dialog from stacking up
// connections.
void frmadicionarlista::modificar(frmgeradorret *dialogo, const QString &chave)
{
    m_dialogo = dialogo;
    m_chave = chave;
    if (dialogo) {
        // The picker goes when the dialog goes.
        connect(dialogo, &QObject::destroyed, this, &QWidget::close, Qt::UniqueConnection);
    }
}

// Adds the selected names to the target list and leaves the picker open for more.
void frmadicionarlista::cmdadicionar_Click()
{
    // A dialog that has been closed, for instance after generating its report, no longer takes
    // names, even if the object still exists.
    if (!m_dialogo || !m_dialogo->isVisible())
        return;
    QListWidget *destino = m_dialogo->listaDaChave(m_chave);
    if (!destino)
        return;
    // The snapshot holds the names present before this click. findItems looks at the live list, so
    // a name marked twice in the picker, such as two customers called "Silva", is added once.
    const QStringList ja = itens(destino);
    for (QListWidgetItem *i : lstitens->selectedItems())
        if (!ja.contains(i->text()) && destino->findItems(i->text(), Qt::MatchExactly).isEmpty())
            destino->addItem(i->text());
}

} // namespace finvora
