/*
 * Builds the pop-up menus of the payables, receivables and accounts lists and opens the one asked
 * for at a given point. The first two come from one table with an entry per side, walked by
 * montarLado; the accounts menu is written out in montarCaixa. An item holds no logic of its own:
 * triggering it passes a command name to executarComando, the same route the main window's
 * controls take. View items also carry the period text they stand for, which filtroDoItem reads
 * back. The constructor builds all menus before it tries the database, so popup has them even when
 * the connection fails.
 */
#include "mainwindow/frmmenuspop.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <exception>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/icones.h"
#include "mainwindow/comandosprincipal.h"

namespace finvora {

using namespace Qt::StringLiterals;

namespace {

// Where a view item keeps the text it puts into the period filter.
constexpr char PropriedadeFiltro[] = "filtroPeriodo";

/// A submenu of one side: its member, objectName and caption.
struct SubmenuLado
{
    // A pointer to member names the field of the window that receives the menu, so the table
    // itself refers to no particular window.
    QMenu *frmmenuspop::*membro = nullptr;
    // Null marks a submenu that this side does not have; montarLado tests it for `personalizar`.
    const char *nome = nullptr;
    const char16_t *texto = nullptr;
};

/// An item of one side: its member, objectName, caption and the main window's command it runs
/// (the menu, tab or toolbar command that does the same, else a row of its own). A row without
/// a name is a separator.
struct ItemLado
{
    // Null only in separator rows, where it is never followed.
    QAction *frmmenuspop::*membro = nullptr;
    const char *nome = nullptr;
    const char16_t *texto = nullptr;
    // Left null in the view rows, since visao uses the item's own name as its command.
    const char *comando = nullptr;
};

/// An item whose caption the builder gives: its member, objectName and command.
struct ItemPeriodo
{
    // No default values here: all four period items have to be given for a side.
    QAction *frmmenuspop::*membro;
    const char *nome;
    const char *comando;
};

/// "Relatório", "Gráfico" or "Estatística": a custom choice, then the day, the month and the
/// year; some also by party and by cost or profit centre.
struct MenuPeriodos
{
    SubmenuLado menu;
    ItemPeriodo periodos[4];  // "Personalizado", "Do dia", "Do mês", "Do ano"
    // The name of `parte` alone decides whether both are added, so give both or neither.
    ItemLado parte, centro;   // none on "Gráfico"
};

/// Everything that tells the payables pop-up menu from the receivables one.
struct MenusLado
{
    SubmenuLado menu;
    // The array is walked to its full length, and an entry left out of the table would appear as a
    // separator. Change the size together with the rows of both sides.
    ItemLado topo[7];
    SubmenuLado recursos;
    ItemLado itensRecursos[12];
    MenuPeriodos relatorio, grafico, estatistica;
    SubmenuLado personalizar;  // receivables keep their views one level down; none on payables
    SubmenuLado visualizar;
    // Paired with FiltrosVisao by index, so moving a row without its filter would make the item
    // show a different period from its caption.
    ItemLado visoes[6];  // in the order of `FiltrosVisao` (comandosprincipal.h)
    QAction *frmmenuspop::*config;
    const char *nomeConfig;
};

// Paired by index with MenuPeriodos::periodos; the captions are shared by reports, charts and
// statistics on both sides.
constexpr const char16_t *TextosPeriodo[4] = {u"Personalizado", u"Do dia", u"Do mês", u"Do ano"};

} // namespace

// The order matters: the icons are prepared before montarLado asks for them on the payables side,
// and Form_Load runs last so that a connection failure finds the menus complete.
frmmenuspop::frmmenuspop(Contexto &ctx, QWidget *parent) : QMainWindow(parent), m_ctx(ctx)
{
    setObjectName(u"frmmenuspop"_s);
    icones::preparar();
    setWindowTitle(u"Menus"_s);
    montarLado(Lado::Pagar);
    montarLado(Lado::Receber);
    montarCaixa();
    Form_Load();
}

// Nothing is deleted by hand: Qt's parent objects own the menus and actions that the member
// pointers refer to.
frmmenuspop::~frmmenuspop() = default;

void frmmenuspop::Form_Load()
{
    // Catching here keeps a failed connection from leaving the constructor, which would destroy
    // the window along with its menus. Only exceptions derived from std::exception are turned into
    // a message.
    try {
        ConectarBD(m_ctx);
    } catch (const std::exception &e) {
        // The menus still pop; the items report their own failures.
        m_ctx.interacao.mensagem(u"Ocorreu o seguinte erro: "_s + QString::fromLocal8Bit(e.what()), u"erro"_s,
                                 Botoes::Ok, Icone::Critico);
    }
}

// With no parent menu the new one goes on this window's menu bar, which is how the top-level
// pop-up menus are created.
QMenu *frmmenuspop::submenu(QMenu *menu, const char *nome, const QString &texto)
{
    QMenu *m = menu ? menu->addMenu(texto) : menuBar()->addMenu(texto);
    m->setObjectName(QString::fromLatin1(nome));
    // The action that represents the submenu gets its own name, such as "popcaixa_item", so that a
    // search by "popcaixa" means the menu alone.
    m->menuAction()->setObjectName(QString::fromLatin1(nome) + u"_item"_s);
    return m;
}

// `nome` identifies the item and `comando` what it runs; they often differ, as with
// "popalterarpagar", which runs "cmdalterard". `menu` must not be null.
QAction *frmmenuspop::comando(QMenu *menu, const char *nome, const QString &texto, const char *comando)
{
    QAction *a = menu->addAction(texto);
    a->setObjectName(QString::fromLatin1(nome));
    // Through the main window's command rows: the same command, the same guard for its failures.
    const QString c = QString::fromLatin1(comando);
    // Kept on the action as well because colocarIconesPagar looks up the icon by the command's
    // name.
    a->setProperty("comando", c);
    // The lambda holds its own copy of the name. The result of executarComando is dropped, so a
    // misspelt command in the table gives no sign here.
    connect(a, &QAction::triggered, this, [this, c] { executarComando(m_ctx, c); });
    return a;
}

QAction *frmmenuspop::visao(QMenu *menu, const char *nome, const QString &texto, const QString &filtro)
{
    // The item's name is passed twice because a view item is its own command: "popvis7pagar" runs
    // the row "popvis7pagar".
    QAction *a = comando(menu, nome, texto, nome);
    a->setProperty(PropriedadeFiltro, filtro);
    return a;
}

QString frmmenuspop::filtroDoItem(const QAction *item)
{
    // An item without the property yields an empty text, the same as a null item, so callers can
    // ask about any action.
    return item ? item->property(PropriedadeFiltro).toString() : QString();
}

// Lays out one side in a fixed order: the main actions, the resources, the three period submenus,
// the views and the settings. The sides differ only in their table entry, so a change to the
// sequence reaches both menus. It also fills the member pointers, which colocarIconesPagar and
// menu() depend on.
void frmmenuspop::montarLado(Lado lado)
{
    using F = frmmenuspop;
    // Built once and shared by both calls. Rows are filled by position, so their order must follow
    // the fields of MenusLado, with payables first. An empty pair of braces is a separator inside
    // an item list, but an absent part where a submenu, `parte` or `centro` is expected.
    static const MenusLado tabela[2] = {
        {{&F::poppagar, "poppagar", u"contas a pagar"},
         {{&F::popadicionarpagar, "popadicionarpagar", u"Adicionar despesa", "mnucaddespesas"},
          {&F::popmultiplos, "popmultiplos", u"Adicionar multiplas despesas", "cmdmultiplosp"},
          {&F::popalterarpagar, "popalterarpagar", u"Alterar despesa", "cmdalterard"},
          {&F::popremoverpagar, "popremoverpagar", u"Remover despesa", "cmdremoverd"},
          {},
          {&F::popadcentrocusto, "popadcentrocusto", u"Adicionar centro de custo", "mnucentrocusto"},
          {}},
         {&F::mnurecadp, "mnurecadp", u"Recursos adicionais"},
         {{&F::mnudesppagar, "mnudesppagar", u"Gerenciamento de despesas", "mnugerendesp"},
          {&F::mnuprojecaopagar, "mnuprojecaopagar", u"Projeções e Metas", "mnumetadesp"},
          {&F::mnucomparapagar, "mnucomparapagar", u"Comparativo entre meses e anos", "mnucompdesp"},
          {&F::pophistoricoforn, "pophistoricoforn", u"Histórico por fornecedor", "mnufinforn"},
          {&F::mnuordemserv1, "mnuordemserv1", u"Gerar Ordem de Serviço", "mnuordemserv"},
          {},
          {&F::mnuvermespagar, "mnuvermespagar", u"Visualizar contas por mês", "mnuviscontmespagar"},
          {&F::mnuvencpormespagar, "mnuvencpormespagar", u"Visualizar vencimento por mês", "mnuvisvencpagar"},
          {},
          {&F::popvencpagar, "popvencpagar", u"Vencimento do mês", "mnuvencpagar"},
          {&F::popbaixapagar, "popbaixapagar", u"Efetuar Baixa", "popbaixapagar"},
          {&F::mnpoprecebopagar, "mnpoprecebopagar", u"Imprimir recibo", "cmdrecibod"}},
         {{&F::popretpagar, "popretpagar", u"Relatório"},
          {{&F::popretperpagar, "popretperpagar", "mnuretpagar"},
           {&F::popretdiapagar, "popretdiapagar", "mnuretdiadesp"},
           {&F::popretmespagar, "popretmespagar", "mnuretmesdespesas"},
           {&F::popretanopagar, "popretanopagar", "mnuretanualdespesas"}},
          {&F::popretforn, "popretforn", u"Fornecedor", "mnuretfornecedor"},
          {&F::popretcentrocusto, "popretcentrocusto", u"Centro de custo", "mnuretcentrocusto"}},
         {{&F::popgrapagars, "popgrapagars", u"Gráfico"},
          {{&F::popgrapagar, "popgrapagar", "mnugrapagar"},
           {&F::popgradiapagar, "popgradiapagar", "mnugradiadesp"},
           {&F::popgramespagar, "popgramespagar", "mnugradespmes"},
           {&F::popgranopagar, "popgranopagar", "mnugraanualdesp"}},
          {},  // no party nor centre on the charts
          {}},
         {{&F::popestpagara, "popestpagara", u"Estatística"},
          {{&F::popestpagar, "popestpagar", "mnuestpagar"},
           {&F::popestdiapagar, "popestdiapagar", "mnuestdiadesp"},
           {&F::popestmespagar, "popestmespagar", "mnuestmesdesp"},
           {&F::popestanopagar, "popestanopagar", "mnuestanualdesp"}},
          {&F::popestforn, "popestforn", u"Fornecedor", "mnuestforn"},
          {&F::popestcentrocusto, "popestcentrocusto", u"Centro de custo", "mnuestplanopagar"}},
         {},
         {&F::popvisdados, "popvisdados", u"Visualizar dados"},
         {{&F::popvistodospagar, "popvistodospagar", u"Todos os dados (Padrão)"},
          {&F::popvisdiapagar, "popvisdiapagar", u"Apenas do dia"},
          {&F::popvis7pagar, "popvis7pagar", u"Ultimos 7 dias"},
          {&F::mnuvis15pagar, "mnuvis15pagar", u"Ultimos 15 dias"},
          {&F::popvismespagar, "popvismespagar", u"Apenas deste mês"},
          {&F::popvisanopagar, "popvisanopagar", u"Apenas deste ano"}},
         &F::popconfig1,
         "popconfig1"},
        {{&F::popreceber, "popreceber", u"Contas a receber"},
         {{&F::popadicionarreceber, "popadicionarreceber", u"Adicionar receita", "mnucadrececeber"},
          {&F::popmultiplosreceber, "popmultiplosreceber", u"Adicionar multiplas receitas", "cmdmultiplosr"},
          {&F::popalterarreceber, "popalterarreceber", u"Alterar receita", "cmdalterarr"},
          {&F::popremoverreceber, "popremoverreceber", u"Remover receita", "cmdremoverr"},
          {},
          {&F::popadcentroluco, "popadcentroluco", u"Adicionar centro de lucro", "mnucentrolucro"},
          {}},
         {&F::mnurecadr, "mnurecadr", u"Recursos Adicionais"},
         {{&F::mnugenrec, "mnugenrec", u"Gerenciamento de receitas", "mnugerenlucros"},
          {&F::mnucomprec, "mnucomprec", u"Comparativo entre meses e anos", "mnucomprec"},
          {&F::mnumetarec, "mnumetarec", u"Projeções e Metas", "mnumetarec"},
          {&F::pophistoricocli, "pophistoricocli", u"Histórico de cliente", "mnufincli"},
          {&F::mnuordemserv2, "mnuordemserv2", u"Gerar Ordem de Serviço", "mnuordemserv"},
          {},
          {&F::mnuvermesrec, "mnuvermesrec", u"Visualizar contas por mês", "mnuviscontmesreceber"},
          {&F::mnuvenpormesrec, "mnuvenpormesrec", u"Visualizar vencimentos por mês", "mnuvisvencreceber"},
          {},
          {&F::popvencmesreceber, "popvencmesreceber", u"Vencimento do mês", "mnuvencreceber"},
          {&F::popbaixareceber, "popbaixareceber", u"Efetuar Baixa", "popbaixareceber"},
          {&F::popreciboreceber, "popreciboreceber", u"Imprimir recibo", "cmdrecibor"}},
         {{&F::popretrecebers, "popretrecebers", u"Relatório"},
          {{&F::popretreceber, "popretreceber", "mnuretreceber"},
           {&F::popretdiareceber, "popretdiareceber", "mnuretdialucros"},
           {&F::popmes, "popmes", "mnuretmeslucros"},
           {&F::popanoreceber, "popanoreceber", "mnuretanolucros"}},
          {&F::retcliente, "retcliente", u"Cliente", "mnuretcliente"},
          {&F::popretcentrolucro, "popretcentrolucro", u"Centro de lucro", "mnuretcentrolucro"}},
         {{&F::popgraficorecebers, "popgraficorecebers", u"Gráfico"},
          {{&F::popgraficoreceber, "popgraficoreceber", "mnugrareceber"},
           {&F::popgradiareceber, "popgradiareceber", "mnugralucrosdia"},
           {&F::popgramesreceber, "popgramesreceber", "mnugralucrosmes"},
           {&F::popgraanoreceber, "popgraanoreceber", "mnugraabuallucros"}},
          {},  // no party nor centre on the charts
          {}},
         {{&F::popestrecebers, "popestrecebers", u"Estatística"},
          {{&F::popestreceber, "popestreceber", "mnuestreceber"},
           {&F::popestdiareceber, "popestdiareceber", "mnuestdialucros"},
           {&F::popestmesreceber, "popestmesreceber", "mnuestmeslucros"},
           {&F::popestanoreceber, "popestanoreceber", "mnuestanuallucros"}},
          {&F::popestcliente, "popestcliente", u"Cliente", "mnuestcli"},
          {&F::popestcentrolucro, "popestcentrolucro", u"Centro de lucro", "mnuestplanoreceber"}},
         {&F::muperrec, "muperrec", u"Personalizar"},
         {&F::popvisdadosreceber, "popvisdadosreceber", u"Visualizar dados"},
         {{&F::popvistodosreceber, "popvistodosreceber", u"Todos os dados (Padrão)"},
          {&F::popvisdiareceber, "popvisdiareceber", u"Apenas do dia"},
          {&F::mnuvis7receber, "mnuvis7receber", u"Ultimos 7 dias"},
          {&F::mnuvis15receber, "mnuvis15receber", u"Ultimos 15 dias"},
          {&F::mnuvismesreceber, "mnuvismesreceber", u"Somente deste mês"},
          {&F::mnuvisanoreceber, "mnuvisanoreceber", u"Somente deste ano"}},
         &F::popconfig2,
         "popconfig2"},
    };
    // The index has to agree with the order of the two entries above.
    const MenusLado &t = tabela[lado == Lado::Pagar ? 0 : 1];

    // Creates the submenu, stores it in the window's field and returns it, so that calls can be
    // nested.
    const auto abrir = [this](QMenu *pai, const SubmenuLado &s) {
        return this->*s.membro = submenu(pai, s.nome, QString::fromUtf16(s.texto));
    };
    const auto colocar = [this](QMenu *m, const ItemLado &i) {
        // The name is tested before the member pointer is used, because a separator row has
        // neither.
        if (!i.nome)
            m->addSeparator();
        else
            this->*i.membro = comando(m, i.nome, QString::fromUtf16(i.texto), i.comando);
    };
    // Adds "Personalizado" above a separator, then the day, month and year. Where the side has
    // them, party and centre follow, each behind its own separator; the charts stop after the
    // year.
    const auto periodos = [&](QMenu *pai, const MenuPeriodos &p) {
        QMenu *m = abrir(pai, p.menu);
        for (int k = 0; k < 4; ++k) {
            const ItemPeriodo &i = p.periodos[k];
            this->*i.membro = comando(m, i.nome, QString::fromUtf16(TextosPeriodo[k]), i.comando);
            // Sets the custom choice apart from the fixed periods.
            if (k == 0)
                m->addSeparator();
        }
        if (p.parte.nome) {
            m->addSeparator();
            colocar(m, p.parte);
            m->addSeparator();
            colocar(m, p.centro);
        }
    };

    QMenu *m = abrir(nullptr, t.menu);
    // The last row of `topo` is empty on both sides, which draws the line above the resources
    // submenu.
    for (const ItemLado &i : t.topo)
        colocar(m, i);

    QMenu *recursos = abrir(m, t.recursos);
    for (const ItemLado &i : t.itensRecursos)
        colocar(recursos, i);
    m->addSeparator();

    periodos(m, t.relatorio);
    periodos(m, t.grafico);
    periodos(m, t.estatistica);
    m->addSeparator();

    // On receivables the inner call first opens "Personalizar" and the views go inside it; on
    // payables, which has no such entry, they hang directly from the side's menu.
    QMenu *v = abrir(t.personalizar.nome ? abrir(m, t.personalizar) : m, t.visualizar);
    for (int k = 0; k < 6; ++k) {
        const ItemLado &i = t.visoes[k];
        this->*i.membro = visao(v, i.nome, QString::fromUtf16(i.texto), QString::fromUtf16(FiltrosVisao[k]));
    }
    m->addSeparator();

    // Each side has its own action, as each menu needs an item, but both run the same command.
    this->*t.config = comando(m, t.nomeConfig, u"Configurações do software"_s, "mnuconfigsoft");

    // Has to come after the whole menu is built, because the icons are set through the member
    // pointers filled above.
    if (lado == Lado::Pagar)
        colocarIconesPagar();
}

// Must run only once the payables fields are set, since every pointer in these lists is used
// without a check. Mind the near-equal names: popgrapagar and popestpagar are the "Personalizado"
// items, while popgrapagars and popestpagara are the submenus around them.
void frmmenuspop::colocarIconesPagar()
{
    // Icons beside the main payables items, as the design has them: each the icon of the
    // command it runs; the receivables and accounts menus have none.
    for (QAction *a : {popadicionarpagar, popmultiplos, popalterarpagar, popremoverpagar, popadcentrocusto,
                       popretforn, popgrapagar, popestpagar, popestforn})
        a->setIcon(icones::doComando(a->property("comando").toString()));
    // A submenu runs no command and has no "comando" property, so its icon is looked up by its
    // object name, such as "popretpagar".
    for (QMenu *m : {popretpagar, popgrapagars, popestpagara})
        m->setIcon(icones::doComando(m->objectName()));
}

// Accounts have neither periods nor views, so this menu shares no table with the other two. An
// item added here needs its field, its object name and a command name that executarComando knows.
void frmmenuspop::montarCaixa()
{
    popcaixa = submenu(nullptr, "popcaixa", u"Caixa"_s);
    QMenu *m = popcaixa;
    popadicionarcaixa = comando(m, "popadicionarcaixa", u"Adicionar"_s, "mnucadbancos");
    popalterarcaixa = comando(m, "popalterarcaixa", u"Alterar"_s, "cmdalterarb");
    popremovercaixa = comando(m, "popremovercaixa", u"Remover"_s, "cmdremoverb");
    m->addSeparator();
    // This item, mnuextrato and mnuestbanco use their own names as command names; the others in
    // this menu borrow the command of another control.
    mnuimprimirdados = comando(m, "mnuimprimirdados", u"Imprimir dados"_s, "mnuimprimirdados");
    mnuextrato = comando(m, "mnuextrato", u"Extrato bancário"_s, "mnuextrato");
    m->addSeparator();
    mnuestbanco = comando(m, "mnuestbanco", u"Estatística por período"_s, "mnuestbanco");
    mnusaldobanco = comando(m, "mnusaldobanco", u"Saldo no dia definido"_s, "cmdsaldo");
}

// The pointers are set during construction and not replaced afterwards in this class, so the same
// menu is returned on each call.
QMenu *frmmenuspop::menu(ListaPrincipal lista) const
{
    switch (lista) {
    case ListaPrincipal::Pagar: return poppagar;
    case ListaPrincipal::Receber: return popreceber;
    case ListaPrincipal::CaixaBanco: return popcaixa;
    }
    // Reached only by a value outside the enumerators; popup then opens nothing.
    return nullptr;
}

// QMenu::popup returns at once instead of waiting for a choice, so the caller goes on while the
// menu is open and the chosen item arrives later through its triggered signal. The position is in
// screen coordinates, not those of the list.
void frmmenuspop::popup(ListaPrincipal lista, const QPoint &posicaoGlobal)
{
    if (QMenu *m = menu(lista))
        m->popup(posicaoGlobal);
}

} // namespace finvora
