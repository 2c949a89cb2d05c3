/*
 * Builds the two-tab centre window of one side and keeps its list, the database and the open entry
 * dialogs in step. The click handlers write through gravacaocentro, and after a successful write
 * carregar reads the list again. An added centre reaches the shown dialogs at once, whereas
 * renames are only noted in m_renomeados and handed over by Form_Unload when the window closes. If
 * no entry dialog of the side is shown at that moment, the main window reloads its accounts
 * instead. Entering the second tab recomputes the summary.
 */
#include "centres/janelacentro.h"

#include <algorithm>

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "centres/gravacaocentro.h"
#include "foundation/conectarbd.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/janelaprincipal.h"
#include "platform/bd.h"
#include "platform/listaview.h"

namespace finvora {

using construcao::botao;

namespace {

// The connection every piece of work opens anew; a closed one fails in the caller's own handling.
Conexao &conexaoAberta(Contexto &ctx)
{
    return *conexaoDoTrabalho(ctx);
}

} // namespace

JanelaCentro::JanelaCentro(Contexto &ctx, Lado lado, QWidget *parent)
    : QWidget(parent, Qt::Window), m_ctx(ctx), m_lado(lado), m_perfil(perfilCentro(lado))
{
    setObjectName(QString::fromLatin1(m_perfil.janela));
    setWindowTitle(m_perfil.centro());

    XTab = construcao::novo<QTabWidget>(this, "XTab");

    // Tab 0: the register.
    auto *cadastro = new QWidget(XTab);
    cadastro->setObjectName(QStringLiteral("abacadastro"));
    txtnome = construcao::caixa(cadastro, "txtnome", {});
    Label1 = construcao::rotulo(cadastro, m_perfil.rotuloNome, txtnome, "Label1");
    cmdcad = botao(cadastro, "cmdcad", QStringLiteral("Cadastrar"));
    lstcentro = new ListaView(cadastro);
    lstcentro->setObjectName(QString::fromLatin1(m_perfil.lista));
    lstcentro->definirColunas({{m_perfil.cabecalhoLista, 5000, Qt::AlignLeft, {}}});
    Label2 = construcao::rotulo(cadastro, m_perfil.rotuloLista, lstcentro, "Label2");
    cmdeditar = botao(cadastro, "cmdeditar", QStringLiteral("Editar selecionado"));
    cmdremover = botao(cadastro, "cmdremover", QStringLiteral("Remover selecionado"));
    {
        auto *g = new QGridLayout(cadastro);
        g->addWidget(Label1, 0, 0, 1, 2);
        g->addWidget(txtnome, 1, 0);
        g->addWidget(cmdcad, 1, 1);
        g->addWidget(Label2, 2, 0, 1, 2);
        g->addWidget(lstcentro, 3, 0, 1, 2);
        auto *b = new QHBoxLayout;
        b->addWidget(cmdeditar);
        b->addWidget(cmdremover);
        g->addLayout(b, 4, 0, 1, 2);
    }
    XTab->addTab(cadastro, QStringLiteral("Cadastrar / Alterar"));

    // Tab 1: the summary.
    auto *aba = new QWidget(XTab);
    aba->setObjectName(QStringLiteral("abaresumo"));
    lstplanos = new ListaView(aba);
    lstplanos->setObjectName(QStringLiteral("lstplanos"));
    // The order of these five columns is a contract: resumo fills the cells in it, and
    // cmdImprimir_Click reads columns 1 to 4 by index.
    lstplanos->definirColunas({{QStringLiteral("ID"), 600, Qt::AlignLeft, QString::fromLatin1(ColunaLista::TagNumero)},
                               {m_perfil.centro(), 2800, Qt::AlignLeft, {}},
                               {QStringLiteral("Pendentes"), 1900, Qt::AlignLeft, {}},
                               {m_perfil.cabecalhoConcluidas, 1900, Qt::AlignLeft, {}},
                               {QStringLiteral("Total"), 1900, Qt::AlignLeft, {}}});
    lblgeral = construcao::novo<QLabel>(aba, "lblgeral");
    lblgeral->setWordWrap(true);
    barraprogresso = construcao::novo<QProgressBar>(aba, "barraprogresso");
    barraprogresso->hide();
    cmdImprimir = botao(aba, "cmdImprimir", QStringLiteral("Imprimir Resumo"));
    cmdtxt = botao(aba, "cmdtxt", QStringLiteral("Salvar em TXT"));
    cmdhtml = botao(aba, "cmdhtml", QStringLiteral("Salvar em HTML"));
    {
        auto *v = new QVBoxLayout(aba);
        v->addWidget(lstplanos);
        v->addWidget(lblgeral);
        v->addWidget(barraprogresso);
        auto *b = new QHBoxLayout;
        for (QPushButton *p : {cmdImprimir, cmdtxt, cmdhtml})
            b->addWidget(p);
        v->addLayout(b);
    }
    XTab->addTab(aba, QStringLiteral("Resumo"));

    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(XTab);
    resize(640, 480);

    connect(cmdcad, &QPushButton::clicked, this, &JanelaCentro::cmdcad_Click);
    connect(cmdeditar, &QPushButton::clicked, this, &JanelaCentro::cmdeditar_Click);
    connect(cmdremover, &QPushButton::clicked, this, &JanelaCentro::cmdremover_Click);
    connect(cmdtxt, &QPushButton::clicked, this, &JanelaCentro::cmdtxt_Click);
    connect(cmdhtml, &QPushButton::clicked, this, &JanelaCentro::cmdhtml_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &JanelaCentro::cmdImprimir_Click);
    // Needs the widgets built above, as it uses XTab, lstcentro and barraprogresso.
    Form_Load();
    // Connected last, so the index changes made while the tabs are added and Form_Load runs do not
    // reach XTab_Switch.
    connect(XTab, &QTabWidget::currentChanged, this, &JanelaCentro::XTab_Switch);
}

JanelaCentro::~JanelaCentro() = default;

void JanelaCentro::Form_Load()
{
    XTab->setCurrentIndex(0);
    carregar();
    m_relatorios.Progresbar(barraprogresso);
}

void JanelaCentro::carregar()
{
    // A list that cannot be read stays empty: the user sees no centre rather than a message.
    lstcentro->limpar();
    QStringList nomes;
    try {
        // Must come before estado->conexao is read, since each piece of work opens the connection
        // anew.
        ConectarBD(m_ctx);
        nomes = gravacaocentro::centros(m_ctx.estado->conexao, m_lado, m_perfil.listaPorNome);
    } catch (const ErroBD &) {
        return;
    }
    std::vector<LinhaLista> linhas;
    linhas.reserve(size_t(nomes.size()));
    for (const QString &n : nomes)
        linhas.push_back(LinhaLista{{n}, {}, {}});
    lstcentro->preencher(std::move(linhas));
    // The selection goes back to the first row after each reload, so a centre just added or
    // renamed does not stay selected.
    if (lstcentro->numLinhas() > 0)
        lstcentro->selecionarLinha(0);
}

// The empty result does not reach the database: cmdeditar_Click and cmdremover_Click return on an
// empty list before they ask for the name.
QString JanelaCentro::nomeSelecionado() const
{
    if (lstcentro->numLinhas() == 0)
        return {};
    const int linha = lstcentro->linhaSelecionada();
    return lstcentro->texto(linha < 0 ? 0 : linha, 0);
}

QList<QWidget *> JanelaCentro::dialogosDoLado() const
{
    // The entry dialogs live above this subsystem: found by class name in the registry, told
    // apart by the side they work on, refreshed through their loaders by name.
    QList<QWidget *> dialogos;
    const QString tabela = m_perfil.lado.tabelaTexto();
    for (const char *classe : {"finvora::frmadicionar", "finvora::frmeditar"}) {
        for (QWidget *w : m_ctx.janelas.carregadas()) {
            // className() gives the exact class with its namespace, so the strings above must
            // follow any renaming of the dialog classes; otherwise the dialogs are silently not
            // found. Windows that are loaded but hidden are left out.
            if (qstrcmp(w->metaObject()->className(), classe) == 0 && w->isVisible()
                && w->property("tabela").toString() == tabela)
                dialogos << w;
        }
    }
    return dialogos;
}

// Works out which centre each shown dialog stands for and records its newest name, without
// touching the box. Example: the box shows A and the user renames A to B, so (dialog, B) is
// stored. If B then becomes C, the box still reads A, but the stored B matches the old name and
// turns into C.
void JanelaCentro::seguirRenomeacao(const QString &antigo, const QString &novo)
{
    for (QWidget *d : dialogosDoLado()) {
        auto *combo = d->findChild<QComboBox *>(QStringLiteral("txtdescricao"));
        if (!combo)
            continue;
        auto it = std::find_if(m_renomeados.begin(), m_renomeados.end(),
                               [d](const auto &r) { return r.first.data() == d; });
        // The centre the dialog shows: the one its box names, or the one a rename gave it.
        const QString mostrado = it != m_renomeados.end() ? it->second : combo->currentText();
        // This dialog shows some other centre, so the rename does not concern it.
        if (compararTexto(mostrado, antigo) != 0)
            continue;
        if (it != m_renomeados.end()) {
            it->second = novo;
            continue;
        }
        m_renomeados.emplace_back(d, novo);
        // A change of the box means the user chose another centre, and the noted name must not
        // overwrite that choice at close. Entries whose dialog has been destroyed have a null
        // QPointer and are swept out in the same pass. Qt drops the connection when the combo or
        // this window is destroyed.
        connect(combo, &QComboBox::currentTextChanged, this, [this, d] {
            std::erase_if(m_renomeados, [d](const auto &r) { return r.first.isNull() || r.first.data() == d; });
        });
    }
}

namespace {

// Refills a dialog's centre box through its own loader and then puts the given text back, because
// the loader may leave another centre showing.
void recarregarCentros(QWidget *dialogo, Lado lado, const QString &texto)
{
    // The loader is found by name at run time, so it has to stay invokable in the dialog. The
    // direct connection makes it finish before the box is searched below.
    QMetaObject::invokeMethod(dialogo, lado == Lado::Pagar ? "planopagar" : "planoreceber", Qt::DirectConnection);
    if (auto *combo = dialogo->findChild<QComboBox *>(QStringLiteral("txtdescricao"))) {
        // Letter case counts here, so the index goes to the item spelled exactly like the text.
        const int i = combo->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0)
            combo->setCurrentIndex(i);
        // Comes after setCurrentIndex, which would replace the edit text. When i is -1, for
        // example for a centre since removed, the box still shows the name although the list no
        // longer has it.
        combo->setEditText(texto);
    }
}

} // namespace

void JanelaCentro::cmdcad_Click()
{
    const QString nome = txtnome->text().trimmed();
    try {
        // Opened before the name is checked: with no connection and an empty name, the user sees
        // the database error, not the one about the name.
        Conexao &conexao = conexaoAberta(m_ctx);
        if (nome.isEmpty()) {
            m_ctx.interacao.mensagem(QStringLiteral("O nome do ") + m_perfil.nomeCentro
                                         + QStringLiteral(" não pode estar vazio!"),
                                     QStringLiteral("Erro"), Botoes::Ok, Icone::Exclamacao);
            return;
        }
        gravacaocentro::inserir(conexao, m_lado, nome);
    } catch (const ErroBD &e) {
        // No lookup for an existing name is made beforehand; the database refuses the insert and
        // this case gets its own wording. Any failure returns before txtnome is cleared, so the
        // typed name stays for correction.
        if (e.violacaoDeUnicidade())
            m_ctx.interacao.mensagem(m_perfil.duplicadoAdicionar, QStringLiteral("Erro"), Botoes::Ok, Icone::Exclamacao);
        else
            m_ctx.interacao.erro(e.descricao());
        return;
    }
    carregar();
    for (QWidget *d : dialogosDoLado()) {
        // The dialog now shows the new centre, whatever was renamed before.
        std::erase_if(m_renomeados, [d](const auto &r) { return r.first.isNull() || r.first.data() == d; });
        recarregarCentros(d, m_lado, nome);
    }
    txtnome->clear();
}

void JanelaCentro::cmdeditar_Click()
{
    if (lstcentro->numLinhas() == 0)
        return;
    const QString antigo = nomeSelecionado();
    const auto resposta = m_ctx.interacao.entrada(QStringLiteral("Digite o novo nome para este ") + m_perfil.nomeCentro,
                                                  QStringLiteral("Editar ") + m_perfil.nomeCentro, antigo);
    // No value means the user cancelled the prompt. A blank answer is dropped just as quietly
    // below, unlike in cmdcad_Click, which shows a message.
    if (!resposta)
        return;
    const QString novo = resposta->trimmed();
    if (novo.isEmpty())
        return;
    try {
        gravacaocentro::renomear(conexaoAberta(m_ctx), m_lado, antigo, novo);
    } catch (const ErroBD &e) {
        if (e.violacaoDeUnicidade())
            m_ctx.interacao.mensagem(m_perfil.duplicadoRenomear, QStringLiteral("Erro"), Botoes::Ok, Icone::Exclamacao);
        else
            m_ctx.interacao.erro(e.descricao());
        // The list shows the centres as another user left them.
        if (e.registroAlterado())
            carregar();
        return;
    }
    // The dialogs keep their boxes as they are for now; Form_Unload gives them the new name. Only
    // a rename that was stored gets here, so a refused one leaves no note.
    seguirRenomeacao(antigo, novo);
    carregar();
}

void JanelaCentro::cmdremover_Click()
{
    if (lstcentro->numLinhas() == 0)
        return;
    const QString nome = nomeSelecionado();
    const QString pergunta = QStringLiteral("Tem certeza que deseja remover o ") + m_perfil.nomeCentro
        + QLatin1Char(' ') + nome + QStringLiteral(" do banco de dados?");
    if (m_ctx.interacao.mensagem(pergunta, QStringLiteral("Remover"), Botoes::SimNao, Icone::Pergunta) != Resposta::Sim)
        return;
    try {
        gravacaocentro::remover(conexaoAberta(m_ctx), m_lado, nome);
    } catch (const ErroBD &e) {
        m_ctx.interacao.erroAo(QStringLiteral("ao tentar remover os dados"), e.descricao());
    }
    // Runs after a failure as well, so a centre that another user already removed disappears from
    // the list.
    carregar();
}

void JanelaCentro::XTab_Switch(int aba)
{
    // Recomputed at each entry into the tab, so changes made in the register show up. The register
    // needs nothing on return, as its handlers reload it themselves.
    if (aba == 1)
        resumo();
}

void JanelaCentro::closeEvent(QCloseEvent *evento)
{
    evento->accept();
    // A window can receive more than one close event; the flag lets the reloads in Form_Unload run
    // once per window object.
    if (!m_descarregado) {
        m_descarregado = true;
        Form_Unload();
    }
    QWidget::closeEvent(evento);
}

// Brings the rest of the program up to date with the centres: the shown entry dialogs of this side
// if there are any, otherwise the accounts in the main window.
void JanelaCentro::Form_Unload()
{
    const QList<QWidget *> dialogos = dialogosDoLado();
    // Reloading a box fires currentTextChanged, whose handler erases from m_renomeados; the copy
    // keeps the names valid for the whole loop.
    const auto renomeados = m_renomeados;  // the reloads below change the boxes
    for (QWidget *d : dialogos) {
        const auto *combo = d->findChild<QComboBox *>(QStringLiteral("txtdescricao"));
        QString texto = combo ? combo->currentText() : QString();
        // A noted rename wins over the box, which still shows the old name. Without a note, the
        // dialog gets back the text it had.
        for (const auto &[dialogo, novo] : renomeados)
            if (dialogo.data() == d)
                texto = novo;
        recarregarCentros(d, m_lado, texto);
    }
    if (dialogos.isEmpty()) {
        // Copied so that the callback captures the side by value and holds no pointer to this
        // closing window.
        const Lado lado = m_lado;
        m_ctx.servicos.naPrincipal([lado](JanelaPrincipal &p) {
            if (lado == Lado::Pagar)
                p.CarregarContasPagar();
            else
                p.CarregarContasReceber();
        });
    }
}

} // namespace finvora
