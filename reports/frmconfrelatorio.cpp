/*
 * Builds the filter dialog for the payables and receivables reports and runs the chosen one. Each
 * panel turns its ticked boxes into a FiltroRelatorio through filtro(); the dialog holds both
 * panels, fills their lists from the database at construction, and on a click goes through
 * cmdnatela_Click to gerar. There the dates are checked, the connection is opened,
 * consultarRelatorio reads the rows, and the report window receives rows, heading and totals. Both
 * panels share the dialog's CamposRegistro and the connection kept in the context. A step that
 * fails ends the run with the dialog still open.
 */
#include "reports/frmconfrelatorio.h"
#include "reports/paineislado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/camposregistro.h"
#include "foundation/conectarbd.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/frmrelatorio.h"
#include "platform/bd.h"
#include "platform/listaview.h"

namespace finvora {

namespace {

// Appends the side's letter to a base name: "chkdata" becomes "chkdatap" for Lado::Pagar and
// "chkdatar" for the other side.
QString nomeCom(const char *base, Lado lado)
{
    return QString::fromLatin1(base) + (lado == Lado::Pagar ? QLatin1Char('p') : QLatin1Char('r'));
}

template <class W> W *criar(QWidget *pai, const char *base, Lado lado)
{
    return construcao::novo<W>(pai, nomeCom(base, lado));
}

QRadioButton *opcao(QWidget *pai, const QString &nome, const QString &texto)
{
    auto *o = construcao::novo<QRadioButton>(pai, nome);
    o->setText(texto);
    return o;
}

} // namespace

// Creates the controls first, then lays them out, and last ties each filter box to its inputs. The
// panel reads nothing from the database; the dialog's Form_Load fills the combos afterwards.
PainelRelatorio::PainelRelatorio(Lado lado, CamposRegistro &campos, QWidget *parent) : QWidget(parent), m_lado(lado)
{
    const bool pagar = lado == Lado::Pagar;
    setObjectName(pagar ? QStringLiteral("picpagar") : QStringLiteral("picreceber"));

    auto *titulo = new QLabel(pagar ? QStringLiteral("Relatório de Contas a pagar")
                                    : QStringLiteral("Relatório de Contas a receber"),
                              this);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    titulo->setFont(f);

    chkdata = criar<QCheckBox>(this, "chkdata", lado);
    chkdata->setText(QStringLiteral("Filtrar dados por data"));
    cbodata1 = criar<CampoData>(this, "cbodata1", lado);
    cbodata2 = criar<CampoData>(this, "cbodata2", lado);
    // Radio buttons exclude each other per parent widget, so the pair for the date basis gets a
    // parent of its own.
    auto *base = new QWidget(this);
    optdatacad = opcao(base, nomeCom("optdatacad", lado), QStringLiteral("Data de Cadastro"));
    optvenccad = opcao(base, nomeCom("optvenccad", lado), QStringLiteral("Data de Vencimento"));
    optdatacad->setChecked(true);

    chkestatus = criar<QCheckBox>(this, "chkestatus", lado);
    chkestatus->setText(QStringLiteral("Filtrar dados por Estatus"));
    frameestatus = criar<QGroupBox>(this, "frameestatus", lado);
    optpendente = opcao(frameestatus, nomeCom("optpendente", lado), QStringLiteral("Apenas Pendente"));
    optconcluido = opcao(frameestatus, nomeCom("optconcluido", lado), QStringLiteral("Apenas Concluído"));
    optconcluido->setChecked(true);

    // The party filter does not follow the suffix rule of the other controls, so both of its names
    // are spelled out.
    chkparte = construcao::novo<QCheckBox>(this, pagar ? "chkfornecedorp" : "chkclir");
    chkparte->setText(pagar ? QStringLiteral("Filtrar dados por fornecedor") : QStringLiteral("Filtrar dados por Cliente"));
    cboparte = construcao::novo<QComboBox>(this, pagar ? "cbofornecedorp" : "cboclir");
    chkorigem = criar<QCheckBox>(this, "chkorigem", lado);
    chkorigem->setText(QStringLiteral("Filtrar dados por conta origem"));
    cboorigem = criar<QComboBox>(this, "cboorigem", lado);
    chkdescricao = criar<QCheckBox>(this, "chkdescricao", lado);
    chkdescricao->setText(QStringLiteral("Filtrar dados por descrição / Plano de contas"));
    cbodescricao = criar<QComboBox>(this, "cbodescricao", lado);
    cbodescricao->setEditable(true);
    // Typed text must not become a list entry: filtro() searches the list to tell a known centre
    // from free text.
    cbodescricao->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer, a partly typed description stays as typed instead of being completed to
    // a list entry.
    cbodescricao->setCompleter(nullptr);
    cbodescricao->setEditText(frmconfrelatorio::textoDescricaoPadrao());

    campos.campoData(cbodata1);
    campos.campoData(cbodata2);
    campos.comboEscolha(cboparte);
    campos.comboEscolha(cboorigem);

    auto *ordem = construcao::novo<QGroupBox>(this, nomeCom("frameordem", lado));
    ordem->setTitle(QStringLiteral("Organizar dados por"));
    // The position in these two arrays is the value filtro() casts to OrdemRelatorio, so names,
    // texts and the enumeration must keep the same order. Position 4 is the party, whose name and
    // text depend on the side.
    const char *nomesOrdem[8] = {"optdata", "optdescricao", "optdocumento", "optvencimento",
                                 pagar ? "optfornecedor" : "optcliente", "optorigem", "optvalor", "optestatus"};
    const QString textosOrdem[8] = {QStringLiteral("Data (padrão)"), QStringLiteral("Descrição"),
                                    QStringLiteral("Documento"), QStringLiteral("Vencimento"),
                                    pagar ? QStringLiteral("Fornecedor") : QStringLiteral("Cliente"),
                                    QStringLiteral("Conta origem"), QStringLiteral("Valor"), QStringLiteral("Estatus")};
    auto *gOrdem = new QGridLayout(ordem);
    for (int i = 0; i < 8; ++i) {
        optordem[size_t(i)] = opcao(ordem, nomeCom(nomesOrdem[i], lado), textosOrdem[i]);
        // Fills two columns of four from top to bottom: option 3 lands in row 3 of column 0,
        // option 5 in row 1 of column 1.
        gOrdem->addWidget(optordem[size_t(i)], i % 4, i / 4);
    }
    optordem[0]->setChecked(true);

    auto *direcao = construcao::novo<QGroupBox>(this, nomeCom("framedirecao", lado));
    direcao->setTitle(QStringLiteral("Na ordem"));
    optasc = opcao(direcao, nomeCom("optasc", lado), QStringLiteral("Crescente"));
    optdesc = opcao(direcao, nomeCom("optdesc", lado), QStringLiteral("Decrescente"));
    optasc->setChecked(true);
    auto *vDirecao = new QVBoxLayout(direcao);
    vDirecao->addWidget(optasc);
    vDirecao->addWidget(optdesc);

    cmdnatela = construcao::botao(this, pagar ? "cmdnatelap" : "cmdnatelar", QStringLiteral("Visualizar na tela"));
    cmdcancelar = construcao::botao(this, pagar ? "cmdcancelarp" : "cmdcancelarr", QStringLiteral("Cancelar"));

    // Layout.
    auto *v = new QVBoxLayout(this);
    v->addWidget(titulo);
    v->addWidget(chkdata);
    auto *linhaData = new QHBoxLayout;
    linhaData->addWidget(construcao::rotulo(this, QStringLiteral("Mostrar apenas dados entre:"), cbodata1->editor()));
    linhaData->addWidget(cbodata1);
    linhaData->addWidget(new QLabel(QStringLiteral("e"), this));
    linhaData->addWidget(cbodata2);
    v->addLayout(linhaData);
    auto *hBase = new QHBoxLayout(base);
    hBase->setContentsMargins(0, 0, 0, 0);
    hBase->addWidget(new QLabel(QStringLiteral("Baseado em:"), base));
    hBase->addWidget(optdatacad);
    hBase->addWidget(optvenccad);
    v->addWidget(base);
    v->addWidget(chkestatus);
    auto *hEstatus = new QHBoxLayout(frameestatus);
    hEstatus->addWidget(optpendente);
    hEstatus->addWidget(optconcluido);
    v->addWidget(frameestatus);
    v->addWidget(chkparte);
    v->addWidget(cboparte);
    v->addWidget(chkorigem);
    v->addWidget(cboorigem);
    v->addWidget(chkdescricao);
    v->addWidget(cbodescricao);
    auto *hOrdem = new QHBoxLayout;
    hOrdem->addWidget(ordem, 3);
    hOrdem->addWidget(direcao, 1);
    v->addLayout(hOrdem);
    auto *hBotoes = new QHBoxLayout;
    hBotoes->addStretch();
    hBotoes->addWidget(cmdnatela);
    hBotoes->addWidget(cmdcancelar);
    v->addLayout(hBotoes);

    // Each box switches its inputs; the inputs keep their values while switched off.
    const auto ligar = [](QCheckBox *caixa, std::initializer_list<QWidget *> entradas) {
        // The boxes start unticked and toggled fires only on a change, so the matching disabled
        // state has to be set by hand here.
        for (QWidget *w : entradas)
            w->setEnabled(false);
        // The lambda keeps its own QList because the array behind an initializer_list is gone once
        // this call ends.
        QObject::connect(caixa, &QCheckBox::toggled, caixa, [entradas = QList<QWidget *>(entradas)](bool marcado) {
            for (QWidget *w : entradas)
                w->setEnabled(marcado);
        });
    };
    ligar(chkdata, {cbodata1, cbodata2});
    // The two options are disabled individually as well as through their frame, so they must be
    // listed here to be enabled again; enabling the frame alone would leave them off.
    ligar(chkestatus, {frameestatus, optpendente, optconcluido});
    ligar(chkparte, {cboparte});
    ligar(chkorigem, {cboorigem});
    ligar(chkdescricao, {cbodescricao});
}

// Takes a snapshot of the panel. A field whose box is unticked is left as FiltroRelatorio creates
// it, even if its disabled input still holds a value.
FiltroRelatorio PainelRelatorio::filtro() const
{
    FiltroRelatorio f;
    f.lado = m_lado;
    f.porVencimento = !optdatacad->isChecked();
    // An invalid date drops the whole period without a message, so gerar checks the dates before
    // it calls this.
    if (chkdata->isChecked() && cbodata1->data().isValid() && cbodata2->data().isValid())
        f.datas = std::make_pair(cbodata1->data(), cbodata2->data());
    if (chkestatus->isChecked())
        f.estatus = optpendente->isChecked() ? QStringLiteral("Pendente") : QStringLiteral("Concluído");
    if (chkparte->isChecked())
        f.parte = cboparte->currentText();
    if (chkorigem->isChecked())
        f.origem = cboorigem->currentText();
    if (chkdescricao->isChecked()) {
        // The search compares whole text without regard to case: with "Aluguel" in the list,
        // "aluguel" sets descricaoDaLista, while "alug" does not and remains free text.
        f.descricao = cbodescricao->currentText();
        // A centre of the list, picked or typed whole, is that centre, not a pattern.
        f.descricaoDaLista = cbodescricao->findText(*f.descricao, Qt::MatchFixedString) >= 0;
    }
    f.ordem = OrdemRelatorio::Estatus;  // none chosen: the last option
    for (size_t i = 0; i < optordem.size(); ++i)
        if (optordem[i]->isChecked()) {
            // The button's index is the sort key: a tick on optordem[3], the due date, gives
            // OrdemRelatorio(3).
            f.ordem = OrdemRelatorio(i);
            break;
        }
    f.direcao = optasc->isChecked() ? Direcao::Asc : Direcao::Desc;
    return f;
}

QString frmconfrelatorio::textoDescricaoPadrao()
{
    return QStringLiteral("Digite a descricão ou selecione um plano de conta");
}

frmconfrelatorio::frmconfrelatorio(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmconfrelatorio"));
    setWindowTitle(QStringLiteral("Configurar relatório"));
    // Comes before the panels, whose constructors register their date fields and combos with it.
    m_campos = new CamposRegistro(ctx, this, {});
    // Both panels lie at one place; the opener shows one.
    std::tie(picpagar, picreceber) = criarPaineisLado<PainelRelatorio>(this, *m_campos);
    for (PainelRelatorio *p : {picpagar, picreceber}) {
        // The side is copied into the lambda, so the click does not depend on the loop variable p.
        const Lado lado = p->lado();
        connect(p->cmdnatela, &QPushButton::clicked, this, [this, lado] { cmdnatela_Click(lado); });
        connect(p->cmdcancelar, &QPushButton::clicked, this, &QWidget::close);
    }
    // Runs last because it fills combos that belong to the finished panels.
    Form_Load();
}

frmconfrelatorio::~frmconfrelatorio() = default;

// Fills the six combos of both panels, whichever panel will be shown. Later changes to the tables
// are not picked up by an open dialog, since only the constructor calls this.
void frmconfrelatorio::Form_Load()
{
    // The connection is opened before any list is read, whatever the last task left it in.
    ConectarBD(m_ctx);
    const std::shared_ptr<Conexao> conexao = m_ctx.estado->conexao;
    // A list that cannot be read stays empty; the window still opens.
    const auto encher = [&conexao](QComboBox *combo, const char *tabela, const char *coluna, bool mostrarUltimo) {
        if (!conexao || !conexao->aberta())
            return;
        try {
            // The names are read completely before the combo is touched, so a failing query leaves
            // it as it was.
            const QStringList nomes = nomesDaTabela(conexao, tabela, coluna);
            // Adding entries to an empty editable combo selects the first one and overwrites its
            // text. The text is saved here and put back below, which keeps the prompt visible.
            const QString texto = combo->currentText();
            combo->addItems(nomes);
            if (mostrarUltimo)
                combo->setCurrentIndex(int(nomes.size()) - 1);
            else
                combo->setEditText(texto);
        } catch (const ErroBD &) {
        }
    };
    // The description combos are editable and keep their prompt; the four others take the last
    // name as their initial choice.
    encher(picpagar->cbodescricao, "pcontapagar", "descricao", false);
    encher(picreceber->cbodescricao, "pcontareceber", "descricao", false);
    encher(picpagar->cboorigem, "banco", "banco", true);
    encher(picreceber->cboorigem, "banco", "banco", true);
    encher(picpagar->cboparte, "fornecedor", "nome", true);
    encher(picreceber->cboparte, "cliente", "nome", true);
}

void frmconfrelatorio::cmdnatela_Click(Lado lado)
{
    // The side is captured by value. gerar is reached only through m_execucao, which is what keeps
    // a second run from starting inside the first.
    m_execucao.executar([this, lado] { gerar(lado); });
}

// Creates the report window only once there are rows to show. Each earlier return leaves this
// dialog open with its settings, so the user can change the filter and try again.
void frmconfrelatorio::gerar(Lado lado)
{
    PainelRelatorio *p = painel(lado);
    // The texts are kept beside the parsed dates because the heading and the totals line repeat
    // them as entered.
    const QString data1 = p->cbodata1->texto();
    const QString data2 = p->cbodata2->texto();
    if (p->chkdata->isChecked()
        && !periodoLegivel(m_ctx.interacao, p->cbodata1, p->cbodata2))
        return;
    // filtro() would ignore a period with a missing date, and the user would get an unfiltered
    // report in spite of the ticked box.
    if (p->chkdata->isChecked() && (data1.isEmpty() || data2.isEmpty())) {
        m_ctx.interacao.mensagem(QStringLiteral("Selecione as que deseja filtrar(data de inicio e data final)."),
                                 QStringLiteral("Erro"), Botoes::Ok, Icone::Exclamacao);
        return;
    }
    // One snapshot serves both the query and the heading, so the heading describes the filter the
    // rows were read with.
    const FiltroRelatorio filtro = p->filtro();

    ConectarBD(m_ctx);
    const std::shared_ptr<Conexao> conexao = m_ctx.estado->conexao;
    if (!conexao || !conexao->aberta())
        return;  // ConectarBD has told the user why
    // Declared outside the block so that the result outlives the progress display, which ends with
    // the block, before a message or the report window appears.
    RelatorioContas r;
    {
        Progresso progresso(m_ctx);
        try {
            r = consultarRelatorio(conexao, filtro, &progresso);
        } catch (const ErroBD &e) {
            // The progress object lives until the block is left, which is after the message; it is
            // therefore ended by hand first.
            progresso.concluir();
            m_ctx.interacao.erro(e.descricao());
            return;
        }
    }
    // An empty result is an answer, not an error: the user is told and no report window opens.
    if (r.numLinhas() == 0) {
        m_ctx.interacao.mensagem(QStringLiteral("A pesquisa não retornou resultados"), QStringLiteral("Info"),
                                 Botoes::Ok, Icone::Informacao);
        return;
    }

    const bool pagar = lado == Lado::Pagar;
    frmrelatorio *rel = m_ctx.mostrar<frmrelatorio>();
    ListaView *lista = rel->iniciarLista(pagar ? frmrelatorio::Lista::Pagar : frmrelatorio::Lista::Receber);
    rel->lbltipo->setText(pagar ? QStringLiteral("CONTAS A PAGAR") : QStringLiteral("CONTAS A RECEBER"));
    if (filtro.datas) {
        // daysTo gives the difference, not the number of days covered: from 1 to 31 January the
        // heading says 30.
        const QString dias = QString::number(filtro.datas->first.daysTo(filtro.datas->second));
        rel->lblsubtitulo->setText((filtro.porVencimento ? QStringLiteral("Relatório gerado entre os vencimentos de ")
                                                         : QStringLiteral("Relatório gerado entre as datas de "))
                                   + data1 + QStringLiteral(" e ") + data2 + QStringLiteral(" - Período de ") + dias
                                   + QStringLiteral(" dias."));
    } else {
        rel->lblsubtitulo->setText(QString(22, QLatin1Char(' ')) + QStringLiteral("Obs. Este relatório não foi filtrado por data."));
    }
    // The count is taken before the rows are moved into the list. The totals are a separate
    // member, so the reference to them stays usable after the move.
    const qint64 n = r.numLinhas();
    const TotaisEstatus &t = r.totais;
    lista->preencher(std::move(r.linhas));
    rel->lblgeral->setText(QStringLiteral("Total de cadastros no período: ") + QString::number(n) + QStringLiteral(" (entre ")
                           + data1 + QStringLiteral(" e ") + data2 + QStringLiteral(")\r\n")
                           + linhaTotaisPeriodo(lado, t.total.formatar(), t.concluido.formatar(), t.pendente.formatar()));
    rel->ajusteinicial();
    // Reached only on success, with the report window already filled.
    close();
}

} // namespace finvora
