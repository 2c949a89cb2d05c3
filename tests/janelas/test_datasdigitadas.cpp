/*
 * Drives each date-filtering window and record dialog with a table of typed dates, then measures
 * whether its date boxes can show a full date. Each test builds its own Mundo, a seeded database
 * with the commands registered, and picks one table row by index. A row of janelas() supplies
 * closures that open the window, press its button and read back what the run produced, so one test
 * body serves all the windows. The order is fixed: open, type, forget earlier messages, run, then
 * compare messages, result and box texts. The width tests reuse the same opening closures through
 * aberturas() and add the windows' other sides. Both tables are rebuilt at each call, so their
 * order must not vary between calls.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <functional>
#include <vector>

#include "accounts/comandosbanco.h"
#include "accounts/comandosextrato.h"
#include "accounts/frmconfextrato.h"
#include "accounts/frmdatabanco.h"
#include "accounts/frmestbanco.h"
#include "accounts/frmextrato.h"
#include "accounts/frmrelacaodesluc.h"
#include "accounts/frmsaldodia.h"
#include "agenda/frmcompromisso.h"
#include "cashflow/frmconfluxo.h"
#include "cashflow/frmfluxo.h"
#include "centres/comandoscentro.h"
#include "centres/frmconfrelatorio2.h"
#include "core/lado.h"
#include "foundation/camposregistro.h"
#include "foundation/frmrelatorio.h"
#include "mail/comandosemail.h"
#include "mail/frmviaemail.h"
#include "platform/grafico.h"
#include "platform/listaview.h"
#include "reports/comandosrelatorios.h"
#include "reports/frmconfrelatorio.h"
#include "reports/frmgeradorret.h"
#include "reports/frmgerenciamento.h"
#include "reports/frmrelatorioint.h"
#include "statistics/estatisticas.h"
#include "statistics/frmconfgrafico.h"
#include "statistics/frmgrafico.h"
#include "agenda/frmcadcompromisso.h"
#include "entries/comandoslancamento.h"
#include "entries/frmadicionar.h"
#include "entries/frmjurosparcelado.h"
#include "entries/frmmultiplos.h"
#include "entries/frmrecibo.h"
#include "parties/frmcadparte.h"
#include "platform/impressora.h"
#include "parties/comandospartes.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"
#include "support/principalgravada.h"

using namespace finvora;
using namespace Qt::StringLiterals;

// Googletest finds PrintTo by argument-dependent lookup, so it must sit in the namespace of
// QString, the global one, and not in the anonymous namespace below. It makes a failed comparison
// print the text in quotes.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// Every window with a date box, run over the same cases: an impossible date in either box, a
// short year, a zero date, and a good date. A date that is no date is refused before anything
// is read, stored or printed, naming its box and keeping what was typed; a good period gives the
// rows of that period and nothing else, a good date is stored or printed as typed.

namespace {

/// A book with one row of each kind inside March 2026 and two outside it.
struct Mundo
{
    // Members are built in declaration order, and each of the next ones uses one above it: the
    // connection is made from amb, ctx refers into amb, and principal takes ctx. Reordering them
    // would use an object before it is constructed.
    teste::Ambiente amb;
    std::shared_ptr<Conexao> conexao = teste::bancoNovo(amb);
    Contexto &ctx = amb.ctx;
    teste::PrincipalGravada principal{ctx};

    Mundo()
    {
        // The table opens most windows by command name through servicos.executar, so the commands
        // are registered here, before any closure runs.
        registrarRelatorios(ctx);
        registrarCentros(ctx);
        registrarEstatisticas(ctx);
        registrarCompromissos(ctx);
        registrarFluxo(ctx);
        registrarExtrato(ctx);
        registrarBancos(ctx);
        registrarEmail(ctx);
        registrarLancamentos(ctx);
        registrarPartes(ctx);
        // The payables list of the main window gets one row and has it selected, so a command that
        // works on the current selection finds one.
        principal.listas[ListaPrincipal::Pagar] = {{u"1"_s}};
        principal.selecionada[ListaPrincipal::Pagar] = 0;
        // The account name must match the origem of the rows below and the text that the Extrato
        // case looks up in its combo box.
        conexao->Execute(u"INSERT INTO banco (banco, saldo, informacoes) VALUES ('Caixa', '100,00', '')"_s);
        // Both sides get identical rows, so a period gives the same count and total for payables
        // and receivables.
        for (Lado l : {Lado::Pagar, Lado::Receber}) {
            const PerfilLado &p = perfil(l);
            conexao->Execute(u"INSERT INTO "_s + p.tabelaCentroTexto() + u" (descricao) VALUES ('Aluguel')"_s);
            // Dates are stored as year/month/day text, whose alphabetical order is also date
            // order. The three amounts differ, so a total shows which rows were counted: 40,00 is
            // March alone, 50,00 is January and March, 70,00 is all three. The due date equals the
            // date, so filtering on either column selects the same row.
            for (const auto &[data, valor] : {std::pair{u"2026/01/05"_s, u"10,00"_s}, std::pair{u"2026/03/10"_s, u"40,00"_s},
                                              std::pair{u"2026/05/20"_s, u"20,00"_s}})
                conexao->Execute(u"INSERT INTO "_s + p.tabelaTexto() + u" (data, descricao, documento, "_s
                                     + p.colunaParteTexto()
                                     + u", vencimento, valor, pago, moeda, estatus, origem, informacoes)"
                                       " VALUES (?, 'Aluguel', '1', 'Ana', ?, ?, '00,00', 'R$', 'Concluído', 'Caixa', '')"_s,
                                 {data, data, valor});
        }
        // Bank movements and appointments follow the same three dates, so March again holds
        // exactly one of each.
        for (const QString &data : {u"2026/01/05"_s, u"2026/03/10"_s, u"2026/05/20"_s}) {
            conexao->Execute(u"INSERT INTO bancario (data, movimento, origem, destino, valor, estatus, informacoes)"
                             " VALUES (?, 'Depósito', 'Caixa', '-', '5,00', 'Concluído', '')"_s,
                             {data});
            conexao->Execute(u"INSERT INTO compromisso (data, hora, titulo, local, descricao) VALUES (?, '10:00', 'Reunião', '', '')"_s,
                             {data});
        }
    }
};

/// One window as the table drives it.
struct Janela
{
    // Becomes part of the googletest test name, so it must be unique in the table and made of
    // letters and digits, without spaces or accents.
    const char *nome;
    /// Opens the window ready to filter by date; returns its two date boxes (the second may be null).
    std::function<std::pair<CampoData *, CampoData *>(Contexto &)> abrir;
    /// Presses the button that runs the filter.
    std::function<void(Contexto &)> executar;
    /// What the run computed and showed, "" when nothing was.
    std::function<QString(Contexto &)> resultado;
    /// The result of the period 01/03/2026 to 31/03/2026.
    QString esperado;
    /// The names the refusal gives the boxes.
    QString nome1 = u"Data inicial"_s, nome2 = u"Data final"_s;
    /// A period of two boxes, or a single date.
    bool periodo = true;
    /// The window's own refusal, where it has one for a date that is no date.
    QString recusa = {};
};

/// The first field of the rows a query gives, joined by "|"; "" when there are none.
QString consulta(Contexto &c, const QString &sql)
{
    // Rows are joined in the order the query returns them, so a query that can give several rows
    // needs its own ORDER BY. One row with an empty first field also gives "", the same as no row.
    Recordset rs;
    rs.Open(sql, c.estado->conexao);
    QStringList r;
    for (; !rs.eof(); rs.MoveNext())
        r << rs.textoNa(0);
    return r.join(u'|');
}

// A null list gives an empty string but an existing list with no rows gives "0 linhas". Cases
// whose list is already there before the run therefore check numLinhas() themselves, so that
// "nothing computed" reads as "".
QString linhas(const ListaView *l) { return l ? QString::number(l->numLinhas()) + u" linhas"_s : QString(); }

// Null when the window is not open, which the closures below take as a sign that the run produced
// nothing.
template <class T> T *achada(Contexto &c) { return c.achar<T>(); }

// Called while googletest registers the tests, before any Mundo exists, as well as inside the
// tests. It must therefore only build strings and closures; anything that touches a window belongs
// inside a closure, which receives the context of the running test.
std::vector<Janela> janelas()
{
    std::vector<Janela> j;
    // The outcome appears in a second window, frmrelatorio, so a refused date is seen by that
    // window not existing. The same scheme serves the other cases that look for a separate result
    // window.
    j.push_back({"RelatorioContas",
                 [](Contexto &c) {
                     c.servicos.executar(u"frmconfrelatorio/picpagar"_s);
                     PainelRelatorio *p = c.achar<frmconfrelatorio>()->painel(Lado::Pagar);
                     p->chkdata->setChecked(true);
                     return std::pair{p->cbodata1, p->cbodata2};
                 },
                 [](Contexto &c) { c.achar<frmconfrelatorio>()->painel(Lado::Pagar)->cmdnatela->click(); },
                 [](Contexto &c) { return achada<frmrelatorio>(c) ? linhas(achada<frmrelatorio>(c)->lstpagar) : QString(); },
                 u"1 linhas"_s});
    // The result list lives in the same window as the date boxes and exists before the run, so
    // zero rows has to be turned into "". The total is checked too, which proves that the one row
    // is the March one of 40,00.
    j.push_back({"Gerenciamento",
                 [](Contexto &c) {
                     c.servicos.executar(u"frmgerenciamento/picdespesas"_s);
                     PainelGerencia *p = c.achar<frmgerenciamento>()->painel(Lado::Pagar);
                     p->optdata->setChecked(true);
                     return std::pair{p->cbodata1, p->cbodata2};
                 },
                 [](Contexto &c) { c.achar<frmgerenciamento>()->painel(Lado::Pagar)->cmdconsultar->click(); },
                 [](Contexto &c) {
                     PainelGerencia *p = c.achar<frmgerenciamento>()->painel(Lado::Pagar);
                     return p->lista->numLinhas() == 0 ? QString() : linhas(p->lista) + u" "_s + p->lbltotal->text();
                 },
                 u"1 linhas Valor total R$ 40,00"_s});
    // This window holds a payables and a receivables section, each with its own dates, so the
    // refusal names the section as well as the box. That is why the two names are given here
    // instead of the defaults.
    j.push_back({"RelatorioIntegrado",
                 [](Contexto &c) {
                     c.servicos.executar(u"frmgeradorret"_s);
                     frmgeradorret *g = c.achar<frmgeradorret>();
                     g->pagar.chksecao->setChecked(true);
                     // With the receivables section off, the single March payable is the whole
                     // report; the seeded receivables have a March row too.
                     g->receber.chksecao->setChecked(false);
                     g->pagar.chkdata->setChecked(true);
                     return std::pair{g->pagar.cbodata1, g->pagar.cbodata2};
                 },
                 [](Contexto &c) { c.achar<frmgeradorret>()->cmdnatela->click(); },
                 [](Contexto &c) { return achada<frmrelatorioint>(c) ? linhas(achada<frmrelatorioint>(c)->lstrelatorio) : QString(); },
                 u"1 linhas"_s, u"Data inicial (contas a pagar)"_s, u"Data final (contas a pagar)"_s});
    j.push_back({"RelatorioCentro",
                 [](Contexto &c) {
                     c.servicos.executar(u"frmconfrelatorio2/centrocusto"_s);
                     const frmconfrelatorio2::Painel &p = c.achar<frmconfrelatorio2>()->painel(Lado::Pagar);
                     // The centre is chosen by its text, not by position. If the text were
                     // missing, findText would give -1 and the combo box would be left with no
                     // selection.
                     p.cbocentro->setCurrentIndex(p.cbocentro->findText(u"Aluguel"_s));
                     p.optdata->setChecked(true);
                     return std::pair{p.cbodata1, p.cbodata2};
                 },
                 [](Contexto &c) { c.achar<frmconfrelatorio2>()->painel(Lado::Pagar).cmdrelatorio->click(); },
                 [](Contexto &c) { return achada<frmrelatorio>(c) ? linhas(achada<frmrelatorio>(c)->lstpagar) : QString(); },
                 u"1 linhas"_s});
    j.push_back({"GraficoContas",
                 [](Contexto &c) {
                     c.servicos.executar(u"frmconfgrafico/picpagar"_s);
                     frmconfgrafico *f = c.achar<frmconfgrafico>();
                     f->pagar.chkdata->setChecked(true);
                     return std::pair{f->pagar.data1, f->pagar.data2};
                 },
                 [](Contexto &c) { c.achar<frmconfgrafico>()->pagar.desenhar->click(); },
                 [](Contexto &c) {
                     frmgrafico *g = c.achar<frmgrafico>();
                     // One record falls in March, so the first value of the chart is 1; without
                     // the filter three records would be counted.
                     return g ? QString::number(g->mgrafico->valor(1)) + u" cadastros"_s : QString();
                 },
                 u"1 cadastros"_s});
    j.push_back({"GraficoDespesasReceitas",
                 [](Contexto &c) {
                     c.servicos.executar(u"frmconfgrafico/picfnvr"_s);
                     frmconfgrafico *f = c.achar<frmconfgrafico>();
                     f->fnvr.chkdata->setChecked(true);
                     return std::pair{f->fnvr.data1, f->fnvr.data2};
                 },
                 [](Contexto &c) { c.achar<frmconfgrafico>()->fnvr.desenhar->click(); },
                 [](Contexto &c) {
                     frmgrafico *g = c.achar<frmgrafico>();
                     // March has 40,00 on each side, so the values are 80 for both together and 40
                     // for each.
                     return g ? QString::number(g->mgrafico->valor(1)) + u" / "_s + QString::number(g->mgrafico->valor(2))
                                    + u" / "_s + QString::number(g->mgrafico->valor(3))
                              : QString();
                 },
                 u"80 / 40 / 40"_s});
    j.push_back({"Compromissos",
                 [](Contexto &c) {
                     c.servicos.executar(u"frmcompromisso"_s);
                     frmcompromisso *f = c.achar<frmcompromisso>();
                     // The run writes into this same list, so any row shown on opening must go
                     // first, or it would be taken for the result of a refused date.
                     f->lstcompromisso->limpar();
                     return std::pair{f->cbodata1, f->cbodata2};
                 },
                 [](Contexto &c) { c.achar<frmcompromisso>()->cmdfiltrar->click(); },
                 [](Contexto &c) {
                     frmcompromisso *f = c.achar<frmcompromisso>();
                     return f->lstcompromisso->numLinhas() ? linhas(f->lstcompromisso) : QString();
                 },
                 u"1 linhas"_s});
    j.push_back({"FluxoDeCaixa",
                 [](Contexto &c) {
                     c.servicos.executar(u"frmconfluxo/pagar"_s);
                     frmconfluxo *f = c.achar<frmconfluxo>();
                     return std::pair{f->cbodata1, f->cbodata2};
                 },
                 [](Contexto &c) { c.achar<frmconfluxo>()->cmdnatela->click(); },
                 [](Contexto &c) { return achada<frmfluxo>(c) ? linhas(achada<frmfluxo>(c)->lstpagar) : QString(); },
                 u"1 linhas"_s});
    j.push_back({"Extrato",
                 [](Contexto &c) {
                     c.servicos.executar(u"frmconfextrato"_s);
                     frmconfextrato *f = c.achar<frmconfextrato>();
                     f->cboorigem->setCurrentIndex(f->cboorigem->findText(u"Caixa"_s));
                     return std::pair{f->cbodata1, f->cbodata2};
                 },
                 [](Contexto &c) { c.achar<frmconfextrato>()->cmdvisualizar->click(); },
                 [](Contexto &c) {
                     frmextrato *e = c.achar<frmextrato>();
                     return e ? linhas(e->lstpagar) + u" / "_s + linhas(e->lstreceber) : QString();
                 },
                 u"1 linhas / 1 linhas"_s});
    j.push_back({"SaldosNoPeriodo",
                 [](Contexto &c) {
                     // Shown directly by type, not through a named command; mostrar hands back the
                     // window itself.
                     frmdatabanco *f = c.mostrar<frmdatabanco>();
                     return std::pair{f->cbodata1, f->cbodata2};
                 },
                 [](Contexto &c) { c.achar<frmdatabanco>()->cmdvisualizar->click(); },
                 [](Contexto &c) {
                     frmestbanco *e = c.achar<frmestbanco>();
                     // Sections count from 0, so index 4 is the fifth line of the text. Only the
                     // March row lies in the period, hence 40,00.
                     return e ? e->textos().est.section(u"\r\n"_s, 4, 4) : QString();
                 },
                 u"Total de despesas: R$ 40,00"_s});
    j.push_back({"SaldoNoDia",
                 [](Contexto &c) {
                     frmsaldodia *f = c.mostrar<frmsaldodia>();
                     // A one-box window returns null as its second box. This must agree with
                     // periodo being false, which the test asserts before typing anything.
                     return std::pair{f->cbodata1, static_cast<CampoData *>(nullptr)};
                 },
                 [](Contexto &c) { c.achar<frmsaldodia>()->cmdvisualizar->click(); },
                 [](Contexto &c) {
                     frmestbanco *e = c.achar<frmestbanco>();
                     // The balance on a day adds up everything until then: for 31/03/2026 that is
                     // 10,00 from January plus 40,00 from March, 50,00, with the May row left out.
                     return e ? e->textos().est.section(u"\r\n"_s, 2, 2) : QString();
                 },
                 u"Total de despesas: R$ 50,00"_s, u"Data final"_s, {}, false});
    j.push_back({"RelacaoLucrosDespesas",
                 [](Contexto &c) {
                     frmrelacaodesluc *f = c.mostrar<frmrelacaodesluc>();
                     f->XTab1->setCurrentIndex(0);
                     f->optentredatas->setChecked(true);
                     return std::pair{f->cbodata1, f->cbodata2};
                 },
                 [](Contexto &c) { c.achar<frmrelacaodesluc>()->cmdvergeral->click(); },
                 [](Contexto &c) {
                     frmrelacaodesluc *f = c.achar<frmrelacaodesluc>();
                     // The list exists before the run, so it is asked for its row count before row
                     // 0 is read; indexing an empty list would be out of range.
                     return f->lstgeral->numLinhas() ? f->lstgeral->linhas()[0].textos.join(u'|') : QString();
                 },
                 u"Caixa|R$ 40,00|R$ 40,00|R$ 0,00"_s});
    // One window class serves two cases with different boxes and buttons. The flag is captured by
    // value because the closures run long after this loop has ended.
    for (bool relatorio : {true, false})
        j.push_back({relatorio ? "EmailRelatorio" : "EmailEstatisticas",
                     [relatorio](Contexto &c) {
                         c.servicos.executar(relatorio ? u"mnuretviaemail_Click"_s : u"mnuestviaemail_Click"_s);
                         frmviaemail *f = c.achar<frmviaemail>();
                         (relatorio ? f->chkpordata : f->chkpordatasest)->setChecked(true);
                         return relatorio ? std::pair{f->cboinicioret, f->cbofinalret}
                                          : std::pair{f->cbodata1est, f->cbodata2est};
                     },
                     [relatorio](Contexto &c) {
                         frmviaemail *f = c.achar<frmviaemail>();
                         (relatorio ? f->cmdenviarret : f->cmdenviar2)->click();
                     },
                     // The dates pass: the next check asks for the sender, and nothing is sent.
                     [](Contexto &c) {
                         // The cast relies on the context's interaction being the scripted one
                         // that Mundo's environment supplies, which records the messages shown.
                         const QStringList t = static_cast<teste::InteracaoRoteirizada &>(c.interacao).textos();
                         // The run stops at the request for the missing sender, so that message is
                         // the proof that the dates were accepted. A refused date yields a
                         // different message and so "".
                         return t.filter(u"devem ser preenchidos"_s).isEmpty() ? QString() : u"remetente pedido"_s;
                     },
                     u"remetente pedido"_s});
    // The record dialogs: a date that is no date is never stored nor printed.
    j.push_back({"Lancamento",
                 [](Contexto &c) {
                     adicionarLancamento(c, Lado::Pagar);
                     frmadicionar *d = c.achar<frmadicionar>();
                     d->txtdescricao->setEditText(u"Aluguel"_s);
                     d->cbotipo->setEditText(u"Ana"_s);
                     // No seeded row has this amount, so the query below finds only the row this
                     // dialog inserts. The same idea explains 77,00, 'Novo' and 'Zeca' in the next
                     // cases.
                     d->txtvalor->setText(u"123,00"_s);
                     return std::pair{d->txtdata, d->txtvencimento};
                 },
                 [](Contexto &c) { c.achar<frmadicionar>()->cmdinserir->click(); },
                 [](Contexto &c) { return consulta(c, u"SELECT data || ' ' || vencimento FROM pagar WHERE valor = '123,00'"_s); },
                 u"2026/03/01 2026/03/31"_s, u"Data"_s, u"Vencimento"_s});
    j.push_back({"Multiplos",
                 [](Contexto &c) {
                     c.servicos.executar(u"multiplospagar"_s);
                     frmmultiplos *d = c.achar<frmmultiplos>();
                     d->txtdescricao->setEditText(u"Aluguel"_s);
                     d->cbotipo->setEditText(u"Ana"_s);
                     d->txtvalor->setText(u"77,00"_s);
                     // Two instalments give two rows, each with the full 77,00. The query reads
                     // data, which is the typed date in both, so the expected text repeats it and
                     // does not show the 30-day step.
                     d->txtnparcelas->setText(u"2"_s);
                     d->txtdiasparcelas->setText(u"30"_s);
                     return std::pair{d->txtdata, static_cast<CampoData *>(nullptr)};
                 },
                 [](Contexto &c) { c.achar<frmmultiplos>()->cmdinserir->click(); },
                 [](Contexto &c) { return consulta(c, u"SELECT data FROM pagar WHERE valor = '77,00' ORDER BY 1"_s); },
                 u"2026/03/31|2026/03/31"_s, u"Data"_s, {}, false});
    j.push_back({"Compromisso",
                 [](Contexto &c) {
                     c.servicos.executar(u"frmcompromisso"_s);
                     // The dialog is opened from the appointments window, so that window must be
                     // open before adicionar() is called.
                     c.achar<frmcompromisso>()->adicionar();
                     frmcadcompromisso *d = c.achar<frmcadcompromisso>();
                     d->txttitulo->setText(u"Novo"_s);
                     return std::pair{d->cbodata, static_cast<CampoData *>(nullptr)};
                 },
                 [](Contexto &c) { c.achar<frmcadcompromisso>()->cmdok->click(); },
                 [](Contexto &c) { return consulta(c, u"SELECT data FROM compromisso WHERE titulo = 'Novo'"_s); },
                 u"2026/03/31"_s, u"Data do compromisso"_s, {}, false});
    j.push_back({"Fornecedor",
                 [](Contexto &c) {
                     c.servicos.executar(u"frmcadforn/adicionar"_s);
                     frmcadforn *d = c.achar<frmcadforn>();
                     d->txtnome->setText(u"Zeca"_s);
                     return std::pair{d->cbonascimento, static_cast<CampoData *>(nullptr)};
                 },
                 [](Contexto &c) { c.achar<frmcadforn>()->cmdok->click(); },
                 [](Contexto &c) { return consulta(c, u"SELECT nascimento FROM fornecedor WHERE nome = 'Zeca'"_s); },
                 u"2026/03/31"_s, u"Data de nascimento"_s, {}, false});
    j.push_back({"Recibo",
                 [](Contexto &c) {
                     c.servicos.executar(u"recibopagar"_s);
                     return std::pair{c.achar<frmrecibo>()->txtdata, static_cast<CampoData *>(nullptr)};
                 },
                 [](Contexto &c) { c.achar<frmrecibo>()->cmdImprimir->click(); },
                 [](Contexto &c) {
                     QStringList datas;
                     // A receipt leaves no row to query, so the recorded print operations are
                     // searched for texts with the year. Joining them also shows a date printed
                     // twice or printed beside another.
                     for (const DocumentoImpresso &d : c.impressao.documentos())
                         for (const OperacaoImpressa &o : d)
                             if (o.texto.contains(u"/2026"_s))
                                 datas << o.texto.trimmed();
                     return datas.join(u'|');
                 },
                 u"31/03/2026"_s, u"Data"_s, {}, false});
    j.push_back({"JurosParcelado",
                 [](Contexto &c) {
                     c.servicos.executar(u"frmjurosparcelado"_s);
                     frmjurosparcelado *d = c.achar<frmjurosparcelado>();
                     // One instalment of 1000 at 10 percent a month is 1100, and 30 days after
                     // 31/03/2026 is 30/04/2026, which gives the expected row "1ª|30/04/2026|R$
                     // 1100".
                     d->txtvalor->setText(u"1000"_s);
                     d->txtparcelas->setText(u"1"_s);
                     d->txtdias->setText(u"30"_s);
                     d->txtjurosmes->setText(u"10"_s);
                     return std::pair{d->txtdata, static_cast<CampoData *>(nullptr)};
                 },
                 [](Contexto &c) { c.achar<frmjurosparcelado>()->cmdcalcular->click(); },
                 [](Contexto &c) {
                     frmjurosparcelado *d = c.achar<frmjurosparcelado>();
                     return d->lstmeses->numLinhas() ? d->lstmeses->linhas()[0].textos.join(u'|') : QString();
                 },
                 u"1ª|30/04/2026|R$ 1100"_s, u"Data inicial"_s, {}, false, u"A data digitada é invalida!"_s});
    return j;
}

// The order must match the casos array in nomeDoCaso, which is indexed by the numeric value.
enum class Caso { PrimeiraImpossivel, SegundaImpossivel, AnoCurto, Zeros, Valido };

struct Parametro
{
    // Index into the vector returned by janelas(). An index keeps the parameter small and free of
    // closures.
    size_t janela;
    Caso caso;
};

// Holds no state: each test builds its own Mundo, so rows stored by one case cannot reach another.
class DatasDigitadas : public ::testing::TestWithParam<Parametro>
{
};

// Crosses each window with each case, except that a one-box window skips SegundaImpossivel because
// it has no second box to type into.
std::vector<Parametro> parametros()
{
    std::vector<Parametro> r;
    const auto js = janelas();
    for (size_t i = 0; i < js.size(); ++i)
        for (Caso c : {Caso::PrimeiraImpossivel, Caso::SegundaImpossivel, Caso::AnoCurto, Caso::Zeros, Caso::Valido})
            if (js[i].periodo || c != Caso::SegundaImpossivel)
                r.push_back({i, c});
    return r;
}

// Joins window and case, for example "SaldoNoDia_AnoCurto", so a single combination can be picked
// with a test filter.
std::string nomeDoCaso(const ::testing::TestParamInfo<Parametro> &i)
{
    static const char *casos[] = {"PrimeiraImpossivel", "SegundaImpossivel", "AnoCurto", "Zeros", "Valido"};
    return std::string(janelas()[i.param.janela].nome) + "_" + casos[int(i.param.caso)];
}

TEST_P(DatasDigitadas, DataQueNaoEhDataEhRecusadaAntesDeQualquerLeitura)
{
    Mundo m;
    // Copied, not bound by reference: the vector returned by janelas() is a temporary and its
    // elements die at the end of this statement.
    const Janela j = janelas()[GetParam().janela];
    const Caso caso = GetParam().caso;
    auto [d1, d2] = j.abrir(m.ctx);
    ASSERT_NE(d1, nullptr);
    const bool par = d2 != nullptr;
    ASSERT_EQ(par, j.periodo);

    // The texts typed, key by key, as a user types them; the second box of a one-box window is absent.
    QString t1 = u"01/03/2026"_s, t2 = u"31/03/2026"_s;
    QString recusada;
    // Exactly one box is made wrong in each refused case, so the message must name that box alone.
    // In a period the zero date goes into the second box, which proves that box is checked even
    // when the first is good.
    switch (caso) {
    case Caso::PrimeiraImpossivel: t1 = u"31/02/2026"_s; recusada = j.nome1; break;
    case Caso::SegundaImpossivel: t2 = u"31/02/2026"_s; recusada = j.nome2; break;
    case Caso::AnoCurto: t1 = u"3/1/26"_s; recusada = j.nome1; break;
    case Caso::Zeros:
        (par ? t2 : t1) = u"00/00/0000"_s;
        recusada = par ? j.nome2 : j.nome1;
        break;
    case Caso::Valido: break;
    }
    // A single date is tried with 31/03/2026 when valid, the date on which the one-box rows base
    // their expected results. In the refused cases t1 already holds the bad text.
    if (!par)
        t1 = caso == Caso::Valido ? t2 : t1;
    // Sends key presses instead of calling setText, so the text passes through the same input
    // handling as a user's typing.
    const auto digitar = [](CampoData *d, const QString &t) {
        d->editor()->clear();
        QTest::keyClicks(d->editor(), t);
    };
    digitar(d1, t1);
    if (par)
        digitar(d2, t2);
    // Drops whatever was said while the window opened and the dates were typed. The check below
    // compares the whole list of messages, so an earlier one would make it fail.
    m.amb.interacao.limpar();
    // Running may close and destroy the window. These become null in that case, where d1 and d2
    // would dangle, so they have to be set before the run.
    const QPointer<CampoData> caixa1(d1), caixa2(d2);
    j.executar(m.ctx);
    teste::processar();

    // Other messages are allowed here, since the e-mail cases are expected to ask for the sender;
    // only a complaint of invalid data fails. The test then returns, because a dialog that
    // accepted its data need not stay open for the checks below.
    if (caso == Caso::Valido) {
        for (const QString &t : m.amb.interacao.textos())
            EXPECT_FALSE(t.contains(u"inválidos"_s)) << t.toStdString();
        if (!j.esperado.isEmpty()) {
            EXPECT_EQ(j.resultado(m.ctx), j.esperado);
        }
        return;
    }
    // The list must hold exactly one message. For 31/02/2026 in the first box of RelatorioContas
    // it is the heading, a blank line and "Data inicial"; a second message, or a second name,
    // fails the test.
    EXPECT_EQ(m.amb.interacao.textos(),
              QStringList(j.recusa.isEmpty() ? u"Os seguintes dados são inválidos: \n\n"_s + recusada : j.recusa));
    EXPECT_EQ(j.resultado(m.ctx), QString()) << "nothing is computed from a date that is no date";
    // The window stays, its boxes keeping what was typed, never a date put in its place.
    ASSERT_TRUE(caixa1 && (!par || caixa2)) << "the window went away";
    // Compares with the raw text, so "3/1/26" must still read "3/1/26" and not be completed to a
    // four-digit year.
    EXPECT_EQ(caixa1->editor()->text(), t1);
    if (par) {
        EXPECT_EQ(caixa2->editor()->text(), t2);
    }
}

INSTANTIATE_TEST_SUITE_P(Janelas, DatasDigitadas, ::testing::ValuesIn(parametros()), nomeDoCaso);

// ---- the width of every date box

/// The width a line edit gives its text: its contents less its text margins and the two
/// pixels it keeps on each side, as it lays the text out.
int larguraVisivel(const QLineEdit *e)
{
    // Rebuilds by hand the style option that QLineEdit prepares for itself, because its own
    // initStyleOption is protected. The style uses it to work out the contents rectangle, so frame
    // width and state must be set the way the widget sets them.
    QStyleOptionFrame opcao;
    opcao.initFrom(e);
    opcao.rect = e->rect();
    // An edit without a frame must report a width of 0, or the style would subtract a border that
    // is not drawn.
    opcao.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, e) : 0;
    opcao.midLineWidth = 0;
    opcao.state |= QStyle::State_Sunken;
    opcao.features = QStyleOptionFrame::None;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, e).marginsRemoved(e->textMargins());
    // The two pixels are a private constant of QLineEdit, so they are repeated here: a contents
    // width of 80 leaves 76 for the text.
    return r.width() - 2 * 2;
}

// Unlike Janela, this only opens a window, returning the widget whose date boxes are to be
// measured.
struct Abertura
{
    const char *nome;
    std::function<QWidget *(Contexto &)> abrir;
};

template <class T> Abertura comando(const char *nome, const QString &c)
{
    // The command text is captured by value, because the caller's string is usually a temporary
    // that is gone when the closure runs.
    return Abertura{nome, [c](Contexto &ctx) -> QWidget * {
                        ctx.servicos.executar(c);
                        return ctx.achar<T>();
                    }};
}

std::vector<Abertura> aberturas()
{
    std::vector<Abertura> a;
    // Each opening closure is copied into the new one, since the table it comes from is destroyed
    // after the loop. The first box leads to its top-level window, so all the boxes in that window
    // are measured and not just the two returned.
    for (const Janela &j : janelas())
        a.push_back({j.nome, [abrir = j.abrir](Contexto &c) { return abrir(c).first->window(); }});
    // From here on come the other sides and panels of windows the table opens on one side only;
    // their date boxes are separate widgets and need their own measurement.
    a.push_back({"RelatorioContasReceber", [](Contexto &c) -> QWidget * {
                     c.servicos.executar(u"frmconfrelatorio/picreceber"_s);
                     return c.achar<frmconfrelatorio>();
                 }});
    a.push_back({"GerenciamentoReceitas", [](Contexto &c) -> QWidget * {
                     c.servicos.executar(u"frmgerenciamento/piclucros"_s);
                     return c.achar<frmgerenciamento>();
                 }});
    a.push_back({"RelatorioCentroLucro", [](Contexto &c) -> QWidget * {
                     c.servicos.executar(u"frmconfrelatorio2/centrolucro"_s);
                     return c.achar<frmconfrelatorio2>();
                 }});
    a.push_back(comando<frmconfgrafico>("GraficoReceber", u"frmconfgrafico/picreceber"_s));
    a.push_back({"GraficoMovimento", [](Contexto &c) -> QWidget * {
                     abrirGraficoBancario(c);
                     return c.achar<frmconfgrafico>();
                 }});
    return a;
}

// The parameter is an index into aberturas(), for the same reason Parametro holds one.
class LarguraDasDatas : public ::testing::TestWithParam<size_t>
{
};

TEST_P(LarguraDasDatas, CadaCaixaDeDataMostraADataInteira)
{
    Mundo m;
    const Abertura a = aberturas()[GetParam()];
    QWidget *w = a.abrir(m.ctx);
    ASSERT_NE(w, nullptr) << a.nome;
    // isVisible() is true only once the window and all the parents of a box are shown, so the
    // window is shown before the boxes are filtered.
    w->show();
    teste::processar();
    int vistas = 0;
    for (CampoData *d : w->findChildren<CampoData *>()) {
        // Boxes on a hidden tab or panel are skipped, as they may not have been laid out yet and
        // their width would mean nothing.
        if (!d->isVisible())
            continue;
        ++vistas;
        QLineEdit *e = d->editor();
        e->setText(u"00/00/0000"_s);
        teste::processar();
        // Measured in the editor's own font after events have been processed. A text exactly as
        // wide as the room for it passes.
        const int texto = e->fontMetrics().horizontalAdvance(e->text());
        EXPECT_LE(texto, larguraVisivel(e)) << a.nome << " " << d->objectName().toStdString() << " in "
                                            << e->font().toString().toStdString();
    }
    // Without this a window whose date boxes were all hidden would pass with nothing measured.
    EXPECT_GT(vistas, 0) << a.nome;
}

// The range excludes its end, so the indexes run from 0 to size - 1. Names come from the same
// table, so entries added to aberturas() must not reuse a name from janelas().
INSTANTIATE_TEST_SUITE_P(Janelas, LarguraDasDatas, ::testing::Range(size_t(0), aberturas().size()),
                         [](const auto &i) { return std::string(aberturas()[i.param].nome); });

} // namespace
