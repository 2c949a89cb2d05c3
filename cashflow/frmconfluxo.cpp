/*
 * Asks for a period, an account and a status, reads the matching payables, receivables or both,
 * and writes the result into the frmfluxo window. The button picks the kind from the hidden label
 * lbltipo, and all kinds go through gerar. It queries every table first, then walks the rows
 * behind a progress bar, and only then changes the captions, lists and totals. Events can run
 * during the walk, so both windows are held through QPointer and the filter values are copied
 * beforehand.
 */
#include "cashflow/frmconfluxo.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

#include "cashflow/frmfluxo.h"
#include "core/linhalancamento.h"
#include "core/textobytes.h"
#include "core/totaisestatus.h"
#include "foundation/camposregistro.h"
#include "foundation/conectarbd.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/exportacao.h"
#include "foundation/frmcarregando.h"
#include "foundation/linharecordset.h"
#include "foundation/preparojanela.h"
#include "platform/bd.h"
#include "platform/listaview.h"
#include "platform/pausa.h"

namespace finvora {

namespace {

// Serves both as the first entry of cbobanco and as the text palavraBanco recognises, so the two
// cannot drift apart.
const QString todosOsBancos = QStringLiteral("Todos os bancos");
const QString pendentesEConcluidas = QStringLiteral("Pendentes e Concluidas");

/// What sets the cash flow of one kind apart from the other's.
struct PerfilFluxo
{
    Lado lado;
    QString vazio;        // message of an empty single-kind run
    QString vazioGeral;   // message of an empty kind in the combined run
    QString titulo;       // window caption
    int aba;              // the kind's tab
    QString legendaAba;   // its caption
    QString total;        // start of the totals line
    QString pago;         // its settled part
    QString totalHtml;    // the same in the HTML statistics
    QString pagoHtml;
};

// Both profiles are static, so the pointers that each Parte keeps to them stay valid after the
// call.
const PerfilFluxo &perfilFluxo(Lado lado)
{
    static const QString resto = QStringLiteral(", verifique se os dados informados estão corretos e se existem cadastros "
                                                "entre as datas informadas!");
    static const PerfilFluxo pagar{Lado::Pagar,
                                   QStringLiteral("A pesquisa não retornou resultados"),
                                   QStringLiteral("A pesquisa não retornou resultados em contas a pagar") + resto,
                                   QStringLiteral("FLUXO DE CAIXA - CONTAS A PAGAR"),
                                   0,
                                   QStringLiteral("CONTAS A PAGAR"),
                                   QStringLiteral("Total de despesas: R$ "),
                                   QStringLiteral(" - Total pago: R$ "),
                                   QStringLiteral("<b>Total de despesas:</b> R$ "),
                                   QStringLiteral("<b>Total pago:</b> R$ ")};
    static const PerfilFluxo receber{Lado::Receber,
                                     QStringLiteral("A pesquisa não retornou resultados") + resto,
                                     QStringLiteral("A pesquisa não retornou resultados em contas a receber") + resto,
                                     QStringLiteral("FLUXO DE CAIXA - CONTAS A RECEBER"),
                                     1,
                                     QStringLiteral("CONTAS A RECEBER"),
                                     QStringLiteral("Total de receitas: R$ "),
                                     QStringLiteral(" - Total recebido: R$ "),
                                     QStringLiteral("<b>Total de receitas:</b> R$ "),
                                     QStringLiteral("<b>Total recebido:</b> R$ ")};
    return lado == Lado::Pagar ? pagar : receber;
}

/// One kind of a run: its rows as read, then as list rows, and their totals.
struct Parte
{
    const PerfilFluxo *perfil = nullptr;
    Recordset rs;
    std::vector<LinhaLista> linhas;
    TotaisEstatus totais;
};

/// The rows of one kind due in the period, with the status and account chosen. A status or an
/// account chosen from the list is compared whole, ignoring letter case; "all" leaves out only
/// the rows that have none.
void consultar(Contexto &ctx, Parte &p, const QString &inicio, const QString &fim, const QString &estatus,
               const QString &banco)
{
    const PerfilLado &pl = perfil(p.perfil->lado);
    // The bound values must follow the order of the question marks: start, end, then the status
    // and the account when chosen. With an account but no status there are three values, the
    // account being the third.
    Valores valores{inicio, fim};
    // Table and column names cannot be bound, so they come from the side's profile; what the user
    // chose goes in as bound values. BETWEEN includes both end dates.
    QString sql = QStringLiteral("SELECT data, descricao, documento, ") + pl.colunaParteTexto()
        + QStringLiteral(", vencimento, moeda, valor, estatus, origem, informacoes FROM ") + pl.tabelaTexto()
        + QStringLiteral(" WHERE vencimento BETWEEN ? AND ?");
    if (estatus.isEmpty()) {
        // An SQL comparison with NULL is never true, so the filtered branch drops rows without a
        // status by itself; this one has to say so to leave out the same rows.
        sql += QStringLiteral(" AND estatus IS NOT NULL");
    } else {
        sql += QStringLiteral(" AND estatus = ? COLLATE SEMCAIXA");
        valores << estatus;
    }
    if (banco.isEmpty()) {
        sql += QStringLiteral(" AND origem IS NOT NULL");
    } else {
        sql += QStringLiteral(" AND origem = ? COLLATE SEMCAIXA");
        valores << banco;
    }
    p.rs.Open(sql, ctx.estado->conexao, valores);
}

/// Turns the rows read into list rows and totals, moving the progress bar; false when the
/// cash-flow window was closed meanwhile (its close waits for the end of the run).
bool percorrer(Parte &p, Progresso &progresso, const QPointer<frmfluxo> &janela)
{
    Recordset &rs = p.rs;
    // The count is needed before the walk: it sets the end of the bar and reserves the vector
    // once, so that it does not reallocate while it grows.
    const int n = rs.RecordCount();
    progresso.definirMaximo(n);
    p.linhas.reserve(size_t(n));
    // Statuses, accounts and parties recur down the list: each text is made once.
    TextosRepetidos repetidos(true);
    int i = 0;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        progresso.definir(++i);
        // Tested on every row after the bar moves, since the user may close the window while
        // events run. The null test comes first because the other two use the window.
        if (!janela || janela->isHidden() || Pausa::fechamentoPedido(janela))
            return false;
        // The call that builds the row also adds it to p.totais; nothing else fills those totals,
        // so a row skipped here would be missing from them too.
        p.linhas.push_back(
            LinhaLista{linhaLancamentoDoRecordset(rs, BrancosLinha::SubItens, p.totais, &repetidos), {}, {}});
    }
    // The list rows now hold what is needed, so the recordset is released before the next kind is
    // walked.
    rs.Close();
    // Covers a close asked for after the last test in the loop, and a recordset without rows,
    // where the loop tests nothing.
    return janela && !janela->isHidden() && !Pausa::fechamentoPedido(janela);
}

} // namespace

frmconfluxo::frmconfluxo(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmconfluxo"));
    setWindowTitle(QStringLiteral("Configuração - Fluxo de caixa"));

    picprincipal = construcao::novo<QFrame>(this, "picprincipal");
    cbodata1 = construcao::novo<CampoData>(picprincipal, "cbodata1");
    cbodata2 = construcao::novo<CampoData>(picprincipal, "cbodata2");
    cbobanco = construcao::novo<QComboBox>(picprincipal, "cbobanco");
    cboestatus = construcao::novo<QComboBox>(picprincipal, "cboestatus");
    cmdnatela = construcao::botao(picprincipal, "cmdnatela", QStringLiteral("Visualizar"));
    // Never shown: it carries the kind of run. Its initial text matches neither "pagar" nor
    // "receber", so a window whose opener sets nothing runs both kinds.
    lbltipo = construcao::novo<QLabel>(this, "lbltipo");
    lbltipo->setText(QStringLiteral("Label5"));
    lbltipo->hide();

    m_campos = new CamposRegistro(ctx, this, [](int) {});
    m_campos->definirComportamento({true, false, false});
    m_campos->campoData(cbodata1);
    m_campos->campoData(cbodata2);
    m_campos->comboEscolha(cbobanco);
    m_campos->comboEscolha(cboestatus);

    auto *g = new QGridLayout(picprincipal);
    g->addWidget(construcao::rotulo(picprincipal, QStringLiteral("Data inicial:"), cbodata1->editor(), "Label1"), 0, 0);
    g->addWidget(cbodata1, 0, 1);
    g->addWidget(construcao::rotulo(picprincipal, QStringLiteral("Data final:"), cbodata2->editor(), "Label2"), 1, 0);
    g->addWidget(cbodata2, 1, 1);
    g->addWidget(construcao::rotulo(picprincipal, QStringLiteral("Selecione o Banco:"), cbobanco, "Label3"), 2, 0);
    g->addWidget(cbobanco, 2, 1);
    g->addWidget(construcao::rotulo(picprincipal, QStringLiteral("Exibir contas:"), cboestatus, "Label4"), 3, 0);
    g->addWidget(cboestatus, 3, 1);
    g->addWidget(cmdnatela, 4, 0, 1, 2);
    auto *v = new QVBoxLayout(this);
    v->addWidget(picprincipal);
    picprincipal->hide();
    construcao::ordemTab({cbodata1->editor(), cbodata2->editor(), cbobanco, cboestatus, cmdnatela});

    connect(cmdnatela, &QPushButton::clicked, this, &frmconfluxo::cmdnatela_Click);
    // Comes last because it fills the combos and date fields created above.
    carregar();
}

frmconfluxo::~frmconfluxo() = default;

void frmconfluxo::carregar()
{
    // Entry 0 means no filter here and in cbobanco. The other two texts must match the words
    // palavraEstatus looks for, or they would silently select every status.
    cboestatus->addItems({pendentesEConcluidas, QStringLiteral("Concluidas"), QStringLiteral("Pendentes")});
    cboestatus->setCurrentIndex(0);
    cbobanco->addItem(todosOsBancos);
    cbobanco->setCurrentIndex(0);
    const QDate hoje = m_ctx.relogio.hoje();
    cbodata1->setData(hoje);
    // The default period starts today and ends 31 days later: 17/12/2026 gives 17/01/2027.
    cbodata2->setData(hoje.addDays(31));

    ConectarBD(m_ctx);
    const std::shared_ptr<Conexao> conexao = m_ctx.estado->conexao;
    if (!conexao || !conexao->aberta())
        return;  // ConectarBD has said why
    try {
        Recordset rs;
        // The accounts are listed in rowid order, not by name.
        rs.Open(QStringLiteral("SELECT banco FROM banco ORDER BY rowid"), conexao);
        for (; !rs.eof(); rs.MoveNext())
            cbobanco->addItem(rs.textoNa(0));
    } catch (const ErroBD &e) {
        m_ctx.interacao.erro(e.descricao());
    }
}

QString frmconfluxo::palavraEstatus(const QString &escolha)
{
    // The combo shows unaccented plurals while the table is searched for the singular word:
    // "Concluidas" becomes "Concluído". Any other text, "Pendentes e Concluidas" included, gives
    // the empty string that consultar takes as no status filter.
    const QString t = escolha.toLower();
    if (t == QLatin1StringView("pendentes"))
        return QStringLiteral("Pendente");
    if (t == QLatin1StringView("concluidas"))
        return QStringLiteral("Concluído");
    return {};
}

QString frmconfluxo::palavraBanco(const QString &escolha)
{
    // An account name is returned as typed in the list; the query itself ignores its letter case.
    return escolha.toUpper() == todosOsBancos.toUpper() ? QString() : escolha;
}

void frmconfluxo::cmdnatela_Click()
{
    // One run at a time for the one filter window: a click taken in while a run yields is dropped.
    static ExecucaoUnica execucao;
    execucao.executar([this] {
        // Read at each click rather than at construction, because the opener sets the label after
        // the window exists.
        const QString tipo = lbltipo->text();
        if (tipo == QLatin1StringView("pagar"))
            carregarpagar();
        else if (tipo == QLatin1StringView("receber"))
            carregarreceber();
        else
            CarregarGeral();
    });
}

void frmconfluxo::carregarpagar()
{
    gerar(true, false);
}

void frmconfluxo::carregarreceber()
{
    gerar(false, true);
}

void frmconfluxo::CarregarGeral()
{
    gerar(true, true);
}

// An early return, from a bad date to a window closed midway, leaves the filter open for another
// try; only a run that reaches the end unloads it. Results are written after the last of these
// exits, so a stopped run does not leave new totals beside old rows.
void frmconfluxo::gerar(bool pagar, bool receber)
{
    const bool geral = pagar && receber;
    if (!periodoLegivel(m_ctx.interacao, cbodata1, cbodata2))
        return;
    const QDate data1 = cbodata1->data(), data2 = cbodata2->data();
    if (!data1.isValid() || !data2.isValid()) {
        m_ctx.interacao.mensagem(QStringLiteral("Selecione as que deseja filtrar(data de inicio e data final)."),
                                 QStringLiteral("Erro"), Botoes::Ok, Icone::Exclamacao);
        return;
    }
    // Everything the run needs of this window is read now: the window may go while the run yields.
    const QString d1 = cbodata1->texto(), d2 = cbodata2->texto();
    const QString banco = cbobanco->currentText(), estatus = cboestatus->currentText();
    const QString palavraE = palavraEstatus(estatus), palavraB = palavraBanco(banco);
    // Counts the days from one date to the other, not both ends: 17/12 to 17/01 gives 31, and a
    // single day gives 0. A start later than the end gives a negative number, and BETWEEN then
    // finds nothing.
    const QString n = QString::number(data1.daysTo(data2));
    QPointer<frmconfluxo> filtro(this);

    // Payables go in before receivables, and the combined totals further down rely on it:
    // partes[0] holds the expenses and partes[1] the income.
    std::vector<Parte> partes;
    if (pagar)
        partes.emplace_back().perfil = &perfilFluxo(Lado::Pagar);
    if (receber)
        partes.emplace_back().perfil = &perfilFluxo(Lado::Receber);

    // Every table is read before the result window is touched: a failure leaves it as it was.
    ConectarBD(m_ctx);
    if (!m_ctx.estado->conexao || !m_ctx.estado->conexao->aberta())
        return;
    try {
        // The dates are bound as year/month/day text, whose alphabetical order is also the order
        // of the calendar: "2026/12/17" comes before "2027/01/17".
        for (Parte &p : partes)
            consultar(m_ctx, p, data1.toString(QStringLiteral("yyyy/MM/dd")), data2.toString(QStringLiteral("yyyy/MM/dd")),
                      palavraE, palavraB);
    } catch (const ErroBD &e) {
        m_ctx.interacao.erro(e.descricao());
        return;
    }
    // A single kind without rows ends the run before the result window is touched. In the combined
    // run each empty kind gets its message and the run continues, even when both are empty.
    for (Parte &p : partes) {
        if (p.rs.RecordCount() > 0)
            continue;
        if (!geral) {
            m_ctx.interacao.mensagem(p.perfil->vazio, QStringLiteral("Info"), Botoes::Ok, Icone::Informacao);
            return;
        }
        m_ctx.interacao.mensagem(p.perfil->vazioGeral, QStringLiteral("Info"), Botoes::Ok, Icone::Informacao);
    }

    QPointer<frmfluxo> janela = m_ctx.mostrar<frmfluxo>();
    const QString periodo = QStringLiteral("Previsão entre os vencimentos de ") + d1 + QStringLiteral(" até ") + d2
        + QStringLiteral(" - Período de: ") + n + QStringLiteral(" dias");
    {
        // One bar serves both kinds, and percorrer resets its end for each. The block destroys it
        // before the results are written.
        Progresso progresso(m_ctx);
        for (Parte &p : partes)
            if (!percorrer(p, progresso, janela))
                return;
    }
    // The bar is destroyed after the last test in percorrer, so the window is tested once more
    // before anything is written to it.
    if (!janela || janela->isHidden() || Pausa::fechamentoPedido(janela))
        return;  // closed while the rows were read: the run ends

    if (geral) {
        // The caption is more than text: frmfluxo works out from it what to export and print. This
        // one matches neither single-kind caption there, which makes it the combined kind.
        janela->setWindowTitle(QStringLiteral("FLUXO DE CAIXA - GERAL"));
        // A tab hidden by an earlier single-kind run shows again.
        for (int aba : {0, 1})
            janela->XTab->setTabVisible(aba, true);
    } else {
        const PerfilFluxo &pf = *partes.front().perfil;
        // Must stay equal, apart from letter case, to the text frmfluxo::tipoDoTitulo compares
        // with; otherwise a single-kind result would be exported and printed as both kinds.
        janela->setWindowTitle(pf.titulo);
        // The tabs are 0 and 1, so 1 - aba is the other one. The kind's own tab is shown and made
        // current first, so that the tab being hidden is not the current one.
        const int outra = 1 - pf.aba;
        janela->XTab->setTabVisible(pf.aba, true);
        janela->XTab->setCurrentIndex(pf.aba);
        janela->XTab->setTabVisible(outra, false);
    }
    // Both captions are set on every run because a single-kind run blanks the hidden tab's caption
    // just below, and a later run must get it back.
    janela->XTab->setTabText(0, perfilFluxo(Lado::Pagar).legendaAba);
    janela->XTab->setTabText(1, perfilFluxo(Lado::Receber).legendaAba);
    if (!geral)
        janela->XTab->setTabText(1 - partes.front().perfil->aba, QString());
    janela->lbldata->setText(periodo);

    qint64 cadastros = 0;
    for (Parte &p : partes) {
        cadastros += p.totais.quantidade;
        ListaView *lista = p.perfil->lado == Lado::Pagar ? janela->lstpagar : janela->lstreceber;
        // The rows are moved into the list, leaving p.linhas without them; the code below uses
        // only the totals.
        lista->preencher(std::move(p.linhas));
    }

    const QString crlf = QStringLiteral("\r\n");
    const QString br = QStringLiteral("<br>");
    // The same facts are written twice: as plain lines for the information message, and below as
    // markup for the HTML export.
    janela->txtinfo->setText(periodo + QStringLiteral(" ") + crlf + QStringLiteral("Exibindo do Banco: ") + banco + crlf
                             + QStringLiteral("Exibindo com o estatus: ") + estatus);
    // The markup is made here; every value in it is escaped (an account name is data).
    QString html = QStringLiteral("Previsão entre os vencimentos de ") + moldura::html(d1) + QStringLiteral(" até ")
        + moldura::html(d2) + br + QStringLiteral("<b>Período de:</b> ") + n + QStringLiteral(" dias ") + br
        + QStringLiteral("<b>Exibindo do Banco:</b> ") + moldura::html(banco) + br
        + QStringLiteral("<b>Exibindo com o estatus:</b> ") + moldura::html(estatus) + br;
    if (geral) {
        // The balance is income minus expenses, so income of 1000 and expenses of 1500 show -500.
        const Dinheiro d = partes[0].totais.total, r = partes[1].totais.total, s = r - d;
        janela->lblest->setText(QStringLiteral("Total de receitas: R$ ") + r.formatar() + QStringLiteral(" - Total de despesas: R$ ")
                                + d.formatar() + QStringLiteral(" - Saldo: R$ ") + s.formatar());
        html += QStringLiteral("<b>Total receitas:</b> R$ ") + r.formatar() + br + QStringLiteral("<b>Total de despesas:</b> R$ ")
            + d.formatar() + br + QStringLiteral("<b>Saldo:</b> R$ ") + s.formatar() + br;
    } else {
        const PerfilFluxo &pf = *partes.front().perfil;
        const TotaisEstatus &t = partes.front().totais;
        // The total is summed from the two parts shown beside it, so the line always adds up: 300
        // pending and 700 settled give 1000.
        const Dinheiro total = t.pendente + t.concluido;
        janela->lblest->setText(pf.total + total.formatar() + pf.pago + t.concluido.formatar()
                                + QStringLiteral(" - Total pendente: R$ ") + t.pendente.formatar());
        html += pf.totalHtml + total.formatar() + br + pf.pagoHtml + t.concluido.formatar() + br
            + QStringLiteral("<b>Total pendente:</b> R$ ") + t.pendente.formatar() + br;
    }
    janela->lblest2->setText(QStringLiteral("Total de cadastros: ") + QString::number(cadastros));
    html += QStringLiteral("<b>Total de cadastros no período:</b> ") + QString::number(cadastros) + QStringLiteral(" cadastros");
    janela->txtinfop2->setText(html);

    // The filter may have been destroyed while the rows were walked; the QPointer is then null and
    // there is nothing left to unload.
    if (filtro)
        m_ctx.janelas.descarregar(filtro);
}

void registrarFluxo(Contexto &ctx)
{
    // The handlers keep this pointer, so the context must outlive them. nome points to a string
    // literal and stays valid after the loop; each handler passes its own key on.
    Contexto *c = &ctx;
    for (const char16_t *nome : {u"frmconfluxo/geral", u"frmconfluxo/pagar", u"frmconfluxo/receber"})
        ctx.servicos.registrar(Subsistema::Mensal, QString::fromUtf16(nome),
                               [c, nome] { abrirPreparada<frmconfluxo>(*c, nome); });
}

} // namespace finvora
