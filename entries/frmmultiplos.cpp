/*
 * Collects one set of entry fields and turns it into a series of instalments for the payables or
 * the receivables side. The opener chooses the side with prepararLado and fills the lists through
 * the loaders, neither of which the constructor does. Saving runs from conferir, which refuses
 * unusable input, to a SerieParcelas copied from the widgets, then to gravar, which inserts the
 * rows in one transaction, and finally to atualizarPrincipal. The flag m_gravando spans the
 * writing and blocks a second save, cancelling and closing, because the progress display can let
 * events through.
 */
#include "entries/frmmultiplos.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "core/datas.h"
#include "core/dinheiro.h"
#include "entries/dialogolancamento.h"
#include "entries/tabelalancamento.h"
#include "foundation/camposregistro.h"
#include "foundation/conectarbd.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/frmcarregando.h"
#include "foundation/janelaprincipal.h"
#include "foundation/modfuncbasicas.h"
#include "foundation/opcoes.h"
#include "platform/bd.h"

namespace finvora {

using namespace Qt::StringLiterals;

using construcao::novo;
using construcao::rotulo;

frmmultiplos::frmmultiplos(Contexto &ctx, QWidget *parent) : QDialog(parent), m_ctx(ctx)
{
    setWindowTitle(u"Inserir multiplos lançamentos"_s);

    cboorigem = novo<QComboBox>(this, u"cboorigem"_s);
    txtdocumento = novo<QLineEdit>(this, u"txtdocumento"_s);
    txtdata = novo<CampoData>(this, u"txtdata"_s);
    txtdescricao = novo<QComboBox>(this, u"txtdescricao"_s);
    PIC1 = novo<QLabel>(this, u"PIC1"_s);
    PIC2 = novo<QLabel>(this, u"PIC2"_s);
    cbotipo = novo<QComboBox>(this, u"cbotipo"_s);
    cbomoeda = novo<QComboBox>(this, u"cbomoeda"_s);
    txtvalor = novo<QLineEdit>(this, u"txtvalor"_s);
    txtnparcelas = novo<QLineEdit>(this, u"txtnparcelas"_s);
    txtdiasparcelas = novo<QLineEdit>(this, u"txtdiasparcelas"_s);
    cboestatus = novo<QComboBox>(this, u"cboestatus"_s);
    txtinfo = novo<QLineEdit>(this, u"txtinfo"_s);
    cmdinserir = novo<QPushButton>(this, u"cmdinserir"_s);
    cmdcancelar = novo<QPushButton>(this, u"cmdcancelar"_s);
    optdia = novo<QRadioButton>(this, u"optdia"_s);
    optperiodo = novo<QRadioButton>(this, u"optperiodo"_s);

    dicasDoLancamento(cboorigem, txtdocumento, txtdescricao, cbotipo, cbomoeda, txtvalor);
    txtnparcelas->setToolTip(u"Digite o número de parcelas"_s);
    txtdiasparcelas->setToolTip(u"Digite o número de dias entre as parcelas"_s);
    cboestatus->setToolTip(u"Estatus da operação que será aplicado a todas as parcelas"_s);
    txtinfo->setToolTip(u"informações adicionais"_s);

    PIC1->setText(u"FORNECEDOR (CREDOR)"_s);
    PIC2->setText(u"CLIENTE (DEVEDOR)"_s);
    PIC1->setBuddy(cbotipo);
    PIC2->setBuddy(cbotipo);
    PIC1->hide();
    PIC2->hide();
    txtnparcelas->setText(u"1"_s);
    txtdiasparcelas->setText(u"30"_s);
    // Matches optdia being checked below: the radio handlers react to clicks only, so setChecked
    // does not run them and the box must be disabled by hand.
    txtdiasparcelas->setEnabled(false);
    cboestatus->addItems({u"Pendente"_s, u"Concluído"_s});
    cmdinserir->setText(u"&Inserir despesa"_s);
    cmdcancelar->setText(u"&Cancelar"_s);
    // Alt+letter goes through atalhos alone: the buttons' own mnemonics would click a second time.
    cmdinserir->setShortcut(QKeySequence());
    cmdcancelar->setShortcut(QKeySequence());
    for (QPushButton *b : {cmdinserir, cmdcancelar})
        b->setAutoDefault(false);
    optdia->setText(u"Dia fixo por mês"_s);
    optperiodo->setText(u"Por periodo de dias"_s);
    optdia->setChecked(true);

    auto *g = new QGridLayout(this);
    g->addWidget(rotulo(this, u"CONTA ORIGEM"_s, cboorigem), 0, 0);
    g->addWidget(rotulo(this, u"DOCUMENTO"_s, txtdocumento), 0, 1);
    g->addWidget(rotulo(this, u"DATA / INICIAL"_s, txtdata), 0, 2);
    g->addWidget(cboorigem, 1, 0);
    g->addWidget(txtdocumento, 1, 1);
    g->addWidget(txtdata, 1, 2);
    g->addWidget(rotulo(this, u"DESCRIÇÃO OU PLANO DE CONTA"_s, txtdescricao), 2, 0, 1, 3);
    g->addWidget(txtdescricao, 3, 0, 1, 3);
    g->addWidget(PIC1, 4, 0, 1, 3);  // the two party captions share one place
    g->addWidget(PIC2, 4, 0, 1, 3);
    g->addWidget(cbotipo, 5, 0, 1, 3);
    g->addWidget(rotulo(this, u"MOEDA"_s, cbomoeda), 6, 0);
    g->addWidget(rotulo(this, u"VALOR"_s, txtvalor), 6, 1);
    g->addWidget(rotulo(this, u"ESTATUS"_s, cboestatus), 6, 2);
    g->addWidget(cbomoeda, 7, 0);
    g->addWidget(txtvalor, 7, 1);
    g->addWidget(cboestatus, 7, 2);
    g->addWidget(rotulo(this, u"QTD DE PARCELAS"_s, txtnparcelas), 8, 0);
    g->addWidget(rotulo(this, u"DIAS ENTRE"_s, txtdiasparcelas), 8, 1);
    auto *tipo = new QLabel(u"TIPO DE PARCELA"_s, this);
    tipo->setBuddy(optdia);
    g->addWidget(tipo, 8, 2);
    g->addWidget(txtnparcelas, 9, 0);
    g->addWidget(txtdiasparcelas, 9, 1);
    auto *opcoes = new QHBoxLayout;
    opcoes->addWidget(optdia);
    opcoes->addWidget(optperiodo);
    g->addLayout(opcoes, 9, 2);
    g->addWidget(rotulo(this, u"INFORMAÇÕES ADICIONAIS"_s, txtinfo), 10, 0, 1, 3);
    g->addWidget(txtinfo, 11, 0, 1, 3);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdinserir);
    botoes->addWidget(cmdcancelar);
    botoes->addStretch();
    g->addLayout(botoes, 12, 0, 1, 3);

    construcao::ordemTab({cboorigem, txtdocumento, txtdata, txtdescricao, cbotipo, cbomoeda, txtvalor, txtnparcelas,
                          txtdiasparcelas, cboestatus, txtinfo, cmdinserir, cmdcancelar, optdia, optperiodo});

    m_campos = new CamposRegistro(ctx, this, [this](int tecla) { atalhos(tecla); });
    m_campos->comboEscolha(cboorigem, true);
    m_campos->caixaTexto(txtdocumento);
    m_campos->campoData(txtdata);
    m_campos->comboAutoCompletar(txtdescricao);
    m_campos->comboAutoCompletar(cbotipo);
    m_campos->comboEscolha(cbomoeda, true);
    m_campos->caixaDinheiro(txtvalor);
    m_campos->caixaTexto(txtnparcelas);
    m_campos->caixaTexto(txtdiasparcelas);
    m_campos->comboEscolha(cboestatus, true);
    m_campos->caixaTexto(txtinfo);
    definirTextoCombo(cboestatus, u"Pendente"_s);

    connect(cmdinserir, &QPushButton::clicked, this, &frmmultiplos::cmdinserir_Click);
    connect(cmdcancelar, &QPushButton::clicked, this, &frmmultiplos::cmdcancelar_Click);
    connect(optdia, &QRadioButton::clicked, this, &frmmultiplos::optdia_Click);
    connect(optperiodo, &QRadioButton::clicked, this, &frmmultiplos::optperiodo_Click);

    // Load: on top of the main window, today's date, the currencies.
    SempreNoTopo(ctx, u"ativo"_s, this);
    txtdata->setData(ctx.relogio.hoje());
    cbomoeda->addItems({u"R$"_s, u"$"_s, u"€"_s, u"¥"_s, u"£"_s});
    definirTextoCombo(cbomoeda, u"R$"_s);
}

frmmultiplos::~frmmultiplos() = default;

// Sets the side that cmdinserir_Click and atualizarPrincipal later read, then the visible wording.
// It loads no list: the caller has to run the loaders that belong to the side, or cbotipo and
// txtdescricao keep what they held.
void frmmultiplos::prepararLado(Lado lado)
{
    m_lado = lado;
    const bool pagar = lado == Lado::Pagar;
    setWindowTitle(pagar ? u"Adicionar Contas a pagar / multiplas contas"_s
                         : u"Adicionar Contas a receber / multiplas contas"_s);
    // One caption at a time: a dialog taken over by the other side shows only its own.
    PIC1->setVisible(pagar);
    PIC2->setVisible(!pagar);
    cmdinserir->setText(pagar ? u"&Inserir despesa"_s : u"&Inserir receita"_s);
    // setText with an ampersand installs the mnemonic again, so the shortcut has to be cleared
    // after a change of caption.
    cmdinserir->setShortcut(QKeySequence());
}

void frmmultiplos::atalhos(int codigoTecla)
{
    if (codigoTecla == 73)
        cmdinserir_Click();
    else if (codigoTecla == 67)
        cmdcancelar_Click();
}

// ---- loaders

void frmmultiplos::carregarCombo(QComboBox *combo, const QString &sql, const QString &coluna)
{
    // A loader shows nothing when it fails: the combo is left as far as it got.
    ConectarBD(m_ctx);
    // A fresh recordset is published in the shared state before it is opened, so the state refers
    // to this query even when Open fails. The account plans match neither branch, and their
    // recordset stays local to this function.
    auto rs = std::make_shared<Recordset>();
    if (combo == cboorigem)
        m_ctx.estado->rsbanco = rs;
    else if (coluna == u"nome"_s)
        (sql.contains(u"fornecedor"_s) ? m_ctx.estado->rsfornecedor : m_ctx.estado->rscliente) = rs;
    combo->clear();
    combo->setEditText(QString());
    QStringList itens;
    try {
        rs->Open(sql, m_ctx.estado->conexao);
        for (; !rs->eof(); rs->MoveNext())
            itens << rs->texto(coluna);
    } catch (const ErroBD &) {
    }
    // Runs after a failure too: if reading stops at the fourth row, the three texts gathered so
    // far are offered and the first is selected. With no rows the combo stays empty.
    combo->addItems(itens);
    if (!itens.isEmpty())
        definirTextoCombo(combo, itens.first());
}

void frmmultiplos::carregarbanco()
{
    carregarCombo(cboorigem, u"SELECT * FROM banco ORDER BY banco"_s, u"banco"_s);
}

void frmmultiplos::carregarfornecedor()
{
    carregarCombo(cbotipo, u"SELECT * FROM fornecedor ORDER BY nome"_s, u"nome"_s);
}

void frmmultiplos::carregarcliente()
{
    carregarCombo(cbotipo, u"SELECT * FROM cliente ORDER BY nome"_s, u"nome"_s);
}

void frmmultiplos::planopagar()
{
    carregarCombo(txtdescricao, u"SELECT * FROM pcontapagar ORDER BY descricao"_s, u"descricao"_s);
}

void frmmultiplos::planoreceber()
{
    carregarCombo(txtdescricao, u"SELECT * FROM pcontareceber ORDER BY descricao"_s, u"descricao"_s);
}

// ---- options and closing

void frmmultiplos::optdia_Click()
{
    txtdiasparcelas->setEnabled(false);  // its text stays
}

void frmmultiplos::optperiodo_Click()
{
    txtdiasparcelas->setEnabled(true);
}

// While a save runs the request is dropped, not postponed; otherwise the dialog is handed to
// janelas for unloading rather than just hidden.
void frmmultiplos::cmdcancelar_Click()
{
    if (m_gravando)
        return;
    m_ctx.janelas.descarregar(this);
}

// QDialog's own reject would only hide the window; going through the cancel handler unloads it and
// respects a save in progress.
void frmmultiplos::reject()
{
    cmdcancelar_Click();
}

// Does not pass the event on to QDialog, whose version calls reject and would ask for the
// unloading a second time.
void frmmultiplos::closeEvent(QCloseEvent *evento)
{
    if (m_gravando) {
        evento->ignore();  // the series is being written
        return;
    }
    evento->accept();
    m_ctx.janelas.descarregar(this);
}

// ---- saving

Resposta frmmultiplos::avisar(const QString &texto)
{
    // The dialog gives up its place on top while the message is open, so that it does not cover
    // it, and takes it back afterwards.
    SempreNoTopo(m_ctx, u"desativo"_s, this);
    const Resposta r = m_ctx.interacao.mensagem(texto, u"Erro"_s, Botoes::Ok, Icone::Exclamacao);
    SempreNoTopo(m_ctx, u"ativo"_s, this);
    return r;
}

// Works in stages, stopping at the first that finds something: all blank fields together, then all
// unreadable ones together, then the count and the day step. Blank comes first so that an empty
// amount or date is not also reported as invalid. Nothing is changed in the fields, so the user
// can correct them and try again.
bool frmmultiplos::conferir()
{
    QStringList emBranco;
    if (txtdescricao->currentText().trimmed().isEmpty())
        emBranco << u"Descrição"_s;
    if (cbotipo->currentText().trimmed().isEmpty())
        emBranco << u"Forcenedor/cliente"_s;
    if (txtvalor->text().trimmed().isEmpty())
        emBranco << u"Valor"_s;
    if (txtdata->vazio())
        emBranco << u"Data"_s;
    if (!emBranco.isEmpty()) {
        avisar(Interacao::listaDeCampos(u"Os seguintes dados estão em branco: "_s, emBranco));
        return false;
    }
    // A pasted text gets past the key filter, and a typed date may not exist: either is refused
    // here rather than stored as something never typed.
    QStringList invalidos;
    if (!Dinheiro::deTexto(txtvalor->text()))
        invalidos << u"Valor"_s;
    invalidos << datasIlegiveis({{txtdata, u"Data"_s}});
    if (!invalidos.isEmpty()) {
        avisar(Interacao::listaDeCampos(u"Os seguintes dados são inválidos: "_s, invalidos));
        return false;
    }
    const double parcelas = numeroNoInicio(txtnparcelas->text());
    if (parcelas < 1) {
        avisar(u"O número de parcelas não pode ser menor que 1!"_s);
        return false;
    }
    // A series is written in one piece: a count typed by mistake (a million) would hold the
    // program for minutes with no way out.
    if (parcelas > MaximoParcelasSerie) {
        avisar(u"O número de parcelas não pode ser maior que %1!"_s.arg(MaximoParcelasSerie));
        return false;
    }
    if (numeroNoInicio(txtdiasparcelas->text()) < 1) {
        avisar(u"Os dias entre as parcelas não pode ser menor que 1!"_s);
        return false;
    }
    return true;
}

void frmmultiplos::cmdinserir_Click()
{
    if (m_gravando || !conferir())
        return;

    // Everything is copied out of the widgets before the dialog is hidden, so gravar takes its
    // data from serie alone and events let through meanwhile cannot alter the rows.
    SerieParcelas serie;
    serie.lado = m_lado;
    serie.inicio = txtdata->data();
    serie.quantidade = numeroNoInicio(txtnparcelas->text());
    serie.dias = numeroNoInicio(txtdiasparcelas->text());
    serie.tipo = optperiodo->isChecked() ? TipoParcela::PorPeriodoDeDias : TipoParcela::DiaFixoPorMes;
    Lancamento &m = serie.modelo;
    m.estatus = cboestatus->currentText();
    m.origem = cboorigem->currentText();  // an empty account stays empty here
    m.parte = cbotipo->currentText();
    m.data = dataParaGravar(serie.inicio);
    m.descricao = txtdescricao->currentText();
    m.documento = FormaGravada::textoComEspaco(txtdocumento->text());
    m.informacoes = FormaGravada::textoComEspaco(txtinfo->text());
    m.valor = FormaGravada::valor(txtvalor->text());
    m.pago = QString();
    m.moeda = cbomoeda->currentText();

    m_gravando = true;
    // Turns null if the dialog is destroyed. m_gravando blocks the dialog's own ways of closing,
    // but not an unloading requested from elsewhere, which can happen while events are let through
    // or a message is open.
    const QPointer<frmmultiplos> eu(this);
    hide();
    QString erro;
    bool gravou = false;
    {
        // Lives in its own block so that the progress display is gone before an error message
        // opens or the main window refreshes.
        Progresso progresso(m_ctx, u"Adicionando parcelas ..."_s,
                            u"Aguarde enquanto o software adicionar os dados ao banco de dados, este processo pode demorar dependendo da quantidade de parcelas que forem adicionadas."_s);
        // One above the count, so that the display is not full while the last row is still being
        // written: 12 instalments give a maximum of 13.
        progresso.definirMaximo(int(serie.quantidade) + 1);  // yields once
        if (!eu)
            return;  // unloaded meanwhile: nothing was written
        try {
            gravar(serie, progresso);
            gravou = true;
        } catch (const ErroBD &e) {
            erro = e.descricao();
        }
        progresso.concluir();
    }
    // Cleared before both outcomes: a dialog shown again must accept a new save, and one being
    // unloaded must not refuse its close event.
    m_gravando = false;
    if (!gravou) {
        // Nothing of the series is stored: the user gets the dialog back as it was and may retry.
        SempreNoTopo(m_ctx, u"desativo"_s, this);
        m_ctx.interacao.mensagem(u"Ocorreu o seguinte erro ao tentar cadastrar os dados: "_s + erro, u"Erro"_s,
                                 Botoes::Ok, Icone::Exclamacao);
        if (!eu)
            return;
        show();
        SempreNoTopo(m_ctx, u"ativo"_s, this);
        return;
    }
    atualizarPrincipal();
    if (eu)
        m_ctx.janelas.descarregar(this);
}

void frmmultiplos::gravar(const SerieParcelas &serie, Progresso &progresso)
{
    // Held by shared pointer and declared before the transaction, so the connection outlives it
    // even when an exception unwinds the function.
    const std::shared_ptr<Conexao> conexao = conexaoDoTrabalho(m_ctx);

    // All the instalments or none: a failure half-way leaves the table as it was, so that a
    // second try never doubles the rows already written.
    Transacao transacao(*conexao);
    // Hands out the due dates in sequence and keeps its place between calls, so proximo must run
    // exactly once per instalment.
    VencimentosParcelas vencimentos(serie.inicio, serie.tipo, serie.dias);
    // The count is a double and may hold a fraction: with 2.5 the turns for 1 and 2 run, 3 fails
    // the test, and two rows are stored.
    for (qint64 i = 1; double(i) <= serie.quantidade; ++i) {
        progresso.definir(int(i));
        const QDate vencimento = vencimentos.proximo();
        // Thrown as ErroBD because that is what cmdinserir_Click catches: the series is then
        // abandoned and reported like a failed insert.
        if (!vencimento.isValid())
            throw ErroBD(u"a data de vencimento da parcela %1 passa de 31/12/9999."_s.arg(i));
        TabelaLancamento::inserir(*conexao, serie.lado, serie.parcela(i, vencimento));
    }
    // Stays behind the loop: an exception leaves the function before this line, and the rows
    // inserted so far are not kept.
    transacao.confirmar();
}

void frmmultiplos::atualizarPrincipal()
{
    const bool exibir = opcoes::ExibirPrincipal.ler(m_ctx.config) == u"1"_s;
    // Option and side are copied first so that the callback does not read the dialog, which may be
    // gone before a refresh ends.
    const Lado lado = m_lado;
    m_ctx.servicos.naPrincipal([&](JanelaPrincipal &p) {
        // The rows are stored: a refresh that fails is not the save's failure.
        try {
            if (lado == Lado::Pagar) {
                p.selecionarAba(abas::Pagar);
                if (exibir)
                    p.CarregarContasPagar();
            } else if (exibir) {
                p.selecionarAba(abas::Receber);
                p.CarregarContasReceber();
            }
        } catch (...) {
        }
    });
}

} // namespace finvora
