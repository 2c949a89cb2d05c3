/*
 * Runs the dialog that edits one stored entry, for the payable and the receivable side, through
 * its widgets and against a database table. A case typically inserts a row, opens it with
 * editar(), changes fields and saves, then compares the stored row, the messages shown and the
 * calls recorded in principal.chamadas. These records build up during a case, so chamadas is
 * cleared where earlier steps may have added to it. processar() lets pending events run before a
 * case checks that a dialog has closed or that a field has been reformatted.
 */
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "foundation/modfuncbasicas.h"
#include "foundation/opcoes.h"
#include "mundolancamentos.h"

using namespace finvora;
using namespace finvora::teste;

namespace {

// Adds nothing to the base; the separate type gives these cases their own suite name, which the
// instantiation at the end binds to the list of sides.
class FrmEditar : public MundoLancamentos
{
};

TEST_P(FrmEditar, CarregarEGravarSemMudarNadaDeixaALinhaIgualByteAByte)
{
    semearListas();
    // A row written by the add dialog, with the paid box never touched.
    frmadicionar *a = abrirAdicionar();
    preencher(a, QStringLiteral("1234"));
    achar<QLineEdit>(*a, "txtdocumento")->setText(QStringLiteral("  NF 7 "));
    achar<QPlainTextEdit>(*a, "txtinfo")->setPlainText(QStringLiteral("parcela única"));
    achar<QComboBox>(*a, "cboorigem")->setEditText(QString());
    salvar(a);
    processar();
    const qint64 codigo = ultimo();
    // The stored row as the add dialog left it. The save below must reproduce exactly this list,
    // so any field the edit dialog reformats on loading or saving shows up as a difference.
    const QStringList antes = bruto(codigo);
    // Drops the calls caused by the add dialog's save, so the final comparison sees just those of
    // the edit.
    principal.chamadas.clear();

    frmeditar *d = editar(codigo);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Editar"));
    EXPECT_EQ(achar<QLabel>(*d, "lblcodigo")->text(), QString::number(codigo));
    EXPECT_EQ(achar<QLabel>(*d, "lblcliforn")->text(), QStringLiteral("Cliente ou Fornecedor:"));
    EXPECT_EQ(achar<QPushButton>(*d, "cmdinserir")->text(),
              lado() == Lado::Pagar ? QStringLiteral("&Editar despesa") : QStringLiteral("&Editar receita"));
    EXPECT_EQ(achar<QLineEdit>(*d, "txtvalor")->text(), QStringLiteral("1.234,00"));
    // The untouched paid amount must load as empty. If it were shown as a zero amount, the
    // unchanged save would write that back and the row would differ.
    EXPECT_EQ(achar<QLineEdit>(*d, "TXTPAGO")->text(), QString());
    // Typed as "  NF 7 ": the leading blanks are gone and one trailing blank is kept. Saving this
    // text again must not add another blank.
    EXPECT_EQ(achar<QLineEdit>(*d, "txtdocumento")->text(), QStringLiteral("NF 7 "));
    // The account was left empty in the add dialog, yet the edit dialog shows a dash for it.
    EXPECT_EQ(achar<QComboBox>(*d, "cboorigem")->currentText(), QStringLiteral("-"));
    EXPECT_EQ(achar<CampoData>(*d, "txtdata")->texto(), QStringLiteral("17/12/2026"));
    EXPECT_EQ(achar<QComboBox>(*d, "cbomoeda")->count(), 5);
    EXPECT_EQ(achar<QComboBox>(*d, "cbotipo")->count(), 2);  // the side's parties are listed

    salvar(d);
    processar();
    EXPECT_TRUE(amb.interacao.vistas().isEmpty()) << amb.interacao.textos().join(u'|').toStdString();
    EXPECT_EQ(amb.ctx.achar<frmeditar>(), nullptr);
    EXPECT_EQ(bruto(codigo), antes);
    // Order matters here: the side's tab is selected first, then its accounts are reloaded, then
    // the call given by filtros() follows.
    EXPECT_EQ(principal.chamadas, (QStringList{QStringLiteral("selecionarAba %1").arg(aba()),
                                               QStringLiteral("CarregarContas") + sufixo(), filtros()}));
}

TEST_P(FrmEditar, MostraOsValoresGuardadosEORestante)
{
    const qint64 codigo = inserir(exemplo());
    frmeditar *d = editar(codigo);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(achar<QComboBox>(*d, "cboestatus")->currentText(), QStringLiteral("Concluído"));
    EXPECT_EQ(achar<QComboBox>(*d, "cboorigem")->currentText(), QStringLiteral("Caixa"));  // not in the (empty) list
    EXPECT_EQ(achar<QComboBox>(*d, "cbotipo")->currentText(), QStringLiteral("Zélia Lima"));
    EXPECT_EQ(achar<CampoData>(*d, "txtvencimento")->texto(), QStringLiteral("10/12/2026"));
    // The sample is worth 1.000,00, as the reload case below shows when nothing is paid, so a
    // remainder of 750,00 means 250,00 is already paid.
    EXPECT_EQ(achar<QLineEdit>(*d, "txtrestante")->text(), QStringLiteral("750,00"));
    EXPECT_EQ(achar<QPlainTextEdit>(*d, "txtinfo")->toPlainText(), QStringLiteral("obs "));
    // Editing the amounts does not recompute the remaining amount.
    auto *valor = achar<QLineEdit>(*d, "txtvalor");
    processar();  // the window becomes active
    // The text must be set while the box has the focus: moving on to the document box is what
    // turns 2000 into 2.000,00.
    valor->setFocus();
    valor->setText(QStringLiteral("2000"));
    achar<QLineEdit>(*d, "txtdocumento")->setFocus();
    processar();
    EXPECT_EQ(valor->text(), QStringLiteral("2.000,00"));
    // A recomputed remainder would be 2.000,00 less 250,00, that is 1.750,00; the loaded figure
    // has to stay.
    EXPECT_EQ(achar<QLineEdit>(*d, "txtrestante")->text(), QStringLiteral("750,00"));
}

TEST_P(FrmEditar, GravarAChave1DeixaAChave12Intacta)
{
    // Twelve rows are needed to get a key that begins with the digit of another: a lookup of 1 by
    // text prefix would also hit 10, 11 and 12. The case counts on the keys running from 1 to 12.
    for (int i = 1; i <= 12; ++i)
        inserir(exemplo(QStringLiteral("Linha %1").arg(i)));
    const QStringList doze = bruto(12);
    frmeditar *d = editar(1);
    achar<QLineEdit>(*d, "txtvalor")->setText(QStringLiteral("9,99"));
    achar<QComboBox>(*d, "txtdescricao")->setEditText(QStringLiteral("Mudada"));
    salvar(d);
    processar();
    EXPECT_EQ(ler(1)->valor, QStringLiteral("9,99"));
    EXPECT_EQ(ler(1)->descricao, QStringLiteral("Mudada"));
    EXPECT_EQ(bruto(12), doze);
    // The save must update the row in place; an insert would make the count 13.
    EXPECT_EQ(contar(), 12);
}

TEST_P(FrmEditar, LinhaQueSumiuAntesDeEditarAvisaENaoPreencheNada)
{
    const qint64 a = inserir(exemplo(QStringLiteral("Primeira")));
    const qint64 b = inserir(exemplo(QStringLiteral("Segunda")));
    // Deletes the row directly in the table, as another user of the same database could, before
    // the dialog gets to read it.
    conexao->Execute(QStringLiteral("DELETE FROM ") + tabela() + QStringLiteral(" WHERE \"código\" = ?"), {b});

    EXPECT_EQ(editar(b), nullptr);  // no dialog is opened for a row that is not there
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_EQ(amb.interacao.vistas()[0].texto,
              QStringLiteral("O item selecionado não foi encontrado no banco de dados, ele pode ter sido removido."));
    EXPECT_EQ(amb.interacao.vistas()[0].titulo, QStringLiteral("Erro"));

    // An open dialog keeps the entry it shows, under that entry's own key.
    frmeditar *d = editar(a);
    ASSERT_NE(d, nullptr);
    // The failed request for b hands back the dialog already open for a. Had the key moved to b
    // while the fields stayed, a later save would go to the wrong row.
    EXPECT_EQ(editar(b), d);
    EXPECT_EQ(achar<QLabel>(*d, "lblcodigo")->text(), QString::number(a));
    EXPECT_EQ(achar<QComboBox>(*d, "txtdescricao")->currentText(), QStringLiteral("Primeira"));
    // One message from the first attempt and one from this one: an open dialog does not silence
    // the warning.
    EXPECT_EQ(amb.interacao.vistas().size(), 2);
}

TEST_P(FrmEditar, LinhaRemovidaComODialogoAbertoNaoEhRecriada)
{
    const qint64 codigo = inserir(exemplo());
    frmeditar *d = editar(codigo);
    // Removes the row after the dialog has read it, so the save has a key that matches nothing.
    conexao->Execute(QStringLiteral("DELETE FROM ") + tabela());
    principal.chamadas.clear();
    salvar(d);
    processar();
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    // Says that another user removed it, and the list is read again to show the file as it is.
    EXPECT_EQ(amb.interacao.vistas()[0].texto,
              QStringLiteral("Ocorreu o seguinte erro ao tentar cadastrar os dados: ") + textoRegistroAlterado());
    EXPECT_EQ(amb.interacao.vistas()[0].icone, Icone::Exclamacao);
    EXPECT_EQ(amb.ctx.achar<frmeditar>(), d);  // stays open with the user's values
    EXPECT_TRUE(estaNoTopo(d));
    // A save that finds no row must fail and not fall back to inserting the values as a new entry.
    EXPECT_EQ(contar(), 0);
    // A single reload is expected. Unlike after a successful save, no tab is selected and no
    // filter call is made.
    EXPECT_EQ(principal.chamadas,
              QStringList{lado() == Lado::Pagar ? QStringLiteral("CarregarContasPagar") : QStringLiteral("CarregarContasReceber")});
}

TEST_P(FrmEditar, OutraLinhaComODialogoAbertoRecarregaOMesmoDialogo)
{
    const qint64 a = inserir(exemplo(QStringLiteral("Primeira")));
    Lancamento outra = exemplo(QStringLiteral("Segunda"));
    // Paid amount and account differ from those of the first row, so a value left over from it
    // would be visible after the reload.
    outra.pago = QString();
    outra.origem = QStringLiteral("-");
    const qint64 b = inserir(outra);
    frmeditar *d = editar(a);
    EXPECT_EQ(editar(b), d);
    EXPECT_EQ(achar<QLabel>(*d, "lblcodigo")->text(), QString::number(b));
    EXPECT_EQ(achar<QComboBox>(*d, "txtdescricao")->currentText(), QStringLiteral("Segunda"));
    EXPECT_EQ(achar<QComboBox>(*d, "cboorigem")->currentText(), QStringLiteral("-"));
    // An empty paid amount is nothing paid yet: the box shows what is stored, the rest is all.
    EXPECT_EQ(achar<QLineEdit>(*d, "TXTPAGO")->text(), QString());
    EXPECT_EQ(achar<QLineEdit>(*d, "txtrestante")->text(), QStringLiteral("1.000,00"));
}

TEST_P(FrmEditar, RequeridosEInvalidos)
{
    const qint64 codigo = inserir(exemplo());
    const QStringList antes = bruto(codigo);
    frmeditar *d = editar(codigo);
    // Two blanks count as blank, so the description is listed in the first message along with the
    // emptied fields.
    achar<QComboBox>(*d, "txtdescricao")->setEditText(QStringLiteral("  "));
    achar<QComboBox>(*d, "cbotipo")->setEditText(QString());
    achar<QLineEdit>(*d, "txtvalor")->clear();
    achar<CampoData>(*d, "txtdata")->limpar();
    achar<CampoData>(*d, "txtvencimento")->editor()->clear();  // deleted but not yet left
    salvar(d);
    achar<QComboBox>(*d, "txtdescricao")->setEditText(QStringLiteral("Aluguel"));
    // This name is in no seeded list and the second message does not complain about it: the party
    // may be free text.
    achar<QComboBox>(*d, "cbotipo")->setEditText(QStringLiteral("Fulano"));
    // Not empty, so it passes the blank check, but not a number either, so it is the one field
    // named by the second message.
    achar<QLineEdit>(*d, "txtvalor")->setText(QStringLiteral("cem"));
    achar<CampoData>(*d, "txtdata")->setData(QDate(2026, 1, 2));
    achar<CampoData>(*d, "txtvencimento")->setData(QDate(2026, 1, 3));
    salvar(d);
    EXPECT_EQ(amb.interacao.textos(),
              (QStringList{QStringLiteral("Os seguintes dados estão em branco: \n\nDescrição\nForcenedor/cliente\nValor\nData\nVencimento"),
                           QStringLiteral("Os seguintes dados são inválidos: \n\nValor")}));
    // Neither of the two refused saves may have written part of the fields.
    EXPECT_EQ(bruto(codigo), antes);
}

TEST_P(FrmEditar, AtalhosEExibirPrincipalDesligado)
{
    // With this option at 0 a successful save must leave the main window alone, which is why
    // chamadas is expected to stay empty.
    opcoes::ExibirPrincipal.gravar(amb.config, QStringLiteral("0"));
    const qint64 codigo = inserir(exemplo());
    frmeditar *d = editar(codigo);
    auto *documento = achar<QLineEdit>(*d, "txtdocumento");
    documento->setText(QStringLiteral("novo"));
    QTest::keyClick(documento, Qt::Key_I, Qt::AltModifier);  // not this dialog's key
    processar();
    EXPECT_EQ(amb.ctx.achar<frmeditar>(), d);
    EXPECT_EQ(ler(codigo)->documento, QStringLiteral("NF 1 "));
    QTest::keyClick(documento, Qt::Key_E, Qt::AltModifier);
    processar();
    EXPECT_EQ(amb.ctx.achar<frmeditar>(), nullptr);
    // The document is stored with one blank after it: "novo" becomes "novo ".
    EXPECT_EQ(ler(codigo)->documento, QStringLiteral("novo "));
    EXPECT_TRUE(principal.chamadas.isEmpty());

    d = editar(codigo);
    achar<QLineEdit>(*d, "txtdocumento")->setText(QStringLiteral("descartado"));
    // Alt+C closes the dialog and drops the typed text, so the stored document remains the one
    // from the save before.
    QTest::keyClick(achar<QLineEdit>(*d, "txtdocumento"), Qt::Key_C, Qt::AltModifier);
    processar();
    EXPECT_EQ(amb.ctx.achar<frmeditar>(), nullptr);
    EXPECT_EQ(ler(codigo)->documento, QStringLiteral("novo "));
    EXPECT_TRUE(principal.chamadas.isEmpty());
}

TEST_P(FrmEditar, ListaVaziaOuSemSelecaoNaoAbreNada)
{
    inserir(exemplo());
    // First call: a row is stored, but the main window's list has not been filled, so there is
    // nothing to edit.
    alterarLancamento(amb.ctx, lado());
    principal.listas[lista()] = {{QStringLiteral("1")}};
    // Second call: the list now has a line, but -1 means that none is selected. Both calls must
    // return without a dialog or a message.
    principal.selecionada[lista()] = -1;
    alterarLancamento(amb.ctx, lado());
    EXPECT_EQ(amb.ctx.achar<frmeditar>(), nullptr);
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

TEST_P(FrmEditar, LeALinhaNumaConexaoAbertaDepoisDeUmaRemocao)
{
    const qint64 a = inserir(exemplo(QStringLiteral("Primeira")));
    const qint64 b = inserir(exemplo(QStringLiteral("Segunda")));
    frmeditar *d = editar(a);
    // A removal closes the shared connection; the next edit still reads its own row.
    principal.listas[lista()] = {{QString::number(b)}, {QString::number(a)}};
    principal.selecionada[lista()] = 0;
    // Queues the answer to the confirmation question before the removal asks it.
    amb.interacao.responder(Resposta::Sim);
    removerLancamento(amb.ctx, lado());
    // The case proves something only if the removal really left the connection closed, so it stops
    // here otherwise.
    ASSERT_FALSE(amb.ctx.estado->conexao->aberta());
    principal.selecionada[lista()] = 0;  // now the row of `a`
    alterarLancamento(amb.ctx, lado());
    EXPECT_EQ(amb.ctx.achar<frmeditar>(), d);
    EXPECT_EQ(achar<QLabel>(*d, "lblcodigo")->text(), QString::number(a));
    EXPECT_EQ(achar<QComboBox>(*d, "txtdescricao")->currentText(), QStringLiteral("Primeira"));
}

TEST_P(FrmEditar, BotoesMaisDoLado)
{
    QStringList abertas;
    // The forms of both sides are registered, so a button that calls the other side's form is
    // recorded and fails the comparison.
    for (const char *nome : {"frmcentrocusto", "frmcentrolucro"}) {
        const QString n = QString::fromLatin1(nome);
        // n is captured by value because it ends with the loop pass, while abertas outlives the
        // clicks and can be captured by reference.
        amb.ctx.servicos.registrar(Subsistema::Centros, n, [&abertas, n] { abertas << n; });
    }
    for (const char *nome : {"frmcadforn/adicionar", "frmcadcli/adicionar"}) {
        const QString n = QString::fromLatin1(nome);
        amb.ctx.servicos.registrar(Subsistema::Partes, n, [&abertas, n] { abertas << n; });
    }
    frmeditar *d = editar(inserir(exemplo()));
    achar<QPushButton>(*d, "cmddescinc")->click();
    achar<QPushButton>(*d, "cmdforncliinc")->click();
    const bool pagar = lado() == Lado::Pagar;
    EXPECT_EQ(abertas, (QStringList{pagar ? QStringLiteral("frmcentrocusto") : QStringLiteral("frmcentrolucro"),
                                    pagar ? QStringLiteral("frmcadforn/adicionar") : QStringLiteral("frmcadcli/adicionar")}));
    // Once another form has been asked for, the dialog must no longer hold its place above other
    // windows.
    EXPECT_FALSE(estaNoTopo(d));
}

TEST_P(FrmEditar, FalhaAoAtualizarDepoisDeGravarNaoApareceComoFalhaDaGravacao)
{
    const qint64 codigo = inserir(exemplo());
    // QPointer turns null when the dialog is destroyed, so the check after the save does not touch
    // a dead object.
    QPointer<frmeditar> d = editar(codigo);
    ASSERT_FALSE(d.isNull());
    achar<QLineEdit>(*d, "txtvalor")->setText(QStringLiteral("321,00"));
    PrincipalQueFalha falha;  // every reload of the main window throws
    amb.ctx.servicos.principal = &falha;
    salvar(d);
    processar();
    // Put back before falha goes out of scope, or the services would keep a pointer to a dead
    // local.
    amb.ctx.servicos.principal = &principal;
    EXPECT_TRUE(amb.interacao.vistas().isEmpty()) << amb.interacao.textos().join(u'|').toStdString();
    EXPECT_TRUE(d.isNull());  // closed as after any save, so the user does not save it twice
    EXPECT_EQ(ler(codigo)->valor, QStringLiteral("321,00"));
    EXPECT_EQ(contar(), 1);
}

TEST_P(FrmEditar, VencimentoQueNaoExisteEhRecusadoEALinhaFicaComoEstava)
{
    const qint64 k = inserir(exemplo());
    const QStringList antes = bruto(k);
    frmeditar *d = editar(k);
    ASSERT_NE(d, nullptr);
    // The window has to be active for the field to receive focus, which the typing below depends
    // on.
    d->activateWindow();
    processar();
    auto *vencimento = achar<CampoData>(*d, "txtvencimento");
    vencimento->editor()->setFocus();
    processar();
    vencimento->editor()->clear();
    // Sent key by key, so the text passes through the field's own key handling. February 2027 has
    // 28 days.
    QTest::keyClicks(vencimento->editor(), QStringLiteral("30/02/2027"));
    // Saves while the focus is still in the date field, so the save itself must check text that
    // has not been left yet.
    QTest::keyClick(vencimento->editor(), Qt::Key_E, Qt::AltModifier);
    processar();
    EXPECT_EQ(amb.interacao.textos(), QStringList(QStringLiteral("Os seguintes dados são inválidos: \n\nVencimento")));
    EXPECT_EQ(bruto(k), antes);
    // The refused text stays as typed for the user to correct; it is neither cleared nor replaced
    // by the earlier date.
    EXPECT_EQ(vencimento->editor()->text(), QStringLiteral("30/02/2027"));
    EXPECT_EQ(amb.ctx.achar<frmeditar>(), d);
}

// Runs the cases above once per entry in lados, with nomeLado supplying the name suffix; without
// it the TEST_P bodies would not run.
INSTANTIATE_TEST_SUITE_P(Lados, FrmEditar, lados, nomeLado);

} // namespace
