/*
 * A dialog that adds or edits one appointment, with the caption of the confirm button deciding
 * which. Whoever opens it sets the captions through definirLegendas, and an edit also needs
 * m_codigo. Confirming checks the date, then adicionar or editar hands its write to salvar, which
 * reports a database error or refreshes the list and unloads the dialog. The dialog normally stays
 * on top of other windows and gives that up while a message is shown or the date field has the
 * focus.
 */
#include "agenda/frmcadcompromisso.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "agenda/compromissos.h"
#include "agenda/frmcompromisso.h"
#include "core/datas.h"
#include "foundation/camposregistro.h"
#include "foundation/conectarbd.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/modfuncbasicas.h"

namespace finvora {

using namespace Qt::StringLiterals;
using construcao::novo;

// CustomizeWindowHint switches off the default window decorations, so just the title bar and the
// close button named here remain.
frmcadcompromisso::frmcadcompromisso(Contexto &ctx, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ctx(ctx)
{
    setObjectName(u"frmcadcompromisso"_s);
    setWindowTitle(u"Cadastro d"_s);

    cbodata = novo<CampoData>(this, "cbodata");
    txthora = construcao::caixa(this, "txthora", {});
    txthora->setMaxLength(20);
    txttitulo = construcao::caixa(this, "txttitulo", {});
    txttitulo->setMaxLength(150);
    txtlocal = construcao::caixa(this, "txtlocal", {});
    txtlocal->setMaxLength(150);
    txtdescricao = novo<QPlainTextEdit>(this, "txtdescricao");
    txtdescricao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the description for the next control instead of inserting a tab character.
    txtdescricao->setTabChangesFocus(true);
    cmdok = construcao::botao(this, "cmdok", {});
    cmdsair = construcao::botao(this, "cmdsair", u"&Cancelar"_s);
    // Qt derives an Alt+C shortcut from the "&" in the caption. Clearing it leaves that key to
    // atalhos alone; this has to come after the text is set, since setting the text installs the
    // shortcut again.
    cmdsair->setShortcut(QKeySequence());

    auto *v = new QVBoxLayout(this);
    construcao::campoRotulado(this, v, u"DATA DO COMPROMISSO"_s, cbodata);
    construcao::campoRotulado(this, v, u"HORA DO COMPROMISSO"_s, txthora);
    construcao::campoRotulado(this, v, u"TÍTULO DO COMPROMISSO"_s, txttitulo);
    construcao::campoRotulado(this, v, u"LOCAL DO COMPROMISSO"_s, txtlocal);
    construcao::campoRotulado(this, v, u"DESCRIÇÃO DO COMPROMISSO"_s, txtdescricao);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdok);
    botoes->addWidget(cmdsair);
    v->addLayout(botoes);
    construcao::ordemTab({cbodata, txthora, txttitulo, txtlocal, txtdescricao, cmdok, cmdsair});

    // No focus colours and no Enter to the next box: only Alt+I and Alt+C, from the boxes and
    // from the window itself.
    m_campos = new CamposRegistro(ctx, this, [this](int k) { atalhos(k); });
    m_campos->definirComportamento({false, true, false});
    for (QWidget *w : std::initializer_list<QWidget *>{cbodata, txthora, txttitulo, txtlocal, txtdescricao})
        m_campos->apenasAtalhos(w);
    // The date picker releases the dialog from the top while it has the focus.
    cbodata->editor()->installEventFilter(this);

    connect(cmdok, &QPushButton::clicked, this, &frmcadcompromisso::cmdok_Click);
    connect(cmdsair, &QPushButton::clicked, this, &frmcadcompromisso::cmdsair_Click);

    // expandedTo takes the larger value in each direction: a hint of 380 by 400 becomes 420 by
    // 400. The layout must be complete by now, because the size is fixed from its hint.
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
    SempreNoTopo(ctx, u"ativo"_s, this);
}

frmcadcompromisso::~frmcadcompromisso() = default;

// The confirm caption is more than a label, as cmdok_Click reads it to choose the operation. Until
// this is called the caption is empty, and confirming would go to editar.
void frmcadcompromisso::definirLegendas(const QString &titulo, const QString &confirmar)
{
    setWindowTitle(titulo);
    cmdok->setText(confirmar);
    // The new caption may have brought its own Alt shortcut, so it is cleared again after each
    // change of text.
    cmdok->setShortcut(QKeySequence());
}

bool frmcadcompromisso::eventFilter(QObject *alvo, QEvent *evento)
{
    // Focus events reach the inner editor, not the CampoData around it, so the filter watches the
    // editor.
    if (alvo == cbodata->editor()) {
        if (evento->type() == QEvent::FocusIn) {
            SempreNoTopo(m_ctx, u"desativo"_s, this);
        } else if (evento->type() == QEvent::FocusOut) {
            // The calendar dropping down keeps the dialog released.
            if (static_cast<QFocusEvent *>(evento)->reason() != Qt::PopupFocusReason)
                SempreNoTopo(m_ctx, u"ativo"_s, this);
        }
    }
    // The focus events are only observed: they go on to the editor, which still needs them for its
    // own work.
    return QWidget::eventFilter(alvo, evento);
}

void frmcadcompromisso::atalhos(int tecla)
{
    if (tecla == 73)
        cmdok_Click();
    else if (tecla == 67)
        cmdsair_Click();
}

void frmcadcompromisso::cmdok_Click()
{
    // A typed text that is no date is refused, never stored as an appointment without a date.
    if (cbodata->ilegivel()) {
        // The dialog leaves the top for as long as the message is open, so it cannot cover it.
        // datasLegiveis is called for its message; its result is not needed, since the field is
        // already known to be illegible.
        SempreNoTopo(m_ctx, u"desativo"_s, this);
        datasLegiveis(m_ctx.interacao, {{cbodata, u"Data do compromisso"_s}});
        SempreNoTopo(m_ctx, u"ativo"_s, this);
        return;
    }
    // The comparison ignores letter case but includes the "&", so "&Adicionar compromisso" adds. A
    // caption with other wording leads to editar, so a change of text must be made here as well.
    if (cmdok->text().toUpper() == u"&ADICIONAR COMPROMISSO"_s)
        adicionar();
    else
        editar();
}

void frmcadcompromisso::cmdsair_Click()
{
    m_ctx.janelas.descarregar(this);
}

// Runs the write and closes the dialog only if it succeeds. On an ErroBD the message names the
// operation and the dialog stays open with everything the user typed; other exceptions pass
// through.
void frmcadcompromisso::salvar(const QString &operacao, const std::function<void()> &gravar)
{
    try {
        gravar();
    } catch (const ErroBD &e) {
        SempreNoTopo(m_ctx, u"desativo"_s, this);
        m_ctx.interacao.erroAo(operacao, e.descricao());
        SempreNoTopo(m_ctx, u"ativo"_s, this);
        return;
    }
    // The list shows the change when it is still open; a closed list is not opened again.
    if (frmcompromisso *lista = m_ctx.achar<frmcompromisso>())
        lista->Carregartudo();
    // Comes last, after the list has been reloaded, because the dialog is finished once it is
    // unloaded.
    m_ctx.janelas.descarregar(this);
}

namespace {

std::shared_ptr<Conexao> conexaoAberta(Contexto &ctx)
{
    const auto c = conexaoDoTrabalho(ctx);
    return c;
}

} // namespace

void frmcadcompromisso::adicionar()
{
    salvar(u"ao tentar cadastrar os dados"_s, [this] {
        const Compromisso novo{dataParaGravar(cbodata->data()), txthora->text().trimmed(),
                               txttitulo->text().trimmed(), txtlocal->text().trimmed(),
                               txtdescricao->toPlainText()};
        // The connection is obtained inside the lambda, so an ErroBD raised while getting it is
        // reported by salvar just like one from the insert.
        compromissos::adicionar(*conexaoAberta(m_ctx), novo);
    });
}

void frmcadcompromisso::editar()
{
    salvar(u"ao tentar editar os dados"_s, [this] {
        // The empty QString only fills the place of the title, which compromissos::editar does not
        // write; the stored title stays as it was.
        const Compromisso dados{dataParaGravar(cbodata->data()), txthora->text().trimmed(), QString(),
                                txtlocal->text().trimmed(), txtdescricao->toPlainText()};
        auto c = conexaoAberta(m_ctx);
        // Without a key the update is not attempted. With one, exactly one row must change: if the
        // appointment was deleted meanwhile the count is 0, and the exception makes salvar show
        // the message and keep the dialog open.
        if (!m_codigo || compromissos::editar(*c, *m_codigo, dados) != 1)
            throw ErroBD(u"o compromisso não foi encontrado"_s);
    });
}

} // namespace finvora
