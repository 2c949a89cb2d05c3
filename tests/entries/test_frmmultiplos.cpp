/*
 * Checks the entry of a series of instalments in one go, from the calculation of due dates and the
 * reading of a count from text up to the dialog that writes the rows. The plain tests call the
 * calculation directly, and the parameterised ones drive the dialog for the payable and the
 * receivable side. In those, abrir() opens or reuses the dialog, preencherSerie() fills it, and
 * linhas() or contar() reads back what was stored. The rule behind most cases is that a series is
 * written whole or not at all, and that a refused save leaves the dialog open with its contents.
 * Table and messages last for the whole test, so loops clear what they count.
 */
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>

#include "entries/frmmultiplos.h"
#include "entries/serieparcelas.h"
#include "foundation/frmcarregando.h"
#include "core/datas.h"
#include "foundation/opcoes.h"
#include "mundolancamentos.h"
#include "foundation/modfuncbasicas.h"
#include "support/interacaoespia.h"
#include "support/relogiocronometros.h"

using namespace finvora;
using namespace finvora::teste;

namespace {

// Collects the next n due dates as text. An invalid date becomes "-", so the end of the calendar
// can be written into the expected lists.
QStringList datas(const QDate &inicio, TipoParcela tipo, double dias, int n)
{
    // One object serves the whole loop, because each call to proximo() goes on from the state left
    // by the one before.
    VencimentosParcelas v(inicio, tipo, dias);
    QStringList r;
    for (int i = 0; i < n; ++i) {
        const QDate d = v.proximo();
        r << (d.isValid() ? d.toString(QStringLiteral("yyyy/MM/dd")) : QStringLiteral("-"));
    }
    return r;
}

TEST(SerieParcelas, VencimentosUmPeriodoDepoisDoOutro)
{
    // The first due date lies one period after the start, not on it. With a fixed day, 31/01/2024
    // gives 29/02, and then 29/03 rather than 31/03: once a short month has lowered the day, it
    // stays lowered. 31/08/2023 likewise settles on the 30th.
    const struct
    {
        QDate inicio;
        TipoParcela tipo;
        // Fractions carry over from one instalment to the next. With 1.5 days from the 10th, the
        // running positions are 11.5, 13, 14.5 and 16, shown as 11, 13, 14 and 16; cutting each
        // step to whole days would give 11, 12, 13 and 14. Fixed-day cases pass 30 and step by
        // month regardless.
        double dias;
        int n;
        // In the last case 15/12/9999 is the final valid date. The following call gives an invalid
        // one, and so does the call after it: the series does not restart.
        QStringList esperado;
    } casos[] = {
        {QDate(2024, 1, 31), TipoParcela::DiaFixoPorMes, 30, 4,
         {QStringLiteral("2024/02/29"), QStringLiteral("2024/03/29"), QStringLiteral("2024/04/29"), QStringLiteral("2024/05/29")}},
        {QDate(2023, 8, 31), TipoParcela::DiaFixoPorMes, 30, 3,
         {QStringLiteral("2023/09/30"), QStringLiteral("2023/10/30"), QStringLiteral("2023/11/30")}},
        {QDate(2024, 3, 15), TipoParcela::PorPeriodoDeDias, 30, 3,
         {QStringLiteral("2024/04/14"), QStringLiteral("2024/05/14"), QStringLiteral("2024/06/13")}},
        {QDate(2024, 1, 1), TipoParcela::PorPeriodoDeDias, 30, 3,
         {QStringLiteral("2024/01/31"), QStringLiteral("2024/03/01"), QStringLiteral("2024/03/31")}},
        {QDate(2024, 1, 10), TipoParcela::PorPeriodoDeDias, 1.5, 4,
         {QStringLiteral("2024/01/11"), QStringLiteral("2024/01/13"), QStringLiteral("2024/01/14"), QStringLiteral("2024/01/16")}},
        {QDate(9999, 11, 15), TipoParcela::DiaFixoPorMes, 30, 3,
         {QStringLiteral("9999/12/15"), QStringLiteral("-"), QStringLiteral("-")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.inicio.toString().toStdString());
        EXPECT_EQ(datas(c.inicio, c.tipo, c.dias, c.n), c.esperado);
    }
}

TEST(SerieParcelas, NumeroNoInicioDoTexto)
{
    // Reading skips leading blanks and stops at the first character that cannot continue the
    // number. A comma ends it, so "2,5" is 2 while "2.5" is 2.5, and the second point ends "1.2.3"
    // at 1.2. Text without a leading number, a lone "-" included, yields 0 and not an error.
    const struct
    {
        const char *texto;
        double numero;
    } casos[] = {{"12", 12}, {"  12 meses", 12}, {"12abc", 12}, {"2,5", 2}, {"2.5", 2.5}, {"1.2.3", 1.2},
                 {"-3", -3}, {"+4", 4}, {"", 0}, {"abc", 0}, {".5", 0.5}, {"-", 0}};
    for (const auto &c : casos)
        EXPECT_DOUBLE_EQ(numeroNoInicio(QString::fromLatin1(c.texto)), c.numero) << c.texto;
}

// Fixture for the dialog cases: adds opening and filling the dialog and reading the stored series
// back.
class FrmMultiplos : public MundoLancamentos
{
protected:
    // Registers the commands in the context and runs the one for the current side, so the dialog
    // opens by the command route. If one is still open from a refused save, that same dialog comes
    // back. The result is null when none was opened, hence the checks in the callers.
    frmmultiplos *abrir()
    {
        registrarLancamentos(amb.ctx);
        amb.ctx.servicos.executar(lado() == Lado::Pagar ? QStringLiteral("multiplospagar")
                                                          : QStringLiteral("multiplosreceber"));
        return amb.ctx.achar<frmmultiplos>();
    }
    // Fills the description, the party and the amount, the required fields that start blank when
    // no lists are seeded. The date and the count keep the dialog's defaults, so without further
    // changes a save writes one instalment.
    static void preencherSerie(frmmultiplos *d, const QString &valor = QStringLiteral("1.000,00"))
    {
        d->txtdescricao->setEditText(QStringLiteral("Aluguel"));
        d->cbotipo->setEditText(QStringLiteral("Zélia Lima"));
        d->txtvalor->setText(valor);
    }
    // Returns the stored entries in key order, which for a series is the order of writing. Just
    // the keys are selected here; ler() then loads each row, and its result is dereferenced on the
    // ground that the key was found a moment ago.
    std::vector<Lancamento> linhas()
    {
        std::vector<Lancamento> r;
        Recordset rs;
        rs.Open(QStringLiteral("SELECT \"código\" FROM ") + tabela() + QStringLiteral(" ORDER BY \"código\""), conexao);
        for (; !rs.eof(); rs.MoveNext())
            r.push_back(*ler(rs.campo(QStringLiteral("código")).toLongLong()));
        return r;
    }
    // Due dates in key order and in the stored yyyy/MM/dd form, ready to compare with the expected
    // lists.
    QStringList vencimentos()
    {
        QStringList r;
        for (const Lancamento &l : linhas())
            r << l.vencimento;
        return r;
    }
};

TEST_P(FrmMultiplos, AbreParaOLadoComAsListasCheias)
{
    semearListas();
    frmmultiplos *d = abrir();
    ASSERT_NE(d, nullptr);
    const bool pagar = lado() == Lado::Pagar;
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), pagar ? QStringLiteral("Adicionar Contas a pagar / multiplas contas")
                                      : QStringLiteral("Adicionar Contas a receber / multiplas contas"));
    EXPECT_EQ(d->cmdinserir->text(), pagar ? QStringLiteral("&Inserir despesa") : QStringLiteral("&Inserir receita"));
    // PIC1 belongs to the payable side and PIC2 to the receivable one; the pair must swap when the
    // other command is run below.
    EXPECT_EQ(achar<QLabel>(*d, "PIC1")->isVisible(), pagar);
    EXPECT_EQ(achar<QLabel>(*d, "PIC2")->isVisible(), !pagar);
    EXPECT_EQ(d->cboorigem->currentText(), QStringLiteral("Banco do Povo"));
    EXPECT_EQ(d->cbotipo->currentText(), QStringLiteral("José Conceição"));
    EXPECT_EQ(d->txtdescricao->currentText(), QStringLiteral("Água"));  // the first centre in the file's order
    EXPECT_EQ(d->txtdata->texto(), QStringLiteral("17/12/2026"));
    EXPECT_EQ(d->cbomoeda->currentText(), QStringLiteral("R$"));
    EXPECT_EQ(d->cboestatus->currentText(), QStringLiteral("Pendente"));
    EXPECT_EQ(d->txtnparcelas->text(), QStringLiteral("1"));
    EXPECT_EQ(d->txtdiasparcelas->text(), QStringLiteral("30"));
    // The day step starts disabled because the fixed-day rule is preselected, yet it already holds
    // 30.
    EXPECT_FALSE(d->txtdiasparcelas->isEnabled());
    EXPECT_TRUE(d->optdia->isChecked());

    // The other side's command takes over the open dialog.
    amb.ctx.servicos.executar(pagar ? QStringLiteral("multiplosreceber") : QStringLiteral("multiplospagar"));
    EXPECT_EQ(amb.ctx.achar<frmmultiplos>(), d);
    EXPECT_EQ(achar<QLabel>(*d, "PIC1")->isVisible(), !pagar);
    EXPECT_EQ(achar<QLabel>(*d, "PIC2")->isVisible(), pagar);
}

TEST_P(FrmMultiplos, GravaASerieComOsVencimentosDaRegra)
{
    semearListas();
    // The last case tells the two rules apart: a fixed day takes 15/03 to 15/04, whereas 30 days
    // would end on 14/04. It also shows that a single instalment is due one period after the
    // start.
    const struct
    {
        const char *inicio;
        bool periodo;
        const char *n, *dias;
        QStringList vencimentos;
    } casos[] = {
        {"31/01/2024", false, "4", "30",
         {QStringLiteral("2024/02/29"), QStringLiteral("2024/03/29"), QStringLiteral("2024/04/29"), QStringLiteral("2024/05/29")}},
        {"15/03/2024", true, "3", "30",
         {QStringLiteral("2024/04/14"), QStringLiteral("2024/05/14"), QStringLiteral("2024/06/13")}},
        {"15/03/2024", false, "1", "30", {QStringLiteral("2024/04/15")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.inicio) + " x" + c.n);
        // Empties the table, since the rows of the case before would otherwise be counted in this
        // series.
        conexao->Execute(QStringLiteral("DELETE FROM ") + tabela());
        principal.chamadas.clear();
        frmmultiplos *d = abrir();
        ASSERT_NE(d, nullptr);
        preencherSerie(d);
        d->txtdocumento->setText(QStringLiteral("  NF 7 "));
        d->txtinfo->setText(QStringLiteral(" obs "));
        // Put straight into the inner editor, so the save has to interpret the date from its text.
        d->txtdata->editor()->setText(QString::fromLatin1(c.inicio));
        (c.periodo ? d->optperiodo : d->optdia)->click();
        d->txtnparcelas->setText(QString::fromLatin1(c.n));
        d->txtdiasparcelas->setText(QString::fromLatin1(c.dias));
        d->cmdinserir->click();
        processar();

        EXPECT_TRUE(amb.interacao.vistas().isEmpty()) << amb.interacao.textos().join(u'\n').toStdString();
        EXPECT_EQ(amb.ctx.achar<frmmultiplos>(), nullptr);   // unloaded after the save
        EXPECT_EQ(amb.ctx.achar<frmcarregando>(), nullptr);
        EXPECT_EQ(vencimentos(), c.vencimentos);
        const auto rows = linhas();
        // Taken from the rows found; the comparison of due dates just above has already checked
        // how many there should be.
        const int n = int(rows.size());
        for (int i = 0; i < n; ++i) {
            const Lancamento &l = rows[size_t(i)];
            // The rows share the entry date that was typed; within a series the due date and the
            // notes are what changes.
            EXPECT_EQ(l.data, mostradaParaGravada(QString::fromLatin1(c.inicio)));
            // The notes " obs " are stored as "obs " with the suffix " - Parcela 1 de 4" after
            // them, which is why two blanks stand before the dash.
            EXPECT_EQ(l.informacoes, QStringLiteral("obs  - Parcela %1 de %2").arg(i + 1).arg(n));
            EXPECT_EQ(l.valor, QStringLiteral("1.000,00"));  // every instalment carries the full amount
            EXPECT_EQ(l.documento, QStringLiteral("NF 7 "));
            EXPECT_EQ(l.parte, QStringLiteral("Zélia Lima"));
            EXPECT_EQ(l.descricao, QStringLiteral("Aluguel"));
            EXPECT_EQ(l.origem, QStringLiteral("Banco do Povo"));
            EXPECT_EQ(l.estatus, QStringLiteral("Pendente"));
            EXPECT_EQ(l.moeda, QStringLiteral("R$"));
            // Nothing is paid on a new instalment, and that is stored as empty text, not as zero.
            EXPECT_EQ(l.pago, QString());
        }
        const QStringList refresh = lado() == Lado::Pagar
            ? QStringList{QStringLiteral("selecionarAba 0"), QStringLiteral("CarregarContasPagar")}
            : QStringList{QStringLiteral("selecionarAba 1"), QStringLiteral("CarregarContasReceber")};
        EXPECT_EQ(principal.chamadas, refresh);
    }
}

TEST_P(FrmMultiplos, ContagemEDiasConferidos)
{
    const QString menor = QStringLiteral("O número de parcelas não pode ser menor que 1!");
    const QString dias = QStringLiteral("Os dias entre as parcelas não pode ser menor que 1!");
    const QString maior = QStringLiteral("O número de parcelas não pode ser maior que 10000!");
    // The count is read by its leading number, checked, and then cut to whole rows. "2.5"
    // therefore writes 2 rows, while the notes keep the uncut total, "de 2,5"; "2,5" reads as 2
    // and gives "de 2". The upper limit applies before the cut, so 10000.5 is refused although it
    // would make 10000 rows.
    const struct
    {
        const char *n, *dias;
        QString mensagem;  // empty: saved
        int linhas;
        // Null in the refused cases, where it is not read; the check of the notes runs just for
        // cases without a message.
        const char *sufixo;  // notes end of the last row
    } casos[] = {
        {"0", "30", menor, 0, nullptr},
        {"-2", "abc", menor, 0, nullptr},  // the day step is not looked at
        {"abc", "30", menor, 0, nullptr},
        {"", "30", menor, 0, nullptr},
        {"3", "0", dias, 0, nullptr},      // checked under "Dia fixo por mês" too
        {"3", "", dias, 0, nullptr},
        {"12 vezes", "30", {}, 12, " - Parcela 12 de 12"},
        {"2,5", "30", {}, 2, " - Parcela 2 de 2"},
        {"2.5", "30", {}, 2, " - Parcela 2 de 2,5"},
        {"10001", "30", maior, 0, nullptr},
        {"1000000", "30", maior, 0, nullptr},
        {"10000.5", "30", maior, 0, nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.n) + " / " + c.dias);
        conexao->Execute(QStringLiteral("DELETE FROM ") + tabela());
        // Clears the messages of the pass before, so that exactly one can be expected from a
        // refused case.
        amb.interacao.limpar();
        frmmultiplos *d = abrir();
        ASSERT_NE(d, nullptr);
        preencherSerie(d);
        d->txtnparcelas->setText(QString::fromLatin1(c.n));
        d->txtdiasparcelas->setText(QString::fromLatin1(c.dias));
        d->cmdinserir->click();
        processar();
        EXPECT_EQ(contar(), c.linhas);
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(amb.interacao.vistas().isEmpty());
            // Stops the test on an empty result, because back() on an empty vector is undefined.
            ASSERT_FALSE(linhas().empty());
            EXPECT_TRUE(linhas().back().informacoes.endsWith(QString::fromLatin1(c.sufixo)));
        } else {
            ASSERT_EQ(amb.interacao.vistas().size(), 1);
            EXPECT_EQ(amb.interacao.vistas()[0].texto, c.mensagem);
            EXPECT_EQ(amb.interacao.vistas()[0].titulo, QStringLiteral("Erro"));
            EXPECT_EQ(amb.interacao.vistas()[0].icone, Icone::Exclamacao);
            EXPECT_EQ(amb.ctx.achar<frmmultiplos>(), d);  // still open with its contents
            EXPECT_EQ(d->txtnparcelas->text(), QString::fromLatin1(c.n));
        }
    }
}

TEST_P(FrmMultiplos, DiasApagadosNoPeriodoAindaRecusadosNoDiaFixo)
{
    frmmultiplos *d = abrir();
    ASSERT_NE(d, nullptr);
    preencherSerie(d);
    d->optperiodo->click();
    EXPECT_TRUE(d->txtdiasparcelas->isEnabled());
    // Emptied while the field is enabled, then the rule is switched back. The empty step counts as
    // 0, so the save must refuse it even though the field is disabled and the fixed-day rule does
    // not use it.
    d->txtdiasparcelas->clear();
    d->optdia->click();
    EXPECT_FALSE(d->txtdiasparcelas->isEnabled());
    d->txtnparcelas->setText(QStringLiteral("3"));
    d->cmdinserir->click();
    EXPECT_EQ(amb.interacao.textos(), QStringList(QStringLiteral("Os dias entre as parcelas não pode ser menor que 1!")));
    EXPECT_EQ(contar(), 0);
}

TEST_P(FrmMultiplos, CamposEmBrancoEValorQueNaoEValor)
{
    frmmultiplos *d = abrir();
    ASSERT_NE(d, nullptr);
    // The date starts filled in, so it has to be cleared to appear in the list. No lists were
    // seeded, which leaves the description and the party blank as well.
    d->txtdata->editor()->clear();
    d->cmdinserir->click();
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_EQ(amb.interacao.vistas()[0].texto,
              QStringLiteral("Os seguintes dados estão em branco: \n\nDescrição\nForcenedor/cliente\nValor\nData"));

    // A pasted non-number gets past the key filter; the save refuses it.
    amb.interacao.limpar();
    d->txtdata->setData(QDate(2026, 12, 17));
    preencherSerie(d, QStringLiteral("doze reais"));
    // With a count of 3, a bad amount noticed only while writing could leave rows behind; the
    // check below expects none.
    d->txtnparcelas->setText(QStringLiteral("3"));
    d->cmdinserir->click();
    EXPECT_EQ(amb.interacao.textos(), QStringList(QStringLiteral("Os seguintes dados são inválidos: \n\nValor")));
    EXPECT_EQ(contar(), 0);

    // An amount typed and never formatted (Alt+I from inside the box) is stored in the stored form.
    amb.interacao.limpar();
    // The shortcut handler is called right after the text is set, so no change of focus formats it
    // first. The save itself must turn 1234,5 into 1.234,50, and for each of the three rows.
    d->txtvalor->setText(QStringLiteral("1234,5"));
    d->atalhos(73);
    processar();
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    ASSERT_EQ(contar(), 3);
    for (const Lancamento &l : linhas())
        EXPECT_EQ(l.valor, QStringLiteral("1.234,50"));
}

TEST_P(FrmMultiplos, FalhaNoMeioNaoDeixaNenhumaParcelaEOUsuarioPodeRepetir)
{
    semearListas();
    // Makes the third insert fail inside the database, after two rows of the same series have been
    // accepted. The pattern includes " de" so that it matches "Parcela 3 de 5" and not, say,
    // "Parcela 30 de".
    conexao->Execute(QStringLiteral("CREATE TRIGGER impede BEFORE INSERT ON ") + tabela()
                     + QStringLiteral(" WHEN NEW.informacoes LIKE '%Parcela 3 de%' BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
    frmmultiplos *d = abrir();
    ASSERT_NE(d, nullptr);
    preencherSerie(d);
    d->txtnparcelas->setText(QStringLiteral("5"));
    d->cmdinserir->click();
    processar();

    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_TRUE(amb.interacao.vistas()[0].texto.startsWith(QStringLiteral("Ocorreu o seguinte erro ao tentar cadastrar os dados: ")));
    EXPECT_TRUE(amb.interacao.vistas()[0].texto.contains(QStringLiteral("disco cheio")));
    EXPECT_EQ(amb.interacao.vistas()[0].icone, Icone::Exclamacao);
    EXPECT_EQ(contar(), 0);                                // all or nothing
    EXPECT_EQ(amb.ctx.achar<frmcarregando>(), nullptr);    // the progress window went
    ASSERT_EQ(amb.ctx.achar<frmmultiplos>(), d);           // the dialog is back, as it was
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->txtnparcelas->text(), QStringLiteral("5"));
    EXPECT_TRUE(principal.chamadas.isEmpty());             // the main window is not refreshed

    // The cause gone, the same click writes the series once.
    conexao->Execute(QStringLiteral("DROP TRIGGER impede"));
    amb.interacao.limpar();
    // Clicked without refilling anything: the contents kept by the dialog must be enough for a
    // complete series.
    d->cmdinserir->click();
    processar();
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    // Exactly five shows that the first attempt left nothing behind to be added to.
    EXPECT_EQ(contar(), 5);
}

TEST_P(FrmMultiplos, VencimentoAlemDe9999NaoGravaNada)
{
    frmmultiplos *d = abrir();
    ASSERT_NE(d, nullptr);
    preencherSerie(d);
    // The first instalment falls on 15/12/9999 and is still valid; the second would fall in the
    // year 10000. The message therefore names instalment 2, and the valid first one must not be
    // stored either.
    d->txtdata->setData(QDate(9999, 11, 15));
    d->txtnparcelas->setText(QStringLiteral("3"));
    d->cmdinserir->click();
    processar();
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_EQ(amb.interacao.vistas()[0].texto,
              QStringLiteral("Ocorreu o seguinte erro ao tentar cadastrar os dados: a data de vencimento da parcela 2 passa de 31/12/9999."));
    EXPECT_EQ(contar(), 0);
}

TEST_P(FrmMultiplos, SemExibirPrincipalEAoCancelar)
{
    // Turns off showing the main window after a save. The sides then differ: the payable one still
    // selects its tab, the receivable one makes no call, and neither reloads its list.
    opcoes::ExibirPrincipal.gravar(amb.config, QStringLiteral("0"));
    frmmultiplos *d = abrir();
    ASSERT_NE(d, nullptr);
    preencherSerie(d);
    d->cboorigem->setEditText(QString());
    d->cmdinserir->click();
    processar();
    ASSERT_EQ(contar(), 1);
    EXPECT_EQ(linhas()[0].origem, QString());  // no account: stored empty
    EXPECT_EQ(principal.chamadas,
              lado() == Lado::Pagar ? QStringList(QStringLiteral("selecionarAba 0")) : QStringList());

    principal.chamadas.clear();
    d = abrir();
    preencherSerie(d);
    d->atalhos(67);  // Alt+C
    processar();
    EXPECT_EQ(amb.ctx.achar<frmmultiplos>(), nullptr);
    // The one row comes from the save above; cancelling a filled dialog adds none.
    EXPECT_EQ(contar(), 1);
    EXPECT_TRUE(principal.chamadas.isEmpty());
}

TEST_P(FrmMultiplos, MensagensDeErroSoltamODialogoDoTopoEnquantoAparecem)
{
    // One entry per message, telling whether the dialog was held on top at the moment the message
    // came up.
    QList<bool> noTopo;
    // Wraps the fixture's interaction and runs the callback when a message is shown. Looking
    // afterwards would not do, because the dialog is back on top by then.
    InteracaoEspia espia(amb.interacao, [&] {
        const QWidget *d = amb.ctx.achar<frmmultiplos>();
        noTopo << (d && estaNoTopo(d));
    });
    // A second context with the same configuration, shell, clock and windows; just the interaction
    // is replaced by the wrapper.
    Contexto ctx{amb.config, espia, amb.shell, amb.relogio, amb.janelas};
    // Shares the state, and with it the connection, so that dropping the table below affects this
    // dialog too.
    ctx.estado = amb.ctx.estado;
    PrincipalGravada outra(ctx);
    // Commands belong to a context's services, so the new context needs its own registration;
    // abrir() serves the fixture's context and cannot be used here.
    registrarLancamentos(ctx);
    ctx.servicos.executar(lado() == Lado::Pagar ? QStringLiteral("multiplospagar") : QStringLiteral("multiplosreceber"));
    frmmultiplos *d = ctx.achar<frmmultiplos>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(estaNoTopo(d));

    d->cmdinserir->click();  // blank fields
    preencherSerie(d);
    d->txtnparcelas->setText(QStringLiteral("2"));
    // The fields are valid now, so the second message comes from the failed write and not from the
    // checks. That covers both ways in which a save can report an error.
    conexao->Execute(QStringLiteral("DROP TABLE ") + tabela());
    d->cmdinserir->click();  // the rows cannot be stored
    processar();
    ASSERT_EQ(amb.interacao.vistas().size(), 2) << amb.interacao.textos().join(u'|').toStdString();
    EXPECT_EQ(noTopo, (QList<bool>{false, false}));
    ASSERT_EQ(ctx.achar<frmmultiplos>(), d);
    EXPECT_TRUE(estaNoTopo(d));
    // The dialog is still open and was created with ctx, which is local to this test, so it is
    // unloaded while ctx still exists.
    amb.janelas.descarregarTodas();
    processar();
}

TEST_P(FrmMultiplos, DataInicialQueNaoExisteEhRecusada)
{
    // Never a series dated some other day than the one typed (the field's earlier date, today).
    for (const char *inicio : {"31/02/2025", "30/02/2027", "05/03/27"}) {
        SCOPED_TRACE(inicio);
        // A refused pass leaves the dialog open for the next one, so the messages are cleared each
        // time to keep the comparison to a single text.
        amb.interacao.limpar();
        frmmultiplos *d = abrir();
        ASSERT_NE(d, nullptr);
        preencherSerie(d);
        d->txtnparcelas->setText(QStringLiteral("2"));
        // The three texts cover days that February lacks and a year of two digits; the latter is
        // refused rather than completed.
        d->txtdata->editor()->setText(QString::fromLatin1(inicio));
        d->atalhos(73);
        processar();
        EXPECT_EQ(amb.interacao.textos(), QStringList(QStringLiteral("Os seguintes dados são inválidos: \n\nData")));
        EXPECT_EQ(contar(), 0);
        EXPECT_EQ(amb.ctx.achar<frmmultiplos>(), d);
        EXPECT_EQ(d->txtdata->editor()->text(), QString::fromLatin1(inicio));
    }
}

TEST_P(FrmMultiplos, DezMilParcelasComOProgressoAndando)
{
    // The largest series allowed: written whole, with the progress window painting meanwhile.
    // The bar's clock moves 10 ms at each reading, so the write yields every few rows on any
    // machine; a zero timer runs once at each yield and looks at the window and the table.
    teste::RelogioCronometros relogio(10);
    frmmultiplos *d = abrir();
    ASSERT_NE(d, nullptr);
    preencherSerie(d);
    d->txtnparcelas->setText(QStringLiteral("10000"));
    // What is seen at one yield: the bar's position and maximum, the rows in the table so far, and
    // whether the entry dialog shows.
    struct Vez
    {
        int barra, maximo, gravadas;
        bool dialogoVisivel;
    };
    QList<Vez> vezes;
    QTimer aCadaVez;
    aCadaVez.setInterval(0);
    QObject::connect(&aCadaVez, &QTimer::timeout, [&] {
        // Yields without a visible progress window are ignored, so ticks before it appears or
        // after it has gone add no sample. The count goes through the shared connection, which can
        // see rows of a transaction still in progress.
        if (frmcarregando *c = amb.ctx.achar<frmcarregando>(); c && c->isVisible())
            vezes.append({c->progressobarra->value(), c->progressobarra->maximum(),
                          amb.ctx.estado->conexao->escalar(QStringLiteral("SELECT count(*) FROM ") + tabela()).toInt(),
                          d->isVisible()});
    });
    // The timer runs just around the click, which returns after the write has ended; stopping it
    // next keeps later event processing out of the samples.
    aCadaVez.start();
    d->cmdinserir->click();
    aCadaVez.stop();
    processar();
    EXPECT_TRUE(amb.interacao.vistas().isEmpty()) << amb.interacao.textos().join(u'|').toStdString();
    ASSERT_EQ(contar(), 10000);
    EXPECT_TRUE(linhas().back().informacoes.endsWith(QStringLiteral(" - Parcela 10000 de 10000")));
    EXPECT_EQ(amb.ctx.achar<frmcarregando>(), nullptr);
    // The first yield shows the empty bar before any row; every later one shows the row about to
    // be written, after all the rows before it, and the bar only moves forward.
    ASSERT_GT(vezes.size(), 100);
    EXPECT_EQ(vezes.first().barra, 0);
    EXPECT_EQ(vezes.first().gravadas, 0);
    int durante = 0;
    for (qsizetype i = 0; i < vezes.size(); ++i) {
        SCOPED_TRACE(i);
        // The maximum is the count plus one. The bar stands at the number of the row about to be
        // written, so with 40 rows stored it reads 41, and at the last row it reads 10000.
        EXPECT_EQ(vezes[i].maximo, 10001);
        EXPECT_FALSE(vezes[i].dialogoVisivel);
        // The first sample has the bar at 0 with 0 rows, which does not fit the plus-one rule, and
        // it has no sample before it to compare with.
        if (i == 0)
            continue;
        EXPECT_EQ(vezes[i].barra, vezes[i].gravadas + 1);
        EXPECT_GT(vezes[i].barra, vezes[i - 1].barra);
        // Adds 1 for a sample taken strictly between the first and the last row. Without this
        // count, samples taken just at the two ends could pass for progress.
        durante += vezes[i].gravadas > 0 && vezes[i].gravadas < 10000;
    }
    EXPECT_GT(durante, 100);  // the bar moved while the rows were written
}

// Runs the FrmMultiplos cases once per side; the SerieParcelas tests take no parameter and run
// once.
INSTANTIATE_TEST_SUITE_P(Lados, FrmMultiplos, lados, nomeLado);

} // namespace
