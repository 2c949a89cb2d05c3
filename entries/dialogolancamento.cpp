/*
 * Builds the entry form that adding and editing share, and moves one entry between its widgets and
 * a Lancamento. The loaders fill the combos from tables; preencher puts a stored row into the
 * fields, and gravarCampos goes the other way, from checks through conversion to the writer passed
 * in by the derived dialog. The side set by definirLado decides what is written, which main-window
 * list is refreshed and what two of the "+" buttons open, so it must be right before they are
 * used. Closing passes through closeEvent, whose flag keeps the derived dialog's closing step to a
 * single run.
 */
#include "entries/dialogolancamento.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeySequence>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/datas.h"
#include "core/dinheiro.h"
#include "foundation/camposregistro.h"
#include "foundation/conectarbd.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/janelaprincipal.h"
#include "foundation/modfuncbasicas.h"
#include "foundation/opcoes.h"
#include "platform/bd.h"

namespace finvora {

using namespace Qt::StringLiterals;

namespace {

using construcao::novo;
using construcao::rotulo;

QPushButton *botaoMais(QWidget *pai, const QString &nome)
{
    auto *b = novo<QPushButton>(pai, nome);
    b->setText(u"+"_s);
    b->setToolTip(u"Cadastrar novo"_s);
    // A screen reader would otherwise have only the "+" to announce.
    b->setAccessibleName(u"Cadastrar novo"_s);
    b->setAutoDefault(false);
    b->setFixedWidth(28);
    return b;
}

} // namespace

void dicasDoLancamento(QComboBox *cboorigem, QLineEdit *txtdocumento, QComboBox *txtdescricao, QComboBox *cbotipo,
                       QComboBox *cbomoeda, QLineEdit *txtvalor)
{
    cboorigem->setToolTip(u"Selecione a conta de origem desta operação(para castrar uma conta utilize a guia movimento de báncario)"_s);
    txtdocumento->setToolTip(u"Coloque o numero do documento, nota fiscal, ordem de serviço, numero da nota, etc (campo opcional)"_s);
    txtdescricao->setToolTip(u"Selecione o plano de conta ou digite uma descrição para a despesa/receita"_s);
    cbotipo->setToolTip(u"Selecione o fornecedor/cliente"_s);
    cbomoeda->setToolTip(u"Selecione o tipo de moeda"_s);
    txtvalor->setToolTip(u"Digite o valor"_s);
}

// An editable combo takes any text, so a stored name that has since left the list still shows. A
// fixed list can show only its own items: a text it lacks gives index -1 and an empty selection.
// Matching is exact and case-sensitive, so "pendente" does not find "Pendente".
void definirTextoCombo(QComboBox *combo, const QString &texto)
{
    const int i = combo->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (combo->isEditable()) {
        if (i >= 0)
            combo->setCurrentIndex(i);
        // Comes after the index, because selecting an item rewrites the edit text. With no match
        // the old index stays and only the text changes.
        combo->setEditText(texto);
    } else {
        combo->setCurrentIndex(i);
    }
}

DialogoLancamento::DialogoLancamento(Contexto &ctx, Modo modo, QWidget *parent)
    : QDialog(parent), m_ctx(ctx), m_modo(modo)
{
    cboorigem = novo<QComboBox>(this, u"cboorigem"_s);
    txtdocumento = novo<QLineEdit>(this, u"txtdocumento"_s);
    txtdata = novo<CampoData>(this, u"txtdata"_s);
    txtdescricao = novo<QComboBox>(this, u"txtdescricao"_s);
    lblcliforn = novo<QLabel>(this, u"lblcliforn"_s);
    cbotipo = novo<QComboBox>(this, u"cbotipo"_s);
    cbomoeda = novo<QComboBox>(this, u"cbomoeda"_s);
    txtvalor = novo<QLineEdit>(this, u"txtvalor"_s);
    txtvencimento = novo<CampoData>(this, u"txtvencimento"_s);
    txtinfo = novo<QPlainTextEdit>(this, u"txtinfo"_s);
    cboestatus = novo<QComboBox>(this, u"cboestatus"_s);
    cmdinserir = novo<QPushButton>(this, u"cmdinserir"_s);
    cmdcancelar = novo<QPushButton>(this, u"cmdcancelar"_s);
    cmdbancoinc = botaoMais(this, u"cmdbancoinc"_s);
    cmddescinc = botaoMais(this, u"cmddescinc"_s);
    cmdforncliinc = botaoMais(this, u"cmdforncliinc"_s);
    TXTPAGO = novo<QLineEdit>(this, u"TXTPAGO"_s);
    txtrestante = novo<QLineEdit>(this, u"txtrestante"_s);

    dicasDoLancamento(cboorigem, txtdocumento, txtdescricao, cbotipo, cbomoeda, txtvalor);
    txtinfo->setToolTip(u"informações adicionais"_s);
    cboestatus->setToolTip(u"Estatus da operação"_s);
    TXTPAGO->setToolTip(u"Digite o valor"_s);
    txtrestante->setToolTip(u"Digite o valor"_s);
    txtrestante->setReadOnly(true);
    // Tab skips this calculated box, but a click can still focus it, for instance to copy the
    // figure.
    txtrestante->setFocusPolicy(Qt::ClickFocus);
    txtinfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next field instead of entering a tab character, which would trap
    // keyboard users in this box.
    txtinfo->setTabChangesFocus(true);
    txtinfo->setFixedHeight(70);
    // This label is a member, unlike those made by rotulo below, because its text changes with the
    // side; frmadicionar rewrites it in prepararLado.
    lblcliforn->setText(u"Cliente ou Fornecedor:"_s);
    lblcliforn->setBuddy(cbotipo);
    cmdcancelar->setText(u"&Cancelar"_s);
    // Must follow setText, which installs Alt+C from the ampersand. Cleared here, the shortcut is
    // left to atalhos alone.
    cmdcancelar->setShortcut(QKeySequence());
    // Without this, QDialog could press one of these buttons when Enter is hit in a field.
    for (QPushButton *b : {cmdinserir, cmdcancelar})
        b->setAutoDefault(false);
    cboestatus->addItems({u"Pendente"_s, u"Concluído"_s});

    // Kept in a member so that a derived dialog can add its own rows. Rows 0 to 7 are taken here;
    // frmadicionar puts its check box in row 8.
    m_grade = new QGridLayout(this);
    auto *g = m_grade;
    auto *linha1 = new QHBoxLayout;
    linha1->addWidget(rotulo(this, u"Banco:"_s, cboorigem));
    linha1->addWidget(cboorigem, 2);
    linha1->addWidget(cmdbancoinc);
    linha1->addWidget(rotulo(this, u"Documento:"_s, txtdocumento));
    linha1->addWidget(txtdocumento, 1);
    linha1->addWidget(rotulo(this, u"Data:"_s, txtdata));
    linha1->addWidget(txtdata, 1);
    g->addLayout(linha1, 0, 0, 1, 4);
    g->addWidget(rotulo(this, u"Plano de conta / Descrição:"_s, txtdescricao), 1, 0);
    g->addWidget(txtdescricao, 1, 1, 1, 2);
    g->addWidget(cmddescinc, 1, 3);
    g->addWidget(lblcliforn, 2, 0);
    g->addWidget(cbotipo, 2, 1, 1, 2);
    g->addWidget(cmdforncliinc, 2, 3);
    auto *linha4 = new QHBoxLayout;
    linha4->addWidget(cbomoeda);
    linha4->addWidget(rotulo(this, u"Pago:"_s, TXTPAGO));
    linha4->addWidget(TXTPAGO);
    linha4->addWidget(rotulo(this, u"Valor:"_s, txtvalor));
    linha4->addWidget(txtvalor);
    linha4->addWidget(rotulo(this, u"Restante:"_s, txtrestante));
    linha4->addWidget(txtrestante);
    g->addLayout(linha4, 3, 0, 1, 4);
    auto *linha5 = new QHBoxLayout;
    linha5->addWidget(rotulo(this, u"Situação:"_s, cboestatus));
    linha5->addWidget(cboestatus, 1);
    linha5->addWidget(rotulo(this, u"Vencimento:"_s, txtvencimento));
    linha5->addWidget(txtvencimento, 1);
    g->addLayout(linha5, 4, 0, 1, 4);
    g->addWidget(rotulo(this, u"Informações adicionais:"_s, txtinfo), 5, 0, 1, 4);
    g->addWidget(txtinfo, 6, 0, 1, 4);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdinserir);
    botoes->addWidget(cmdcancelar);
    botoes->addStretch();
    g->addLayout(botoes, 7, 0, 1, 4);

    // TXTPAGO and txtrestante are not in this chain; a derived dialog may append them, as
    // frmadicionar does after cmdforncliinc.
    construcao::ordemTab({cboorigem, txtdocumento, txtdata, txtdescricao, cbotipo, cbomoeda, txtvalor, txtvencimento,
                          txtinfo, cboestatus, cmdinserir, cmdcancelar, cmdbancoinc, cmddescinc, cmdforncliinc});

    // The lambda puts off the call to atalhos until a key arrives. The method is pure virtual
    // here, so it must not be reached while this constructor is still running.
    m_campos = new CamposRegistro(ctx, this, [this](int tecla) { atalhos(tecla); });
    m_campos->comboEscolha(cboorigem, true);
    m_campos->caixaTexto(txtdocumento);
    m_campos->campoData(txtdata);
    m_campos->campoData(txtvencimento);
    m_campos->comboAutoCompletar(txtdescricao);
    m_campos->comboAutoCompletar(cbotipo);
    m_campos->comboEscolha(cbomoeda, true);
    m_campos->caixaTexto(txtinfo);
    m_campos->comboEscolha(cboestatus, true);
    // When adding, both money boxes call recalcularRestante. When editing they are registered
    // without that callback, so the remainder set by preencher stays until the derived dialog
    // changes it.
    if (modo == Modo::Adicionar) {
        m_campos->caixaDinheiro(txtvalor, [this] { recalcularRestante(); });
        m_campos->caixaDinheiro(TXTPAGO, [this] { recalcularRestante(); });
    } else {
        m_campos->caixaDinheiro(txtvalor);
        m_campos->caixaDinheiro(TXTPAGO);
    }
    definirTextoCombo(cboestatus, u"Pendente"_s);

    connect(cmdbancoinc, &QPushButton::clicked, this, &DialogoLancamento::cmdbancoinc_Click);
    connect(cmddescinc, &QPushButton::clicked, this, &DialogoLancamento::cmddescinc_Click);
    connect(cmdforncliinc, &QPushButton::clicked, this, &DialogoLancamento::cmdforncliinc_Click);
    connect(cmdcancelar, &QPushButton::clicked, this, [this] { cmdcancelar_Click(); });
}

DialogoLancamento::~DialogoLancamento() = default;

void DialogoLancamento::definirLado(Lado lado, const QString &textoBotao)
{
    m_lado = lado;
    cmdinserir->setText(textoBotao);
    // Alt+letter goes through atalhos alone, at once: the button's own mnemonic would click it
    // later (animated) and also while a button has the focus.
    cmdinserir->setShortcut(QKeySequence());
}

// QDialog's own version would merely hide the dialog and leave it registered; the derived dialog's
// cancel step decides how it goes.
void DialogoLancamento::reject()
{
    cmdcancelar_Click();
}

void DialogoLancamento::descarregar()
{
    m_ctx.janelas.descarregar(this);
}

void DialogoLancamento::closeEvent(QCloseEvent *evento)
{
    // Never cancelled. The close box unloads too: the registry forgets the dialog at once.
    evento->accept();
    if (m_descarregado)
        return;
    // Set before the two calls below, so a further close event that arrives during them is just
    // accepted and aoDescarregar is not repeated.
    m_descarregado = true;
    aoDescarregar();
    m_ctx.janelas.descarregar(this);
}

// ---- loaders

void DialogoLancamento::carregarCombo(QComboBox *combo, const QString &sql, const QString &coluna,
                                      bool compartilhado)
{
    // A loader shows nothing when it fails: the combo is simply left as far as it got.
    ConectarBD(m_ctx);
    std::shared_ptr<Recordset> rs = std::make_shared<Recordset>();
    // The shared state gets this recordset before it is opened, replacing the one it held. Only
    // the account loader asks for this; the other loaders keep theirs local.
    if (compartilhado)
        m_ctx.estado->rsbanco = rs;
    bool aberto = false;
    try {
        rs->Open(sql, m_ctx.estado->conexao);
        aberto = true;
    } catch (const ErroBD &) {
    }
    // The old items go whether or not the query opened, so a failure leaves an empty list and not
    // an outdated one. The setEditText call has no effect on a combo that is not editable.
    combo->clear();
    combo->setEditText(QString());
    if (!aberto)
        return;
    // Rows are gathered outside the combo so that an error midway keeps those already read: if
    // moving to the sixth row fails, five items are still added.
    QStringList itens;
    try {
        for (; !rs->eof(); rs->MoveNext())
            itens << rs->texto(coluna);
    } catch (const ErroBD &) {
    }
    combo->addItems(itens);
    // Adding items to an empty combo can make Qt select the first one. In edit mode the index and
    // text are therefore reset, or an entry could show a choice nobody made. An empty result in
    // add mode takes the same path.
    if (m_modo == Modo::Adicionar && !itens.isEmpty()) {
        definirTextoCombo(combo, itens.first());
    } else {
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->setEditText(QString());
    }
}

// In add mode the sort order also picks the default, since the first row becomes the chosen one.
void DialogoLancamento::carregarbanco()
{
    carregarCombo(cboorigem, u"SELECT * FROM banco ORDER BY banco"_s, u"banco"_s, true);
}

// Suppliers and customers share the combo cbotipo, so whichever loader ran last decides what is
// offered. The caller has to pick the one that fits the side.
void DialogoLancamento::carregarfornecedor()
{
    carregarCombo(cbotipo, u"SELECT * FROM fornecedor ORDER BY nome"_s, u"nome"_s, false);
}

void DialogoLancamento::carregarcliente()
{
    carregarCombo(cbotipo, u"SELECT * FROM cliente ORDER BY nome"_s, u"nome"_s, false);
}

// As with the parties, planopagar and planoreceber replace each other's items in txtdescricao.
void DialogoLancamento::planopagar()
{
    carregarCombo(txtdescricao, u"SELECT * FROM pcontapagar ORDER BY descricao"_s, u"descricao"_s, false);
}

void DialogoLancamento::planoreceber()
{
    carregarCombo(txtdescricao, u"SELECT * FROM pcontareceber ORDER BY descricao"_s, u"descricao"_s, false);
}

// ---- saving

Resposta DialogoLancamento::avisar(const QString &texto, const QString &titulo, Icone icone)
{
    // The message could otherwise be covered by the dialog. The topmost state is switched on
    // afterwards without asking whether it was on before.
    SempreNoTopo(m_ctx, u"desativo"_s, this);
    const Resposta r = m_ctx.interacao.mensagem(texto, titulo, Botoes::Ok, icone);
    SempreNoTopo(m_ctx, u"ativo"_s, this);
    return r;
}

void DialogoLancamento::erroAoCadastrar(const QString &descricao)
{
    avisar(u"Ocorreu o seguinte erro ao tentar cadastrar os dados: "_s + descricao, u"Erro"_s, Icone::Exclamacao);
}

// True means that escrita returned normally. On false the dialog stays open for the user to
// correct the entry and try again. Only ErroBD is caught, so escrita has to report a failed write
// with that type; anything else reaches the caller.
bool DialogoLancamento::gravarCampos(const std::function<void(Conexao &, Lado, const Lancamento &)> &escrita)
{
    if (!camposConferidos())
        return false;
    try {
        const Lancamento l = lancamentoDosCampos();
        // A file that did not open, or is busy, stores nothing: its message has been shown.
        escrita(*conexaoDoTrabalho(m_ctx), m_lado, l);
    } catch (const ErroBD &e) {
        erroAoCadastrar(e.descricao());
        // The entry was removed by another user: the lists show the file as it is now.
        if (e.registroAlterado() && exibePrincipal())
            atualizarPrincipal(false, true, false);
        return false;
    }
    return true;
}

bool DialogoLancamento::camposConferidos()
{
    // Blank fields are collected first so that one message names them all. Account, document,
    // notes and paid amount may be empty.
    QStringList emBranco;
    if (txtdescricao->currentText().trimmed().isEmpty())
        emBranco << u"Descrição"_s;
    if (cbotipo->currentText().trimmed().isEmpty())
        emBranco << u"Forcenedor/cliente"_s;
    if (txtvalor->text().trimmed().isEmpty())
        emBranco << u"Valor"_s;
    // A date that is filled in but unreadable is not blank; it passes here and is left to
    // datasIlegiveis below.
    if (txtdata->vazio())
        emBranco << u"Data"_s;
    if (txtvencimento->vazio())
        emBranco << u"Vencimento"_s;
    // Returning here keeps an empty value from being reported a second time as an invalid one.
    if (!emBranco.isEmpty()) {
        avisar(Interacao::listaDeCampos(u"Os seguintes dados estão em branco: "_s, emBranco), u"Erro"_s, Icone::Exclamacao);
        return false;
    }
    // A pasted text gets past the key filter, and a typed date may not exist: either is refused
    // here rather than stored as something never typed.
    QStringList invalidos;
    if (!Dinheiro::deTexto(txtvalor->text()))
        invalidos << u"Valor"_s;
    if (!TXTPAGO->text().trimmed().isEmpty() && !Dinheiro::deTexto(TXTPAGO->text()))
        invalidos << u"Pago"_s;
    invalidos << datasIlegiveis({{txtdata, u"Data"_s}, {txtvencimento, u"Vencimento"_s}});
    if (!invalidos.isEmpty()) {
        avisar(Interacao::listaDeCampos(u"Os seguintes dados são inválidos: "_s, invalidos), u"Erro"_s, Icone::Exclamacao);
        return false;
    }
    return true;
}

// Relies on camposConferidos having passed: amounts and dates are converted here without a test of
// their own, so gravarCampos calls the two in that order.
Lancamento DialogoLancamento::lancamentoDosCampos()
{
    if (cboorigem->currentText().isEmpty())
        definirTextoCombo(cboorigem, u"-"_s);
    Lancamento l;
    l.estatus = cboestatus->currentText();
    l.origem = FormaGravada::origem(cboorigem->currentText());
    l.parte = cbotipo->currentText();
    l.data = dataParaGravar(txtdata->data());
    l.descricao = txtdescricao->currentText();
    l.documento = FormaGravada::textoComEspaco(txtdocumento->text());
    l.informacoes = FormaGravada::textoComEspaco(txtinfo->toPlainText());
    l.valor = FormaGravada::valor(txtvalor->text());
    // A paid box holding only blanks counts as empty, as the checks above took it.
    l.pago = TXTPAGO->text().trimmed().isEmpty() ? QString() : FormaGravada::valor(TXTPAGO->text());
    l.vencimento = dataParaGravar(txtvencimento->data());
    l.moeda = cbomoeda->currentText();
    return l;
}

// The lists should be loaded before this runs. A combo that is not editable can select only an
// item it already has, and a loader called afterwards clears the combo again.
void DialogoLancamento::preencher(const Lancamento &l)
{
    definirTextoCombo(cboestatus, l.estatus);
    definirTextoCombo(cboorigem, l.origem);
    definirTextoCombo(cbotipo, l.parte);
    txtdata->setData(dataDeGravada(l.data));
    definirTextoCombo(txtdescricao, l.descricao);
    txtdocumento->setText(l.documento);
    txtinfo->setPlainText(l.informacoes);
    txtvalor->setText(formatarValor(l.valor));
    TXTPAGO->setText(formatarValor(l.pago));
    // Worked out from the stored amounts, not from the formatted boxes. A value of 100 with 30
    // paid leaves 70, and with an empty paid amount it leaves 100. If either amount cannot be read
    // the box is emptied, so no figure from an earlier entry remains.
    const auto valor = Dinheiro::deTexto(l.valor);
    const auto pago = lerPago(l.pago);  // an empty paid amount is nothing paid yet
    txtrestante->setText(valor && pago ? (*valor - *pago).formatar() : QString());
    txtvencimento->setData(dataDeGravada(l.vencimento));
    definirTextoCombo(cbomoeda, l.moeda);
}

// A value of 100 with 30 paid gives 70; nothing here limits the paid sum to the value. While one
// box holds no readable amount, the last figure stays, unlike in preencher, which clears it.
void DialogoLancamento::recalcularRestante()
{
    const auto valor = Dinheiro::deTexto(txtvalor->text());
    const auto pago = Dinheiro::deTexto(TXTPAGO->text());
    if (valor && pago)
        txtrestante->setText((*valor - *pago).formatar());
}

// The flags are independent and the steps run in the order tab, lists, filters: (false, true,
// false) reloads just the side's list. Exceptions are swallowed inside each step, so a failed
// reload does not stop the next one.
void DialogoLancamento::atualizarPrincipal(bool selecionarAba, bool listas, bool filtros)
{
    const Lado lado = m_lado;
    m_ctx.servicos.naPrincipal([&](JanelaPrincipal &p) {
        // Each step on its own: the row is stored, whatever a refresh meets.
        if (selecionarAba) {
            try {
                p.selecionarAba(lado == Lado::Pagar ? abas::Pagar : abas::Receber);
            } catch (...) {
            }
        }
        if (listas) {
            try {
                lado == Lado::Pagar ? p.CarregarContasPagar() : p.CarregarContasReceber();
            } catch (...) {
            }
        }
        if (filtros) {
            try {
                lado == Lado::Pagar ? p.dadospagar() : p.dadosreceber();
            } catch (...) {
            }
        }
    });
}

bool DialogoLancamento::exibePrincipal() const
{
    return opcoes::ExibirPrincipal.ler(m_ctx.config) == u"1"_s;
}

// ---- "+" buttons

void DialogoLancamento::cmdbancoinc_Click()
{
    // The dialog gives up the top so that it does not cover the window about to open. Nothing here
    // puts it back; the next message shown through avisar does.
    SempreNoTopo(m_ctx, u"desativo"_s, this);
    m_ctx.servicos.executar(u"adicionarbanco"_s);  // shows frmbanco
}

void DialogoLancamento::cmddescinc_Click()
{
    SempreNoTopo(m_ctx, u"desativo"_s, this);
    // The side chooses the window, so a new item goes to the plan that matches the entry being
    // typed.
    m_ctx.servicos.executar(m_lado == Lado::Pagar ? u"frmcentrocusto"_s : u"frmcentrolucro"_s);
}

void DialogoLancamento::cmdforncliinc_Click()
{
    SempreNoTopo(m_ctx, u"desativo"_s, this);
    m_ctx.servicos.executar(m_lado == Lado::Pagar ? u"frmcadforn/adicionar"_s : u"frmcadcli/adicionar"_s);
}

} // namespace finvora
