#include "mainwindow/frmprincipal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include "core/datas.h"
#include "foundation/bancodanificado.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/frmcarregando.h"
#include "foundation/frmdica.h"
#include "foundation/frmlogin.h"
#include "foundation/frmloginsoft.h"
#include "foundation/icones.h"
#include "foundation/opcoes.h"
#include "mainwindow/carregarcontas.h"
#include "mainwindow/comandosprincipal.h"
#include "mainwindow/layoutcolunas.h"
#include "platform/bd.h"
#include "platform/listaview.h"
#include "platform/pastas.h"

namespace finvora {

using namespace Qt::StringLiterals;

namespace {

int indice(Lado lado) { return lado == Lado::Pagar ? 0 : 1; }

QPushButton *botao(const char *nome, const QString &texto, QWidget *pai, QBoxLayout *linha)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    linha->addWidget(b);
    return b;
}

QAction *opcaoMenu(QMenu *menu, const char *nome, const QString &texto)
{
    QAction *a = menu->addAction(texto);
    a->setObjectName(QString::fromLatin1(nome));
    a->setCheckable(true);
    a->setChecked(false);
    return a;
}

} // namespace

frmprincipal::frmprincipal(Contexto &ctx, QWidget *parent) : QMainWindow(parent), m_ctx(ctx)
{
    setObjectName(u"frmprincipal"_s);
    setWindowTitle(u"Finvora"_s);
    // The design's client area: 15120 × 10665 twips.
    resize(ListaView::twipsParaPixels(15120), ListaView::twipsParaPixels(10665));

    icones::preparar();
    montarMenus();
    tbrbarra = new QToolBar(this);
    tbrbarra->setObjectName(u"tbrbarra"_s);
    tbrbarra->setWindowTitle(u"Barra de ferramentas"_s);
    tbrbarra->setMovable(false);
    addToolBar(Qt::TopToolBarArea, tbrbarra);

    montarAbas();
    imgbarra = icones::imagensCabecalho();
    lstpagar->definirImagensCabecalho(imgbarra);
    lstreceber->definirImagensCabecalho(imgbarra);
    ligarEventosListas();
    montarComandos(m_ctx, *this);  // the menu tree, the toolbar keys and the tab buttons

    statusbar = new QStatusBar(this);
    statusbar->setObjectName(u"statusbar"_s);
    setStatusBar(statusbar);
    // The welcome line is a permanent part of the bar: the tips a menu shows as the pointer
    // crosses it come and go beside it and never wipe it.
    lblstatus = new QLabel(statusbar);
    lblstatus->setObjectName(u"lblstatus"_s);
    statusbar->addPermanentWidget(lblstatus, 1);

    m_ctx.servicos.principal = this;
    m_ctx.janelas.definirPrincipal(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &frmprincipal::janelaEmFoco);
    // Logging off the desktop session closes the program without closing its windows: the
    // session asks the program to keep its data first, and that is when the layout is kept.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &frmprincipal::sessaoEncerrando);
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, &frmprincipal::sessaoEncerrando);
}

frmprincipal::~frmprincipal()
{
    if (m_ctx.servicos.principal == this)
        m_ctx.servicos.principal = nullptr;
    if (m_ctx.janelas.principal() == this)
        m_ctx.janelas.definirPrincipal(nullptr);
}

void frmprincipal::montarMenus()
{
    // The option items whose check marks the load and the activation set; the commands of the
    // menus hang on the same menus.
    mnuprincipal = menuBar()->addMenu(u"..:: Menu Principal"_s);
    mnuprincipal->setObjectName(u"mnuprincipal"_s);
    mnugenlogin = mnuprincipal->addMenu(u"Gerenciador de login"_s);
    mnugenlogin->setObjectName(u"mnugenlogin"_s);
    mnulogininiciar = opcaoMenu(mnugenlogin, "mnulogininiciar", u"Exibir menu de login ao inicar"_s);

    mnuexibir = menuBar()->addMenu(u"Exibir"_s);
    mnuexibir->setObjectName(u"mnuexibir"_s);
    mnualertavenc = opcaoMenu(mnuexibir, "mnualertavenc", u"Alertar sobre vencimentos"_s);
    mnudicadia = opcaoMenu(mnuexibir, "mnudicadia", u"Dica do dia"_s);
    mnuiniciar = opcaoMenu(mnuexibir, "mnuiniciar", u"Iniciar com o windows"_s);
    mnuexibirprincipal = opcaoMenu(mnuexibir, "mnuexibirprincipal", u"Dados na página principal"_s);
    mnuatualizarsaldo = opcaoMenu(mnuexibir, "mnuatualizarsaldo", u"Atualizar saldo automaticamente"_s);
}

void frmprincipal::montarAbas()
{
    auto *central = new QWidget(this);
    central->setObjectName(u"areaprincipal"_s);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);

    XTab = new QTabWidget(central);
    XTab->setObjectName(u"XTab"_s);
    XTab->addTab(montarAbaLancamentos(Lado::Pagar), u"DESPESAS"_s);
    XTab->addTab(montarAbaLancamentos(Lado::Receber), u"RECEITAS"_s);
    XTab->addTab(montarAbaContas(), u"CAIXAS E BANCOS"_s);
    layout->addWidget(XTab);

    // The cover that stands in for the lists while they are switched off.
    picprincipal = new QLabel(central);
    picprincipal->setObjectName(u"picprincipal"_s);
    picprincipal->setAlignment(Qt::AlignCenter);
    picprincipal->setText(u"Finvora"_s);
    picprincipal->setStyleSheet(u"QLabel#picprincipal { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                u"stop:0 #1f4e79, stop:1 #9dc3e6); color: white; font-size: 48px; }"_s);
    picprincipal->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    picprincipal->hide();
    layout->addWidget(picprincipal);

    setCentralWidget(central);
    connect(XTab, &QTabWidget::currentChanged, this, &frmprincipal::XTab_Click);
}

QComboBox *frmprincipal::montarCaixa(const CaixaFiltro &caixa, QWidget *painel)
{
    auto *combo = new QComboBox(painel);
    combo->setObjectName(QString::fromLatin1(caixa.nome));
    combo->setEditable(true);
    // The text shows any saved choice, but only a choice from the list changes it.
    combo->lineEdit()->setReadOnly(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setMinimumContentsLength(18);
    if (caixa.preenchidaPelosDados())
        combo->addItem(caixa.itemTodos());
    else
        combo->addItems(caixa.itensFixos());
    combo->setEditText(QString::fromUtf16(caixa.opcao->padrao));
    if (!caixa.dica.isEmpty())
        combo->setToolTip(caixa.dica.toString());
    return combo;
}

ListaView *frmprincipal::montarLista(Lado lado, QWidget *pai)
{
    auto *l = new ListaView(pai);
    l->setObjectName(QString::fromLatin1(perfilPrincipal(lado).lista));
    l->definirColunas(perfilPrincipal(lado).colunas());
    return l;
}

QWidget *frmprincipal::montarAbaLancamentos(Lado lado)
{
    const PerfilPrincipal &p = perfilPrincipal(lado);
    const bool pagar = lado == Lado::Pagar;
    auto *aba = new QWidget;
    aba->setObjectName(pagar ? u"abapagar"_s : u"abareceber"_s);
    auto *layout = new QVBoxLayout(aba);

    QWidget *paineis[2];
    for (int i = 0; i < 2; ++i) {
        paineis[i] = new QWidget(aba);
        paineis[i]->setObjectName(QString::fromLatin1(i == 0 ? p.painelSuperior : p.painelInferior));
        auto *linha = new QHBoxLayout(paineis[i]);
        linha->setContentsMargins(0, 0, 0, 0);
        for (int k = 0; k < 3; ++k) {
            const CaixaFiltro &caixa = p.caixas[size_t(i * 3 + k)];
            auto *rotulo = new QLabel(caixa.rotulo.toString(), paineis[i]);
            rotulo->setObjectName(QString::fromLatin1(caixa.nomeRotulo));
            QComboBox *combo = montarCaixa(caixa, paineis[i]);
            rotulo->setBuddy(combo);
            linha->addWidget(rotulo);
            linha->addWidget(combo, 1);
            m_caixas[size_t(indice(lado))][size_t(i * 3 + k)] = combo;
            connect(combo, &QComboBox::activated, this, [this, lado] { caixaFiltro_Click(lado); });
        }
        layout->addWidget(paineis[i]);
    }

    ListaView *lista = montarLista(lado, aba);
    layout->addWidget(lista, 1);
    auto *rotulo = new QLabel(p.textoInicial.toString(), aba);
    rotulo->setObjectName(QString::fromLatin1(p.rotuloTotais));
    layout->addWidget(rotulo);

    auto *botoes = new QHBoxLayout;
    layout->addLayout(botoes);
    // The controls of each tab, by the names the program has always given them.
    struct BotaoAba
    {
        QPushButton *frmprincipal::*membro;
        const char *nome;
        const char16_t *texto;
    };
    struct ControlesAba
    {
        QWidget *frmprincipal::*paineis[2];
        ListaView *frmprincipal::*lista;
        QLabel *frmprincipal::*rotulo;
        QComboBox *frmprincipal::*caixas[6];  // in PapelFiltro order
        BotaoAba botoes[8];
    };
    static const ControlesAba controles[2] = {
        {{&frmprincipal::pictoppagar, &frmprincipal::pictoppagar2}, &frmprincipal::lstpagar, &frmprincipal::lblpagarest,
         {&frmprincipal::cbofiltrop, &frmprincipal::cbotipop, &frmprincipal::cbobaseadoP, &frmprincipal::cbobancop,
          &frmprincipal::cbofornecedor, &frmprincipal::cbocentrocusto},
         {{&frmprincipal::cmdadicionard, "cmdadicionard", u"Adicionar"},
          {&frmprincipal::cmdmultiplosp, "cmdmultiplosp", u"Ad. Multiplos"},
          {&frmprincipal::cmdalterard, "cmdalterard", u"Alterar"},
          {&frmprincipal::cmdremoverd, "cmdremoverd", u"Remover"},
          {&frmprincipal::cmdhistoricoforn, "cmdhistoricoforn", u"Histórico por forn."},
          {&frmprincipal::cmdmesp, "cmdmesp", u"Visualizar venc por mês"},
          {&frmprincipal::cmdrecibod, "cmdrecibod", u"Recibo"},
          {&frmprincipal::cmdprojecaop, "cmdprojecaop", u"Projeções e metas"}}},
        {{&frmprincipal::pictopreceber, &frmprincipal::pictoprec2}, &frmprincipal::lstreceber,
         &frmprincipal::lblreceberest,
         {&frmprincipal::cbofiltror, &frmprincipal::cbotipor, &frmprincipal::cbobaseadoR, &frmprincipal::cbobancor,
          &frmprincipal::cbocliente, &frmprincipal::cbocentrolucro},
         {{&frmprincipal::cmdadicionarr, "cmdadicionarr", u"Adicionar"},
          {&frmprincipal::cmdmultiplosr, "cmdmultiplosr", u"Ad. Multiplos"},
          {&frmprincipal::cmdalterarr, "cmdalterarr", u"Alterar"},
          {&frmprincipal::cmdremoverr, "cmdremoverr", u"Remover"},
          {&frmprincipal::cmdhistoricocli, "cmdhistoricocli", u"Histórico por cliente"},
          {&frmprincipal::cmdmesr, "cmdmesr", u"Visualizar venc por mês"},
          {&frmprincipal::cmdrecibor, "cmdrecibor", u"Recibo"},
          {&frmprincipal::cmdprojecoesr, "cmdprojecoesr", u"Projeções e metas"}}},
    };
    const ControlesAba &c = controles[indice(lado)];
    this->*c.paineis[0] = paineis[0];
    this->*c.paineis[1] = paineis[1];
    this->*c.lista = lista;
    this->*c.rotulo = rotulo;
    for (const BotaoAba &b : c.botoes)
        this->*b.membro = botao(b.nome, QString::fromUtf16(b.texto), aba, botoes);
    (this->*c.botoes[1].membro)->setToolTip(u"Permite efetuar uma baixa no estoque"_s);
    for (int papel = 0; papel < 6; ++papel)
        this->*c.caixas[papel] = caixaFiltro(lado, PapelFiltro(papel));
    botoes->addStretch(1);
    return aba;
}

QWidget *frmprincipal::montarAbaContas()
{
    auto *aba = new QWidget;
    aba->setObjectName(u"abacaixabanco"_s);
    auto *layout = new QVBoxLayout(aba);
    lblbanco = new QLabel(u"Bancos e Caixa"_s, aba);
    lblbanco->setObjectName(u"lblbanco"_s);
    QFont negrito = lblbanco->font();
    negrito.setBold(true);
    lblbanco->setFont(negrito);
    layout->addWidget(lblbanco);

    lstcaixabanco = new ListaView(aba);
    lstcaixabanco->setObjectName(u"lstcaixabanco"_s);
    lstcaixabanco->definirColunas({{u"Banco/Caixa"_s, 2640, Qt::AlignLeft, {}},
                                   {u"Saldo(atual)"_s, 1840, Qt::AlignLeft, {}},
                                   {u"Informações"_s, 2640, Qt::AlignLeft, {}},
                                   {u"Saldo(Inicial)"_s, 1840, Qt::AlignLeft, {}}});
    layout->addWidget(lstcaixabanco, 1);

    auto *botoes = new QHBoxLayout;
    layout->addLayout(botoes);
    cmdadicionarb = botao("cmdadicionarb", u"Adicionar"_s, aba, botoes);
    cmdalterarb = botao("cmdalterarb", u"Alterar"_s, aba, botoes);
    cmdremoverb = botao("cmdremoverb", u"Remover"_s, aba, botoes);
    cmdextrato = botao("cmdextrato", u"Extrato bancário"_s, aba, botoes);
    cmdsaldo = botao("cmdsaldo", u"Saldo por dia"_s, aba, botoes);
    botoes->addStretch(1);
    return aba;
}

QComboBox *frmprincipal::caixaFiltro(Lado lado, PapelFiltro papel) const
{
    const PerfilPrincipal &p = perfilPrincipal(lado);
    for (size_t i = 0; i < p.caixas.size(); ++i)
        if (p.caixas[i].papel == papel)
            return m_caixas[size_t(indice(lado))][i];
    return nullptr;
}

FiltrosLista frmprincipal::filtrosAtuais(Lado lado) const
{
    FiltrosLista f;
    f.periodo = caixaFiltro(lado, PapelFiltro::Periodo)->currentText();
    f.estatus = caixaFiltro(lado, PapelFiltro::Estatus)->currentText();
    f.base = caixaFiltro(lado, PapelFiltro::Base)->currentText();
    f.banco = caixaFiltro(lado, PapelFiltro::Banco)->currentText();
    f.parte = caixaFiltro(lado, PapelFiltro::Parte)->currentText();
    f.centro = caixaFiltro(lado, PapelFiltro::Centro)->currentText();
    return f;
}

bool frmprincipal::capaVisivel() const
{
    return !picprincipal->isHidden();
}

void frmprincipal::mostrarCapa(bool visivel)
{
    picprincipal->setVisible(visivel);
    XTab->setVisible(!visivel);
}

// ---------------------------------------------------------------------------------------------
// Load, activation, layout, tabs and closing.

void frmprincipal::Form_Load()
{
    if (m_carregada)
        return;
    m_carregada = true;

    // Each step stands on its own: one that fails leaves the next to run.
    const QPixmap fundo(Pastas::recurso(u"fundo.gif"_s));
    if (!fundo.isNull()) {
        QPalette paleta = centralWidget()->palette();
        paleta.setBrush(QPalette::Window, QBrush(fundo));
        centralWidget()->setPalette(paleta);
        centralWidget()->setAutoFillBackground(true);
    }
    CarregarDados();
    XTab->setCurrentIndex(abas::Pagar);
    VerificarDica();
    lblstatus->setText(u"Seja bem vindo ao software   -   "_s + dataLonga(m_ctx.relogio.hoje()));

    mnuatualizarsaldo->setChecked(opcoes::AtualizarSaldo.ler(m_ctx.config) != u"0"_s);
    const bool desligada = opcoes::ExibirPrincipal.ler(m_ctx.config) == u"0"_s;
    mnuexibirprincipal->setChecked(!desligada);
    mostrarCapa(desligada);
    lerLoginInicia(false);

    if (opcoes::ExibirPrincipal.ler(m_ctx.config) == u"1"_s) {
        // The lists take their font while empty: set on a long list, it lays every row out again.
        aplicarFonteListas();
        CarregarContasPagar();
        dadospagar();
        // The receivables tab is not in sight: its list is read when the tab is first shown.
        if (XTab->currentIndex() == abas::Receber)
            CarregarContasReceber();
        else
            m_receberAdiada = true;
        dadosreceber();
        CarregarConfigSoft();
        Progresso::ceder();
    }
    if (opcoes::AlertasVencimento.ler(m_ctx.config) == u"1"_s) {
        mnualertavenc->setChecked(true);
        m_ctx.servicos.executar(u"VerificarVencimentos"_s);
    }
    CarregarColuna();
}

void frmprincipal::lerLoginInicia(bool desmarcarSeNao)
{
    EstadoPrograma &estado = *m_ctx.estado;
    // The login usually leaves the connection open; after a login check it has closed it.
    if (!estado.conexao || !estado.conexao->aberta())
        ConectarBD(m_ctx);
    estado.rslogininicia = std::make_shared<Recordset>();
    try {
        Recordset &rs = *estado.rslogininicia;
        rs.Open(u"SELECT * FROM login_inicia"_s, estado.conexao);
        rs.MoveLast();
        rs.MoveFirst();
        const bool exigir = rs.texto(u"exigirlogin"_s) == u"1"_s;
        if (exigir || desmarcarSeNao)
            mnulogininiciar->setChecked(exigir);
    } catch (const ErroBD &) {
        // An unreadable flag leaves the check mark as it is.
    }
}

void frmprincipal::Form_Activate()
{
    ++m_ativacoes;
    ConectarBD(m_ctx);
    SalvarColuna();
    // ConectarBD has already told the user when the file could not be opened; the flag cannot
    // be read then, and asking again would only repeat the message.
    if (m_ctx.estado->conexao && m_ctx.estado->conexao->aberta())
        lerLoginInicia(true);
    CarregarConfigSoft();
}

void frmprincipal::janelaEmFoco(QWindow *janela)
{
    if (!janela)
        return;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w == this || w->windowHandle() != janela)
            continue;
        // Only a window of the program counts as somewhere the user comes back from: message
        // boxes and the progress window do not.
        if (m_ctx.janelas.carregadas().contains(w) && w->objectName() != u"frmcarregando"_s)
            m_voltaDeOutraJanela = true;
        return;
    }
}

void frmprincipal::changeEvent(QEvent *evento)
{
    QMainWindow::changeEvent(evento);
    if (evento->type() != QEvent::ActivationChange || !isActiveWindow() || !m_carregada || m_fechando)
        return;
    if (m_primeiraAtivacao || m_voltaDeOutraJanela) {
        m_primeiraAtivacao = false;
        m_voltaDeOutraJanela = false;
        Form_Activate();
    }
}

void frmprincipal::showEvent(QShowEvent *evento)
{
    if (!m_carregada)
        Form_Load();
    if (!findChild<VerificacaoBancoInicio *>()) {
        // The file is checked once the window is up, on a thread of its own: a damaged page is
        // reported before new entries vanish into it, and the start does not wait for the check.
        auto *verificacao = new VerificacaoBancoInicio(m_ctx, this);
        verificacao->setObjectName(u"verificacaobanco"_s);
        verificacao->iniciar();
    }
    if (!m_centrada) {
        m_centrada = true;
        if (QScreen *tela = screen())
            move(tela->availableGeometry().center() - rect().center());
    }
    QMainWindow::showEvent(evento);
}

void frmprincipal::resizeEvent(QResizeEvent *evento)
{
    QMainWindow::resizeEvent(evento);
    AjustarTela();
}

void frmprincipal::AjustarTela()
{
    // The tab control, the lists and the rows of buttons follow the window's size through the
    // layouts; a size too small for the lists keeps them at their least height.
    if (QLayout *l = centralWidget()->layout())
        l->activate();
}

void frmprincipal::XTab_Click()
{
    switch (XTab->currentIndex()) {
    case abas::CaixaBanco:
        SalvarColuna();
        CarregarCaixasBancos();
        break;
    case abas::Pagar: dadospagar(); break;
    case abas::Receber:
        if (m_receberAdiada) {
            CarregarContasReceber();
            CarregarConfigSoft();  // the stripes and colours the start gives a filled list
        }
        dadosreceber();
        break;
    default: break;
    }
}

void frmprincipal::closeEvent(QCloseEvent *evento)
{
    // Closing the main window ends the program, whatever asked for it; nothing asks first.
    evento->accept();
    if (m_fechando)
        return;
    m_fechando = true;
    SalvarColuna();
    if (auto *bloqueio = m_ctx.achar<frmloginsoft>())
        m_ctx.janelas.descarregar(bloqueio);
    if (auto *login = m_ctx.achar<frmlogin>())
        m_ctx.janelas.descarregar(login);  // unloading the login unloads the rest and ends the program
    else
        encerrarPrograma(m_ctx);
}

void frmprincipal::sessaoEncerrando()
{
    // A window already closing has written the layout, and its lists may be gone.
    if (!m_fechando && m_carregada)
        SalvarColuna();
}

// ---------------------------------------------------------------------------------------------
// Lists.

void frmprincipal::carregarLista(Lado lado)
{
    if (lado == Lado::Receber)
        m_receberAdiada = false;
    // A load asked for while one of the same list yields runs once after it, on the filters
    // the boxes show then.
    m_cargas[size_t(indice(lado))].executar(
        [this, lado] { CarregarContas(m_ctx, lado, filtrosAtuais(lado), *lista(lado), *rotuloTotais(lado)); });
}

void frmprincipal::CarregarContasPagar() { carregarLista(Lado::Pagar); }
void frmprincipal::CarregarContasReceber() { carregarLista(Lado::Receber); }

void frmprincipal::CarregarColuna()
{
    for (Lado lado : {Lado::Pagar, Lado::Receber})
        LayoutColunas::carregar(*lista(lado), LayoutColunas::arquivo(lado), lado);
}

void frmprincipal::SalvarColuna()
{
    for (Lado lado : {Lado::Pagar, Lado::Receber})
        LayoutColunas::salvar(*lista(lado), LayoutColunas::arquivo(lado), lado);
}

void frmprincipal::VerificarDica()
{
    finvora::VerificarDica(m_ctx, mnudicadia);
}

// ---------------------------------------------------------------------------------------------
// JanelaPrincipal

void frmprincipal::selecionarAba(int aba)
{
    if (aba >= 0 && aba < XTab->count())
        XTab->setCurrentIndex(aba);
}

void frmprincipal::marcarMenu(const QString &item, bool marcado)
{
    for (QAction *a : {mnualertavenc, mnuatualizarsaldo, mnudicadia, mnuiniciar, mnuexibirprincipal, mnulogininiciar})
        if (a->objectName() == item)
            a->setChecked(marcado);
}

namespace {
ListaView *listaDe(const frmprincipal &p, ListaPrincipal l)
{
    switch (l) {
    case ListaPrincipal::Pagar: return p.lstpagar;
    case ListaPrincipal::Receber: return p.lstreceber;
    case ListaPrincipal::CaixaBanco: return p.lstcaixabanco;
    }
    return nullptr;
}
} // namespace

int frmprincipal::linhas(ListaPrincipal l) const { return listaDe(*this, l)->numLinhas(); }
int frmprincipal::linhaSelecionada(ListaPrincipal l) const { return listaDe(*this, l)->linhaSelecionada(); }

QString frmprincipal::textoLinha(ListaPrincipal l, int linha, int coluna) const
{
    const ListaView *v = listaDe(*this, l);
    if (linha < 0 || linha >= v->numLinhas())
        return {};
    return v->texto(linha, coluna);
}

void frmprincipal::removerLinha(ListaPrincipal l, int linha)
{
    ListaView *v = listaDe(*this, l);
    if (linha >= 0 && linha < v->numLinhas())
        v->removerLinha(linha);
}

// ---------------------------------------------------------------------------------------------

void registrarPrincipal(Contexto &ctx)
{
    ctx.estado->abrirPrincipal = [&ctx](bool carregarDados) {
        frmprincipal *p = ctx.janela<frmprincipal>();
        p->Form_Load();
        Janelas::exibir(p);
        if (carregarDados)
            p->CarregarDados();
    };
}

} // namespace finvora
