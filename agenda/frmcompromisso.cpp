/*
 * Shows stored appointments in two list windows: one for daily work, where they are added, edited,
 * removed and filtered by date, and a report window that only displays, prints and saves them.
 * Both share the column setup, the export texts and one loading helper, which hands a query and a
 * row builder to the base window's loader. An edit reads the record again from the database by the
 * selected row's key, then shows the dialog and fills it. The menu functions build a query and a
 * heading for today, this month or everything, and the registration at the end ties them to
 * command names.
 */
#include "agenda/frmcompromisso.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>

#include "agenda/compromissos.h"
#include "agenda/frmcadcompromisso.h"
#include "core/datas.h"
#include "core/periodo.h"
#include "foundation/camposregistro.h"
#include "foundation/conectarbd.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/preparojanela.h"
#include "platform/listaview.h"

namespace finvora {

using namespace Qt::StringLiterals;
using construcao::novo;

namespace {

// Sizes and positions in these windows are written in twips, a twentieth of a point, and pass
// through here before they reach Qt, which expects pixels. A number given to setGeometry or resize
// without px would be on another scale.
int px(int twips)
{
    return ListaView::twipsParaPixels(twips);
}

// Toolbar and heading above the list; the list ends this far above the window's bottom edge.
constexpr int TopoListaTwips = 945;
constexpr int BandaTwips = 1800;
constexpr int PainelTwips = 615;

QString exibindoTodos()
{
    return u"Exibindo todos os compromissos"_s;
}

// Sets the same appointment columns in both windows, which differ only in the width of the title
// column and the font size: 3340 and 12 points in the working list, 3441 and 9.75 in the report.
// The fractional size is why setPointSizeF is used.
QList<ColunaLista> colunasAgenda(ListaView *lista, int larguraTitulo, double pontos)
{
    const QList<ColunaLista> c = compromissos::colunas(larguraTitulo);
    lista->definirColunas(c);
    QFont f(u"Arial"_s);
    f.setPointSizeF(pontos);
    lista->setFont(f);
    return c;
}

// Fills a window's list with the appointment rows of a query, the days counted from the day of
// each row's reading.
bool carregarAgenda(Contexto &ctx, const std::function<bool(const QString &, const Valores &,
                                                            const std::function<LinhaLista(const Recordset &)> &,
                                                            const QString &)> &carregar,
                    const QString &sql, const Valores &valores, const QString &titulo)
{
    // The field lookup is made from the first row's recordset and reused for the later rows, so a
    // query without rows never builds it. It sits behind a shared pointer because std::function
    // copies its callable: all copies must see the same lookup, and a plain captured optional
    // could not be filled inside this const lambda.
    auto campos = std::make_shared<std::optional<compromissos::Campos>>();
    // The row builder holds the address of the context, not a copy, so it reads the clock of the
    // running program.
    Contexto *c = &ctx;
    return carregar(sql, valores, [campos, c](const Recordset &rs) {
        if (!*campos)
            campos->emplace(rs);
        return compromissos::linha(rs, **campos, c->relogio.hoje());
    }, titulo);
}

// Both windows export under the same file title and dialog captions. Only the print title differs,
// as it is the window's own title in capitals: "Lista de compromissos" prints as "LISTA DE
// COMPROMISSOS", the report window as "RELATÓRIOS DE COMPROMISSOS".
JanelaLista::Saida saidaAgenda(const QWidget *janela)
{
    JanelaLista::Saida s;
    s.tituloArquivo = u"LISTA DE COMPROMISSO"_s;
    s.tituloImpressao = janela->windowTitle().toUpper();
    s.dialogoTxt = u"Salvar lista de compromissos em txt"_s;
    s.dialogoHtml = u"Salvar lista de compromissos em html"_s;
    s.imprimeVazia = true;
    s.rotuloFiltro = u"Filtrado por: "_s;
    s.rotuloTotal = u"Total de compromissos: "_s;
    s.pontosImpressao = 0;
    s.nomeDoRelatorio = true;
    return s;
}

// Packs one action for the toolbar, the menu and the keyboard. The report window passes a null
// item and empty menu texts, which leaves its commands without a menu entry, and an empty shortcut
// text leaves the key sequence at its default.
JanelaLista::Comando comando(const char *chave, const QString &barra, const QString &dica, const char *item,
                             const QString &menu, const QString &atalho, std::function<void()> f)
{
    JanelaLista::Comando c;
    c.chave = chave;
    c.legendaBarra = barra;
    c.dica = dica;
    c.item = item;
    c.legendaMenu = menu;
    if (!atalho.isEmpty())
        c.atalho = QKeySequence(atalho);
    c.executar = std::move(f);
    return c;
}

} // namespace

// ---- frmcompromisso

frmcompromisso::frmcompromisso(Contexto &ctx, QWidget *parent)
    : JanelaLista(ctx, parent, LocalChave::ChaveDaLinha, BandaTwips)
{
    setObjectName(u"frmcompromisso"_s);
    setWindowTitle(u"Lista de compromissos"_s);
    QFont fonteTopo = lbltopo->font();
    fonteTopo.setPointSize(12);
    lbltopo->setFont(fonteTopo);
    lbltopo->setText(exibindoTodos());

    // The list is created and given its columns before definirLista hands it to the base window,
    // and all of this comes before the first load at the end of the constructor.
    lstcompromisso = novo<ListaView>(this, "lstcompromisso");
    colunasAgenda(lstcompromisso, 3340, 12);
    lstcompromisso->move(0, px(TopoListaTwips));
    definirLista(lstcompromisso, BotaoMenu::Meio);

    // The bottom panel holds the date filter and borrows the heading's palette, so the two bands
    // share their colours. The positions below are relative to the panel, not to the window.
    Picture1 = novo<QFrame>(this, "Picture1");
    Picture1->setAutoFillBackground(true);
    Picture1->setPalette(lbltopo->palette());
    cbodata1 = novo<CampoData>(Picture1, "cbodata1");
    cbodata2 = novo<CampoData>(Picture1, "cbodata2");
    Label1 = construcao::rotulo(Picture1, u"Mostrar compromissos entre a data de:"_s, cbodata1, "Label1");
    Label2 = construcao::rotulo(Picture1, u"e"_s, cbodata2, "Label2");
    cmdfiltrar = construcao::botao(Picture1, "cmdfiltrar", u"Verificar"_s);
    cmdtudo = construcao::botao(Picture1, "cmdtudo", u"Mostrar tudo"_s);
    Label1->setGeometry(px(120), px(180), px(2900), px(255));
    cbodata1->setGeometry(px(3060), px(135), px(1700), px(315));
    Label2->setGeometry(px(4860), px(180), px(200), px(255));
    cbodata2->setGeometry(px(5160), px(135), px(1700), px(315));
    cmdfiltrar->setGeometry(px(7000), px(105), px(1300), px(375));
    cmdtudo->setGeometry(px(8400), px(105), px(1500), px(375));
    // The progress bar already exists at this point; giving it a new parent moves it into the
    // filter panel, to the right of the buttons. The explicit hide keeps it from appearing
    // together with the panel.
    barraprogresso->setParent(Picture1);
    barraprogresso->setGeometry(px(10000), px(165), px(2400), px(255));
    barraprogresso->hide();
    // Alt+letter acts from the two pickers and the two buttons as from the list.
    for (QWidget *w : std::initializer_list<QWidget *>{cbodata1->editor(), cbodata2->editor(), cmdfiltrar, cmdtudo})
        ligarAtalhos(w);

    QList<Comando> comandos;
    comandos << comando("novo", u"&Novo compromisso"_s, u"Cadastrar novo compromisso"_s, "mnuadicionar",
                        u"Adicionar compromisso"_s, u"Ctrl+N"_s, [this] { adicionar(); });
    comandos << comando("editar", u"&Editar compromisso"_s, u"Editar o compromisso selecionado"_s, "mnueditar",
                        u"Editar compromisso"_s, u"Ctrl+E"_s, [this] { editar(); });
    comandos << comando("remover", u"&Remover"_s, u"Remove o compromisso selecionado"_s, "mnuremover",
                        u"Remover compromisso"_s, u"Ctrl+R"_s, [this] { remover(); });
    // last() is the entry appended just before, so these two flags belong to "remover". Inserting
    // another command above them would move the separators to that command.
    comandos.last().separadorBarra = true;
    comandos.last().separadorMenu = true;
    comandos << comando("imprimir", u"&Imprimir lista"_s, u"Imprimir a lista de compromisso"_s, "mnuimprimir",
                        u"Imprimir lista"_s, u"Ctrl+I"_s, [this] { Imprimir(); });
    comandos << comando("html", u"&Salvar em HTML"_s, u"Salva a lista de compromisso em html"_s, "mnuhtml",
                        u"Salvar em HTML"_s, u"Ctrl+S"_s, [this] { HTML(); });
    comandos << comando("txt", u"Salvar em &TXT"_s, u"Salva a lista de compromisso em txt"_s, "mnutxt",
                        u"Salvar em TXT"_s, u"Ctrl+T"_s, [this] { txt(); });
    definirComandos(comandos);

    connect(cmdfiltrar, &QPushButton::clicked, this, &frmcompromisso::Carregarfiltro);
    connect(cmdtudo, &QPushButton::clicked, this, &frmcompromisso::Carregartudo);

    resize(px(12000), px(7200));
    setWindowState(Qt::WindowMaximized);
    // Loading comes last, when the list, its commands and the progress bar are in place, so the
    // window opens already filled with all appointments.
    Carregartudo();
}

frmcompromisso::~frmcompromisso() = default;

// Keeps the filter panel at the bottom edge over the full width. With a window 700 pixels high and
// a panel of 41, the panel starts at 659.
void frmcompromisso::ajustarLayout()
{
    const int painel = px(PainelTwips);
    Picture1->setGeometry(0, height() - painel, width(), painel);
}

void frmcompromisso::Carregartudo()
{
    // carregarConsulta is a member, so the free helper receives it wrapped in a lambda bound to
    // this window. Appointments on the same date are ordered by their code, which keeps their
    // sequence the same from one load to the next.
    carregarAgenda(
        m_ctx, [this](auto &&...a) { return carregarConsulta(a...); },
        u"SELECT * FROM compromisso ORDER BY data ASC, \"código\" ASC"_s, {}, exibindoTodos());
}

// Loads the appointments between the two picked dates, both ends included. Any early return leaves
// the list and its heading as they were.
void frmcompromisso::Carregarfiltro()
{
    if (!periodoLegivel(m_ctx.interacao, cbodata1, cbodata2))
        return;
    const QDate de = cbodata1->data(), ate = cbodata2->data();
    // A date left blank is refused here with its own message, since the query needs both limits.
    if (!de.isValid() || !ate.isValid()) {
        m_ctx.interacao.mensagem(u"As datas devem ser preenchidas!"_s, u"Erro"_s, Botoes::Ok, Icone::Exclamacao);
        return;
    }
    // The two dates fill the question marks in order, start first. The heading shows the
    // difference between them, not the number of dates covered: from 1 to 10 March it says 9 days.
    carregarAgenda(m_ctx, [this](auto &&...a) { return carregarConsulta(a...); },
                   u"SELECT * FROM compromisso WHERE data BETWEEN ? AND ? ORDER BY data ASC, \"código\" ASC"_s,
                   {dataParaGravar(de), dataParaGravar(ate)},
                   u"Filtrando dados entre as datas de "_s + cbodata1->texto() + u" e "_s + cbodata2->texto()
                       + u" - "_s + QString::number(de.daysTo(ate)) + u" dias"_s);
}

void frmcompromisso::editar()
{
    // An empty list and a missing selection both end the edit silently, before the database is
    // touched.
    if (lstcompromisso->numLinhas() == 0)
        return;
    const QString chave = chaveSelecionada();
    if (chave.isEmpty())
        return;
    // The row's key is the appointment's code as text; the dialog and the queries work with the
    // number.
    const qint64 codigo = chave.toLongLong();
    // The record is read before the dialog is shown, so a failed connection or query leaves no
    // half-filled dialog open. The optional stays empty when no appointment has this code.
    std::optional<Compromisso> lido;
    try {
        // The last task may have closed the connection: open it when it is not open.
        if (!m_ctx.estado->conexao || !m_ctx.estado->conexao->aberta())
            ConectarBD(m_ctx);
        // The connection is fetched again after the possible ConectarBD call, because the one
        // tested above may have been missing or closed.
        const auto conexao = m_ctx.estado->conexao;
        if (!conexao || !conexao->aberta())
            return;  // ConectarBD has told why
        lido = compromissos::ler(*conexao, codigo);
    } catch (const ErroBD &e) {
        m_ctx.interacao.erro(e.descricao());
        return;
    }
    // The key is handed over even when nothing was read, and that is what lets the later save find
    // out that the appointment is gone.
    frmcadcompromisso *d = m_ctx.mostrar<frmcadcompromisso>();
    d->definirLegendas(u"Editar compromisso"_s, u"&Editar compromisso"_s);
    d->definirChave(codigo);
    // An appointment removed meanwhile leaves the boxes as they were; saving then says so.
    if (lido) {
        d->txtdescricao->setPlainText(lido->descricao);
        d->txthora->setText(lido->hora);
        d->txtlocal->setText(lido->local);
        // A stored text that is no date stays visible as it is: the dialog then refuses it rather
        // than write the appointment back without its date.
        const QDate data = dataDeGravada(lido->data);
        if (data.isValid() || lido->data.trimmed().isEmpty())
            d->cbodata->setData(data);
        else
            d->cbodata->editor()->setText(lido->data);
        d->txttitulo->setText(lido->titulo);
    }
    // An edit never rewrites the title, so its box is locked; adicionar unlocks it again when the
    // dialog is next used for a new appointment.
    d->txttitulo->setEnabled(false);
}

void frmcompromisso::adicionar()
{
    frmcadcompromisso *d = m_ctx.mostrar<frmcadcompromisso>();
    d->definirLegendas(u"Cadastrar novo compromisso"_s, u"&Adicionar compromisso"_s);
    // A dialog left in edit mode keeps its texts but no longer points at that appointment.
    d->definirChave(std::nullopt);
    d->txttitulo->setEnabled(true);
}

// Turns the row's key text into the numeric code and returns what the delete reports. A text that
// is not a number becomes 0.
int frmcompromisso::excluir(Conexao &conexao, const QString &chave)
{
    return compromissos::remover(conexao, chave.toLongLong());
}

void frmcompromisso::avisarFalhaRemover(const QString &descricao)
{
    m_ctx.interacao.erro(descricao);
}

QString frmcompromisso::textoNaoEncontrado() const
{
    return u"o compromisso não foi encontrado"_s;
}

JanelaLista::Saida frmcompromisso::saida() const
{
    return saidaAgenda(this);
}

// ---- frmretcompromisso

frmretcompromisso::frmretcompromisso(Contexto &ctx, QWidget *parent)
    : JanelaLista(ctx, parent, LocalChave::ChaveDaLinha, BandaTwips)
{
    setObjectName(u"frmretcompromisso"_s);
    setWindowTitle(u"Relatórios de compromissos"_s);
    lbltopo->clear();

    lstcompromisso = novo<ListaView>(this, "lstcompromisso");
    colunasAgenda(lstcompromisso, 3441, 9.75);
    lstcompromisso->move(0, px(TopoListaTwips));
    // The report list gets no menu button, in line with its commands, which have no menu entries
    // either.
    definirLista(lstcompromisso, BotaoMenu::Nenhum, false);

    lblbaixo = novo<QLabel>(this, "lblbaixo");
    lblbaixo->setAutoFillBackground(true);
    lblbaixo->setPalette(lbltopo->palette());
    lblbaixo->setFont(lbltopo->font());
    // The report window has no filter panel, so the progress bar stays a direct child of the
    // window and ajustarLayout places it under the total.
    barraprogresso->setParent(this);
    barraprogresso->hide();

    QList<Comando> comandos;
    comandos << comando("imprimir", u"Imprimir lista"_s, u"Imprimir a lista de compromisso"_s, nullptr, {}, {},
                        [this] { Imprimir(); });
    comandos << comando("html", u"Salvar em HTML"_s, u"Salva a lista de compromisso em html"_s, nullptr, {}, {},
                        [this] { HTML(); });
    comandos << comando("txt", u"Salvar em TXT"_s, u"Salva a lista de compromisso em txt"_s, nullptr, {}, {},
                        [this] { txt(); });
    comandos << comando("fechar", u"Fechar"_s, u"Fechar a lista de compromisso"_s, nullptr, {}, {},
                        [this] { m_ctx.janelas.descarregar(this); });
    definirComandos(comandos);

    resize(px(11400), px(6600));
}

frmretcompromisso::~frmretcompromisso() = default;

void frmretcompromisso::ajustarLayout()
{
    // QRect::bottom() is the last row inside the rectangle, so one is added to reach the first
    // free pixel: a list at y 63 and 300 high has bottom 362, and the total starts at 363. The bar
    // begins 420 twips below the list, 75 under the total's lower edge, as that label is 345 high.
    const int base = lstcompromisso->geometry().bottom() + 1;
    lblbaixo->setGeometry(0, base, width(), px(345));
    barraprogresso->setGeometry(px(120), base + px(420), px(2400), px(255));
}

// Loads the rows first, because the total is counted from the list itself. The heading is set
// whatever the outcome, so a failed report still shows which one was asked for.
void frmretcompromisso::mostrarRelatorio(const QString &sql, const Valores &valores, const QString &titulo)
{
    const bool lido = carregarAgenda(
        m_ctx, [this](auto &&...a) { return carregarConsulta(a...); }, sql, valores, titulo);
    lbltopo->setText(titulo);
    // A report that could not be read has no total: zero appointments would be a false answer.
    lblbaixo->setText(lido ? u"Total de compromissos: "_s + QString::number(lstcompromisso->numLinhas()) : QString());
}

JanelaLista::Saida frmretcompromisso::saida() const
{
    return saidaAgenda(this);
}

// ---- the main window's reports

namespace {

// Shows the window before loading, so the query and any error message run with the report already
// on screen.
void relatorio(Contexto &ctx, const QString &sql, const Valores &valores, const QString &titulo)
{
    frmretcompromisso *j = ctx.mostrar<frmretcompromisso>();
    j->mostrarRelatorio(sql, valores, titulo);
}

} // namespace

void mnuretcompdia_Click(Contexto &ctx)
{
    // The day is read once, so the query and the heading name the same date even if midnight
    // passes between them.
    const QDate hoje = ctx.relogio.hoje();
    relatorio(ctx, u"SELECT * FROM compromisso WHERE data = ?"_s, {padraoPeriodo(PeriodoCorrente::Dia, hoje)},
              u"Mostrando todos os compromissos de hoje - "_s + dataLonga(hoje));
}

void mnuretcompmes_Click(Contexto &ctx)
{
    const QDate hoje = ctx.relogio.hoje();
    // The month is matched by a text pattern on the stored date, bound as a parameter like any
    // other value.
    relatorio(ctx, u"SELECT * FROM compromisso WHERE data LIKE ?"_s, {padraoPeriodo(PeriodoCorrente::Mes, hoje)},
              u"Mostrando todos os compromissos do mês - "_s + nomeMesMinusculo(hoje.month()));
}

void mnuretcompgeral_Click(Contexto &ctx)
{
    relatorio(ctx, u"SELECT * FROM compromisso"_s, {}, u"Mostrando todos os compromissos "_s);
}

void registrarCompromissos(Contexto &ctx)
{
    // The registered functions keep the context's address and run long after this call returns, so
    // the context must outlive the registry. The list window opens through abrirPreparada; the
    // reports show their window themselves.
    Contexto *c = &ctx;
    const auto s = Subsistema::Compromissos;
    ctx.servicos.registrar(s, u"frmcompromisso"_s, [c] { abrirPreparada<frmcompromisso>(*c, u"frmcompromisso"); });
    ctx.servicos.registrar(s, u"mnuretcompdia_Click"_s, [c] { mnuretcompdia_Click(*c); });
    ctx.servicos.registrar(s, u"mnuretcompmes_Click"_s, [c] { mnuretcompmes_Click(*c); });
    ctx.servicos.registrar(s, u"mnuretcompgeral_Click"_s, [c] { mnuretcompgeral_Click(*c); });
}

} // namespace finvora
