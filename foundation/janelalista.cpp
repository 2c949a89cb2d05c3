/*
 * Carries the common work of the list windows: a toolbar, a caption label, a pop-up menu and one
 * list, with loading, removal, text and HTML export and printing. A window hands over its list
 * with definirLista and its commands with definirComandos; the same action can then be reached by
 * button, menu, shortcut or Alt key. m_local decides where a row's key is kept, and
 * chaveSelecionada hides that choice from remover. Loading and removing use the program's shared
 * connection, and the caption label doubles as the filter text of exports and printouts.
 */
#include "foundation/janelalista.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QResizeEvent>
#include <QToolBar>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/exportacao.h"
#include "foundation/opcoes.h"
#include "foundation/rlt_listview.h"
#include "platform/escritortexto.h"
#include "platform/listaview.h"

namespace finvora {

using namespace Qt::StringLiterals;

// Creates everything but the list. bandaTwips is the height resizeEvent keeps free of the list, so
// it has to cover the toolbar, the label and whatever else the window places around it.
JanelaLista::JanelaLista(Contexto &ctx, QWidget *parent, LocalChave local, int bandaTwips)
    : QWidget(parent, Qt::Window), m_ctx(ctx), m_local(local), m_banda(bandaTwips)
{
    lbltopo = new QLabel(this);
    lbltopo->setObjectName(u"lbltopo"_s);
    // A label does not paint its background by default, so without this the palette colour below
    // would not show.
    lbltopo->setAutoFillBackground(true);
    QPalette p = lbltopo->palette();
    // The notation in the remark puts blue first: C0 is blue, E0 green and FF red, the reverse of
    // QColor's order.
    p.setColor(QPalette::Window, QColor(0xFF, 0xE0, 0xC0));  // &HC0E0FF
    lbltopo->setPalette(p);
    QFont f = lbltopo->font();
    f.setBold(true);
    lbltopo->setFont(f);
    lbltopo->setGeometry(0, ListaView::twipsParaPixels(600), width(), ListaView::twipsParaPixels(345));

    barraprogresso = new QProgressBar(this);
    barraprogresso->setObjectName(u"barraprogresso"_s);
    barraprogresso->hide();
    m_relatorios.Progresbar(barraprogresso);

    tbrbarra = new QToolBar(this);
    tbrbarra->setObjectName(u"tbrbarra"_s);
    tbrbarra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tbrbarra->setGeometry(0, 0, width(), ListaView::twipsParaPixels(570));
    mnupopup = new QMenu(this);
    mnupopup->setObjectName(u"mnupopup"_s);
}

JanelaLista::~JanelaLista() = default;

// Meant to be called once per list. Each call adds its connections again, so a second call with
// the same list would open the editor twice on a double click.
void JanelaLista::definirLista(ListaView *lista, BotaoMenu botao, bool atalhosAlt)
{
    m_lista = lista;
    m_botaoMenu = botao;
    if (atalhosAlt)
        ligarAtalhos(lista);
    connect(lista, &ListaView::duploClique, this, [this](int) { editar(); });
    // The right button arrives as a signal of the list. The middle one is caught in eventFilter,
    // on the viewport, because that is the widget that receives a scroll area's mouse events.
    if (botao == BotaoMenu::Direito)
        connect(lista, &ListaView::botaoDireitoSolto, this,
                [this](int, const QPoint &posicao) { mnupopup->popup(posicao); });
    else if (botao == BotaoMenu::Meio)
        lista->viewport()->installEventFilter(this);
    if (m_local == LocalChave::Coluna0) {
        // The key column never shows: dragged open, it closes again at once.
        lista->definirLarguraColunaTwips(0, 0);
        // Closing the column may raise this signal again, but with width 0, which the test lets
        // pass; that keeps the handler from calling itself without end.
        connect(lista->header(), &QHeaderView::sectionResized, this, [this](int coluna, int, int largura) {
            if (coluna == 0 && largura > 0)
                m_lista->definirLarguraColunaTwips(0, 0);
        });
    }
}

// A command with a chave gets a toolbar button, one with an item gets a menu entry, and one with
// both gets both. Separators are added only along with their own button or entry.
void JanelaLista::definirComandos(const QList<Comando> &comandos)
{
    m_comandos = comandos;
    tbrbarra->clear();
    mnupopup->clear();
    for (const Comando &c : m_comandos) {
        // The actions capture a copy of the callback, not the loop's reference, so they do not
        // depend on the elements of m_comandos staying in place.
        const auto executar = c.executar;
        if (c.chave) {
            QAction *botao = tbrbarra->addAction(c.legendaBarra);
            botao->setObjectName(QString::fromLatin1(c.chave));
            botao->setData(QString::fromLatin1(c.chave));
            botao->setToolTip(c.dica.isEmpty() ? c.legendaBarra : c.dica);
            connect(botao, &QAction::triggered, this, [executar] { executar(); });
            if (c.separadorBarra)
                tbrbarra->addSeparator();
        }
        if (c.item) {
            QAction *item = mnupopup->addAction(c.legendaMenu);
            item->setObjectName(QString::fromLatin1(c.item));
            connect(item, &QAction::triggered, this, [executar] { executar(); });
            if (!c.atalho.isEmpty()) {
                item->setShortcut(c.atalho);
                // The shortcut also acts while the menu is closed, anywhere in the window.
                item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
                addAction(item);
            }
            if (c.separadorMenu)
                mnupopup->addSeparator();
        }
    }
}

// Runs a toolbar command by its key and tells whether there was one. Commands without a chave are
// skipped, so those found only in the menu cannot be run this way.
bool JanelaLista::executarChave(const QString &chave)
{
    for (const Comando &c : m_comandos)
        if (c.chave && chave == QLatin1String(c.chave)) {
            c.executar();
            return true;
        }
    return false;
}

// Needs the list to be set, as does escreverHTML. The file holds the title, the caption label, the
// table and the footer, with a blank line after each of the first two.
void JanelaLista::escreverTXT(EscritorTexto &s, const QString &arquivo)
{
    s.linha(saida().tituloArquivo);
    s.linha();
    s.linha(lbltopo->text());
    s.linha();
    m_relatorios.Exportar_listaparaTXT(arquivo, *m_lista, true, s);
    moldura::rodapeTXT(s, m_ctx);
}

// The title and the label are plain text and pass through moldura::html before they are set among
// the tags.
void JanelaLista::escreverHTML(EscritorTexto &s, const QString &arquivo)
{
    const QString titulo = saida().tituloArquivo;
    moldura::aberturaHTML(s, titulo);
    s.linha(u"<p><font face='Arial'>"_s);
    s.linha(u"<center><b>"_s + moldura::html(titulo) + u"</b>"_s);
    s.linha(u"<hr>"_s);
    s.linha(moldura::html(lbltopo->text()));
    s.linha(u"<br>"_s);
    s.linha(u"</center></font></p>"_s);
    m_relatorios.Exportar_listaparaHTML(*m_lista, arquivo, QString(), QString(), s);
    s.linha(u"<p><font face='Arial'><center>"_s);
    // The product's name, whatever the setting says, unless the window reports under its own name.
    moldura::rodapeHTML(s, m_ctx, {}, !saida().nomeDoRelatorio);
}

void JanelaLista::txt()
{
    ExportarArquivo(m_ctx, this, saida().dialogoTxt, u"Arquivos de Texto(*.txt)|*.txt"_s,
                    [this](EscritorTexto &s, const QString &a) { escreverTXT(s, a); }, barraprogresso);
}

void JanelaLista::HTML()
{
    ExportarArquivo(m_ctx, this, saida().dialogoHtml, u"Arquivos HTML(*.html)|*.html"_s,
                    [this](EscritorTexto &s, const QString &a) { escreverHTML(s, a); }, barraprogresso);
}

void JanelaLista::Imprimir()
{
    if (!m_lista)
        return;
    const Saida s = saida();
    // An empty list is printed only by a window that asks for it with imprimeVazia.
    if (m_lista->numLinhas() == 0 && !s.imprimeVazia)
        return;
    // The printout takes its fonts from the list: the window's size while it runs, the list's
    // own after.
    struct Fonte
    {
        // The destructor gives the font back on every way out, an exception included. As fonte is
        // declared before the report, it is destroyed after it, so the font changes back only once
        // the report is gone.
        ListaView *lista;
        QFont antes;
        ~Fonte() { lista->setFont(antes); }
    } fonte{m_lista, m_lista->font()};
    // Zero or less means the printout keeps the window's own font size.
    if (s.pontosImpressao > 0) {
        QFont f = fonte.antes;
        f.setPointSize(s.pontosImpressao);
        m_lista->setFont(f);
    }

    rlt_ListView relatorio(m_ctx);
    relatorio.setGrid(m_lista);
    relatorio.Relatorio.margemesquerda = 2;
    relatorio.Relatorio.margemdireita = 2;
    relatorio.Relatorio.margemsuperior = 1;
    relatorio.Relatorio.margeminferior = 1;
    relatorio.lblfiltro->setText(s.rotuloFiltro + lbltopo->text());
    relatorio.lblestatus->setText(s.rotuloTotal + QString::number(m_lista->numLinhas()));
    relatorio.Titulo = s.tituloImpressao;
    relatorio.lblsumario1->setText(moldura::nome(m_ctx));
    relatorio.lblsumario2->setText(moldura::slogan(m_ctx));
    relatorio.Executar();
}

// Returns an empty text when there is no list or no selected row, which remover takes as nothing
// to do.
QString JanelaLista::chaveSelecionada() const
{
    if (!m_lista)
        return {};
    const int linha = m_lista->linhaSelecionada();
    if (linha < 0)
        return {};
    return m_local == LocalChave::Coluna0 ? m_lista->texto(linha, 0) : m_lista->linha(linha).chave;
}

// The list is emptied before the query runs, so after a failure it stays empty under the old
// caption. The caption changes only on success, the one case that returns true.
bool JanelaLista::carregarConsulta(const QString &sql, const Valores &valores,
                                   const std::function<LinhaLista(const Recordset &rs)> &linha,
                                   const QString &titulo)
{
    m_lista->limpar();
    try {
        const auto conexao = conexaoDoTrabalho(m_ctx);
        Recordset rs;
        rs.Open(sql, conexao, valores);
        // Rows are gathered here and handed over together, so an error halfway through the records
        // leaves the list empty instead of partly filled.
        std::vector<LinhaLista> linhas;
        linhas.reserve(size_t(rs.RecordCount()));
        for (; !rs.eof(); rs.MoveNext())
            linhas.push_back(linha(rs));
        m_lista->preencher(std::move(linhas));
    } catch (const BancoNaoAberto &e) {
        // A window may choose to stay silent when no database is open. The load still counts as
        // failed.
        if (avisaBancoNaoAberto())
            m_ctx.interacao.erro(e.descricao());
        return false;
    } catch (const ErroBD &e) {
        m_ctx.interacao.erro(e.descricao());
        return false;
    }
    lbltopo->setText(titulo);
    return true;
}

QString JanelaLista::perguntaRemover() const
{
    return u"Tem certeza que deseja remover o item selecionado do banco de dados?"_s;
}

// Does nothing without rows, without a selected key or without a clear Yes to the question.
void JanelaLista::remover()
{
    if (!m_lista || m_lista->numLinhas() == 0)
        return;
    const QString chave = chaveSelecionada();
    if (chave.isEmpty())
        return;
    if (m_ctx.interacao.mensagem(perguntaRemover(), u"Remover"_s, Botoes::SimNao, Icone::Pergunta) != Resposta::Sim)
        return;
    try {
        // The last task may have closed the connection: open it when it is not open.
        if (!m_ctx.estado->conexao || !m_ctx.estado->conexao->aberta())
            ConectarBD(m_ctx);
        // Looked up again because ConectarBD may have replaced the connection, and checked again
        // because it may have failed to open one.
        const auto conexao = m_ctx.estado->conexao;
        if (!conexao || !conexao->aberta())
            throw ErroBD(u"A operação não é permitida quando o objeto está fechado."_s);
        // Exactly one row must have been removed. A count of 0, for instance when the entry is
        // already gone, goes to the catch below as "not found".
        if (excluir(*conexao, chave) != 1)
            throw ErroBD(textoNaoEncontrado());
    } catch (const ErroBD &e) {
        avisarFalhaRemover(e.descricao());
    }
    // Reloads after a failure as well, so the list shows what the database now holds.
    Carregartudo();
}

void JanelaLista::avisarFalhaRemover(const QString &descricao)
{
    m_ctx.interacao.erroAo(u"ao tentar remover os dados"_s, descricao);
}

QString JanelaLista::textoNaoEncontrado() const
{
    return u"o cadastro não foi encontrado"_s;
}

// Six letters are shared by all these windows, S being HTML and T plain text; any other key goes
// to atalhoProprio.
void JanelaLista::atalhos(int tecla)
{
    switch (tecla) {
    case Qt::Key_A: adicionar(); break;
    case Qt::Key_E: editar(); break;
    case Qt::Key_R: remover(); break;
    case Qt::Key_I: Imprimir(); break;
    case Qt::Key_S: HTML(); break;
    case Qt::Key_T: txt(); break;
    default: atalhoProprio(tecla); break;
    }
}

// The set prevents a second registration, and eventFilter consults it to tell which controls
// answer to Alt keys.
void JanelaLista::ligarAtalhos(QWidget *controle)
{
    if (!controle || m_atalhos.contains(controle))
        return;
    m_atalhos.insert(controle);
    controle->installEventFilter(this);
}

void JanelaLista::recusarDigitacao(QComboBox *combo)
{
    combo->setEditable(false);
    m_semDigitacao.insert(combo);
    combo->installEventFilter(this);
}

bool JanelaLista::eventFilter(QObject *alvo, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonPress && m_botaoMenu == BotaoMenu::Meio && m_lista
        && alvo == m_lista->viewport()) {
        auto *m = static_cast<QMouseEvent *>(evento);
        if (m->button() == Qt::MiddleButton)
            mnupopup->popup(m->globalPosition().toPoint());
        // The press is passed on, so the list still handles the click itself.
        return false;
    }
    if (evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        const int t = k->key();
        // The modifiers must be Alt alone: Alt+Shift+E does not count, nor does the press of the
        // Alt key itself.
        const bool soAlt = k->modifiers() == Qt::AltModifier && t != Qt::Key_Alt && t != Qt::Key_AltGr;
        if (soAlt && m_atalhos.contains(alvo)) {
            atalhos(t);
            // The key is consumed even if no command answers to it, so the control never sees it.
            return true;
        }
        // A choice combo refuses characters (its keyboard search would change the choice);
        // arrow keys still move through its list.
        if (m_semDigitacao.contains(alvo) && !k->text().isEmpty() && k->text()[0].isPrint()
            && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return true;
    }
    return QWidget::eventFilter(alvo, evento);
}

void JanelaLista::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    const int largura = evento->size().width();
    lbltopo->resize(largura, lbltopo->height());
    tbrbarra->resize(largura, tbrbarra->height());
    if (m_lista) {
        // The list gets what the band leaves over. A band of 945 twips, for example, would cover
        // just the toolbar area and the label, 600 + 345.
        const int altura = evento->size().height() - ListaView::twipsParaPixels(m_banda);
        // A window too small for the list leaves the list at its height.
        m_lista->resize(largura, altura > 0 ? altura : m_lista->height());
    }
    // Comes last, so that the window's own arrangement can rely on the final sizes of label,
    // toolbar and list.
    ajustarLayout();
}

} // namespace finvora
