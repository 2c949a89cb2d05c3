/*
 * Drives the dialog that adds an entry, once for each side, and compares three outcomes: the row
 * in the table, the messages shown and the reload calls the main window received. The usual path
 * is to open, fill the required fields, click cmdinserir and let pending events run, since the
 * dialog may close as a result. Stored text differs from typed text: amounts gain grouping and two
 * decimals, dates turn year first, and the document and note end in a blank. Later tests cover
 * refused input, failed writes, switching sides while open, keyboard entry and the dialog's place
 * on top of other windows.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "foundation/modfuncbasicas.h"
#include "foundation/opcoes.h"
#include "mundolancamentos.h"
#include "support/interacaoespia.h"

using namespace finvora;
using namespace finvora::teste;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own, which the
// instantiation at the end refers to.
class FrmAdicionar : public MundoLancamentos
{
};

TEST_P(FrmAdicionar, GravaCadaColunaNaFormaGuardada)
{
    semearListas();
    struct Caso
    {
        const char16_t *valor, *pago;  // pago nullptr: the paid box is never touched
        const char16_t *documento, *info, *descricao;
        bool semConta;                 // the account box left exactly empty
        const char16_t *conta;         // or a text the program put there
        Lancamento esperado;
    };
    // Fills only the columns that differ between cases. The loop adds the ones that are the same
    // for all.
    auto esperado = [&](const char16_t *valor, const char16_t *pago, const char16_t *doc, const char16_t *info,
                        const char16_t *desc, const char16_t *origem) {
        Lancamento l;
        l.valor = QString::fromUtf16(valor);
        l.pago = QString::fromUtf16(pago);
        l.documento = QString::fromUtf16(doc);
        l.informacoes = QString::fromUtf16(info);
        l.descricao = QString::fromUtf16(desc);
        l.origem = QString::fromUtf16(origem);
        return l;
    };
    // An untouched paid box is stored as empty text, while a typed "0" becomes "0,00". The
    // document is trimmed and gets one closing blank, so an empty one is stored as " ". The
    // description keeps its leading blanks. An account left exactly empty becomes "-", but one of
    // three blanks is stored as it is.
    const Caso casos[] = {
        {u"1234", nullptr, u"  NF 12  ", u" obs ", u"Aluguel", true, nullptr,
         esperado(u"1.234,00", u"", u"NF 12 ", u"obs ", u"Aluguel", u"-")},
        {u"1.234,5", u"100", u"", u"", u"  Luz de casa", false, nullptr,
         esperado(u"1.234,50", u"100,00", u" ", u" ", u"  Luz de casa", u"Banco do Povo")},
        {u"0,5", u"0", u"A", u"linha 1\nlinha 2", u"Água", false, u"   ",
         esperado(u"0,50", u"0,00", u"A ", u"linha 1\nlinha 2 ", u"Água", u"   ")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.valor).toStdString());
        // Opens a new dialog each round, because saving without chkcontinuar closes the previous
        // one.
        frmadicionar *d = abrirAdicionar();
        ASSERT_NE(d, nullptr);
        auto *origem = achar<QComboBox>(*d, "cboorigem");
        EXPECT_EQ(origem->currentText(), QStringLiteral("Banco do Povo"));  // the first account
        preencher(d, QString::fromUtf16(c.valor));
        achar<QComboBox>(*d, "txtdescricao")->setEditText(QString::fromUtf16(c.descricao));
        if (c.pago)
            achar<QLineEdit>(*d, "TXTPAGO")->setText(QString::fromUtf16(c.pago));
        achar<QLineEdit>(*d, "txtdocumento")->setText(QString::fromUtf16(c.documento));
        achar<QPlainTextEdit>(*d, "txtinfo")->setPlainText(QString::fromUtf16(c.info));
        // With neither of these set, as in the second case, the preselected first account is what
        // gets stored.
        if (c.semConta)
            origem->setEditText(QString());
        if (c.conta)
            origem->setEditText(QString::fromUtf16(c.conta));
        // Chosen by position: the expected row below needs index 2 to be "€" and, in the next box,
        // index 1 to be "Concluído".
        achar<QComboBox>(*d, "cbomoeda")->setCurrentIndex(2);
        achar<QComboBox>(*d, "cboestatus")->setCurrentIndex(1);
        salvar(d);
        processar();
        EXPECT_TRUE(amb.interacao.vistas().isEmpty()) << amb.interacao.textos().join(u'|').toStdString();
        const auto l = ler(ultimo());
        ASSERT_TRUE(l.has_value());
        // The key is copied from the row read back, as the test does not predict it; every other
        // column is compared with a value stated here.
        Lancamento e = c.esperado;
        e.codigo = l->codigo;
        e.data = QStringLiteral("2026/12/17");  // today, from the fixed clock
        e.vencimento = QStringLiteral("2026/12/20");
        e.parte = QStringLiteral("Fulano");
        e.moeda = QStringLiteral("€");
        e.estatus = QStringLiteral("Concluído");
        EXPECT_EQ(*l, e) << l->valor.toStdString() << " " << l->origem.toStdString() << " " << l->documento.toStdString();
    }
    EXPECT_EQ(contar(), 3);
}

TEST_P(FrmAdicionar, CamposEmBrancoNumaMensagemExata)
{
    frmadicionar *d = abrirAdicionar();
    // The dialog opens with today's date filled in, so it has to be cleared for "Data" to be
    // listed as blank.
    achar<CampoData>(*d, "txtdata")->limpar();
    salvar(d);
    // Alt+I from any field is the same as the button.
    QTest::keyClick(achar<QLineEdit>(*d, "txtdocumento"), Qt::Key_I, Qt::AltModifier);
    // One message from the click and one from the shortcut, which must be identical.
    ASSERT_EQ(amb.interacao.vistas().size(), 2);
    for (const auto &v : amb.interacao.vistas()) {
        EXPECT_EQ(v.texto, QStringLiteral("Os seguintes dados estão em branco: \n\nDescrição\nForcenedor/cliente\nValor\nData\nVencimento"));
        EXPECT_EQ(v.titulo, QStringLiteral("Erro"));
        EXPECT_EQ(v.icone, Icone::Exclamacao);
    }
    EXPECT_EQ(contar(), 0);
    EXPECT_EQ(amb.ctx.achar<frmadicionar>(), d);
    EXPECT_TRUE(estaNoTopo(d));  // back on top after the message
}

TEST_P(FrmAdicionar, ValorOuPagoQueNaoSaoNumerosSaoRecusados)
{
    frmadicionar *d = abrirAdicionar();
    preencher(d, QStringLiteral("dez reais"));  // pasted: the key filter never saw it
    achar<QLineEdit>(*d, "TXTPAGO")->setText(QStringLiteral("abc"));
    // Both bad amounts are named in a single message, and the row is not stored.
    salvar(d);
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_EQ(amb.interacao.vistas()[0].texto, QStringLiteral("Os seguintes dados são inválidos: \n\nValor\nPago"));
    EXPECT_EQ(amb.interacao.vistas()[0].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(contar(), 0);

    amb.interacao.limpar();
    achar<QLineEdit>(*d, "txtvalor")->setText(QStringLiteral("10"));
    salvar(d);
    EXPECT_EQ(amb.interacao.textos(), QStringList(QStringLiteral("Os seguintes dados são inválidos: \n\nPago")));

    amb.interacao.limpar();
    achar<QLineEdit>(*d, "TXTPAGO")->setText(QStringLiteral("   "));  // empty stays allowed
    salvar(d);
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    ASSERT_EQ(contar(), 1);
    // Blanks in the paid box count as empty and are stored as empty text, not as 0,00.
    EXPECT_EQ(ler(ultimo())->pago, QString());
    EXPECT_EQ(ler(ultimo())->valor, QStringLiteral("10,00"));
}

TEST_P(FrmAdicionar, ModoContinuarGravaVariasEAtualizaUmaVezAoFechar)
{
    opcoes::ExibirPrincipal.gravar(amb.config, QStringLiteral("0"));  // the close step refreshes anyway
    frmadicionar *d = abrirAdicionar();
    // Keeps the dialog open after each save, with a message confirming the row.
    achar<QCheckBox>(*d, "chkcontinuar")->setChecked(true);
    preencher(d);
    achar<QLineEdit>(*d, "TXTPAGO")->setText(QStringLiteral("5,00"));
    achar<QLineEdit>(*d, "txtdocumento")->setText(QStringLiteral("NF"));
    salvar(d);
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_EQ(amb.interacao.vistas()[0].texto,
              lado() == Lado::Pagar ? QStringLiteral("Despesa cadastrada com sucesso!") : QStringLiteral("Receita cadastrada com sucesso!"));
    EXPECT_EQ(amb.interacao.vistas()[0].titulo, QStringLiteral("Cadastrada"));
    // The due date, amount, document and party are emptied for the next entry. The description,
    // paid amount and entry date stay, so a run of similar entries needs less typing.
    EXPECT_EQ(achar<CampoData>(*d, "txtvencimento")->texto(), QString());
    EXPECT_EQ(achar<QLineEdit>(*d, "txtvalor")->text(), QString());
    EXPECT_EQ(achar<QLineEdit>(*d, "txtdocumento")->text(), QString());
    EXPECT_EQ(achar<QComboBox>(*d, "cbotipo")->currentText(), QString());
    EXPECT_EQ(achar<QComboBox>(*d, "txtdescricao")->currentText(), QStringLiteral("Aluguel"));
    EXPECT_EQ(achar<QLineEdit>(*d, "TXTPAGO")->text(), QStringLiteral("5,00"));
    EXPECT_EQ(achar<CampoData>(*d, "txtdata")->texto(), QStringLiteral("17/12/2026"));

    amb.interacao.limpar();
    // Only three fields are reported because the description and the date were kept. The emptied
    // fields also stop a second click from storing the same row again.
    salvar(d);  // nothing refilled
    EXPECT_EQ(amb.interacao.textos(),
              QStringList(QStringLiteral("Os seguintes dados estão em branco: \n\nForcenedor/cliente\nValor\nVencimento")));
    amb.interacao.limpar();
    preencher(d, QStringLiteral("7"));
    salvar(d);
    EXPECT_EQ(contar(), 2);
    // Two rows are stored by now, but the main window has not been asked to reload; that waits
    // until the dialog closes.
    EXPECT_TRUE(principal.chamadas.isEmpty());

    achar<QPushButton>(*d, "cmdcancelar")->click();
    processar();
    EXPECT_EQ(amb.ctx.achar<frmadicionar>(), nullptr);
    // Closing by the cancel button still refreshes, because rows were stored, and does so once for
    // both of them.
    EXPECT_EQ(principal.chamadas, (QStringList{QStringLiteral("CarregarContas") + sufixo(), filtros()}));
}

TEST_P(FrmAdicionar, GravarSemContinuarFechaEAtualiza)
{
    // With "1" the main window is first switched to the tab of this side and its list loaded; the
    // closing step then loads the list again and applies the filters. With "0" only the closing
    // step remains.
    struct
    {
        const char *exibir;
        bool comAba;
    } casos[] = {{"1", true}, {"0", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.exibir);
        // The recorded calls pile up across rounds, so they are dropped before each one.
        principal.chamadas.clear();
        opcoes::ExibirPrincipal.gravar(amb.config, QString::fromLatin1(c.exibir));
        QPointer<frmadicionar> d = abrirAdicionar();
        preencher(d);
        salvar(d);
        processar();
        EXPECT_TRUE(d.isNull());
        EXPECT_EQ(amb.ctx.achar<frmadicionar>(), nullptr);
        QStringList esperado;
        if (c.comAba)
            esperado << QStringLiteral("selecionarAba %1").arg(aba()) << QStringLiteral("CarregarContas") + sufixo();
        esperado << QStringLiteral("CarregarContas") + sufixo() << filtros();
        EXPECT_EQ(principal.chamadas, esperado);
    }
    EXPECT_EQ(contar(), 2);
}

TEST_P(FrmAdicionar, CancelarSemGravarNaoAtualizaNadaEReabreLimpo)
{
    frmadicionar *d = abrirAdicionar();
    achar<QLineEdit>(*d, "txtdocumento")->setText(QStringLiteral("rascunho"));
    QTest::keyClick(achar<QLineEdit>(*d, "txtdocumento"), Qt::Key_C, Qt::AltModifier);
    processar();
    EXPECT_EQ(amb.ctx.achar<frmadicionar>(), nullptr);
    // Nothing was stored, so cancelling asks the main window for nothing.
    EXPECT_TRUE(principal.chamadas.isEmpty());
    // The first dialog is gone by now, so d must be set again. The draft text must not carry over,
    // and the currency and status are back at their defaults.
    d = abrirAdicionar();
    EXPECT_EQ(achar<QLineEdit>(*d, "txtdocumento")->text(), QString());
    EXPECT_EQ(achar<QComboBox>(*d, "cbomoeda")->currentText(), QStringLiteral("R$"));
    EXPECT_EQ(achar<QComboBox>(*d, "cboestatus")->currentText(), QStringLiteral("Pendente"));
    EXPECT_FALSE(achar<QCheckBox>(*d, "chkcontinuar")->isChecked());
}

TEST_P(FrmAdicionar, FalhaAoAtualizarDepoisDeGravarNaoApareceComoFalhaDaGravacao)
{
    PrincipalQueFalha falha;
    // Replaces the recorded main window with one whose reloads throw. The row is already stored at
    // that point, so the dialog has to close quietly instead of reporting a failed save that the
    // user might repeat.
    amb.ctx.servicos.principal = &falha;
    QPointer<frmadicionar> d = abrirAdicionar();
    preencher(d);
    salvar(d);
    processar();
    // Put back before the checks, as falha ends with this function while amb lives on in the
    // fixture.
    amb.ctx.servicos.principal = &principal;
    EXPECT_TRUE(amb.interacao.vistas().isEmpty()) << amb.interacao.textos().join(u'|').toStdString();
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(contar(), 1);
}

TEST_P(FrmAdicionar, FalhaAoGravarAvisaEMantemOsCampos)
{
    frmadicionar *d = abrirAdicionar();
    preencher(d);
    // An empty account turns into "-" in the box itself, and the check below finds it there even
    // though the save failed.
    achar<QComboBox>(*d, "cboorigem")->setEditText(QString());
    // Without its table the insert must fail. The row count cannot be read afterwards either, so
    // gravou() is checked instead.
    conexao->Execute(QStringLiteral("DROP TABLE ") + tabela());
    salvar(d);
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    // Only the start is compared; what follows the colon depends on the database error.
    EXPECT_TRUE(amb.interacao.vistas()[0].texto.startsWith(QStringLiteral("Ocorreu o seguinte erro ao tentar cadastrar os dados: ")));
    EXPECT_EQ(amb.interacao.vistas()[0].icone, Icone::Exclamacao);
    EXPECT_EQ(amb.ctx.achar<frmadicionar>(), d);
    EXPECT_EQ(achar<QComboBox>(*d, "cboorigem")->currentText(), QStringLiteral("-"));
    EXPECT_EQ(achar<QLineEdit>(*d, "txtvalor")->text(), QStringLiteral("100"));
    EXPECT_FALSE(d->gravou());
}

TEST_P(FrmAdicionar, OutroLadoComODialogoAbertoRedirecionaOMesmoDialogo)
{
    // The other side needs a seeded list, as its first party is what replaces the typed "Fulano".
    semearListas();
    frmadicionar *d = abrirAdicionar();
    preencher(d, QStringLiteral("42"));
    adicionarLancamento(amb.ctx, oposto(lado()));
    EXPECT_EQ(amb.ctx.achar<frmadicionar>(), d);
    const bool pagar = oposto(lado()) == Lado::Pagar;
    EXPECT_EQ(d->windowTitle(), pagar ? QStringLiteral("Adicionar Contas a pagar - Despesa") : QStringLiteral("Adicionar Contas a receber - Receita"));
    EXPECT_EQ(achar<QLabel>(*d, "lblcliforn")->text(), pagar ? QStringLiteral("Fornecedor:") : QStringLiteral("Cliente:"));
    EXPECT_EQ(achar<QPushButton>(*d, "cmdinserir")->text(), pagar ? QStringLiteral("&Inserir despesa") : QStringLiteral("&Inserir receita"));
    EXPECT_EQ(achar<QComboBox>(*d, "cbotipo")->currentText(), QStringLiteral("José Conceição"));  // refilled
    EXPECT_EQ(achar<QLineEdit>(*d, "txtvalor")->text(), QStringLiteral("42"));  // typed values stay
    salvar(d);
    processar();
    // contar() looks at the side the test began with. The row must be in the opposite table, where
    // key 1 is the first row of a fresh file.
    EXPECT_EQ(contar(), 0);
    const auto l = TabelaLancamento::ler(conexao, oposto(lado()), 1);
    ASSERT_TRUE(l.has_value());
    EXPECT_EQ(l->parte, QStringLiteral("José Conceição"));
    EXPECT_EQ(l->valor, QStringLiteral("42,00"));
}

TEST_P(FrmAdicionar, DigitaTextoAcentuado)
{
    semearListas();
    frmadicionar *d = abrirAdicionar();
    auto *descricao = achar<QComboBox>(*d, "txtdescricao");
    auto *parte = achar<QComboBox>(*d, "cbotipo");
    // Emptied first, since the seeded lists may have put a text there that the typed keys would
    // join.
    descricao->setEditText(QString());
    descricao->setFocus();
    digitar(descricao->lineEdit(), QStringLiteral("Conta de água ção"));
    parte->setEditText(QString());
    parte->setFocus();
    digitar(parte->lineEdit(), QStringLiteral("Zé"));  // completes to the first item starting so
    EXPECT_EQ(parte->currentText(), QStringLiteral("Zélia Lima"));
    auto *info = achar<QPlainTextEdit>(*d, "txtinfo");
    info->setFocus();
    digitar(info, QStringLiteral("Observação: pagar até sexta"));
    auto *valor = achar<QLineEdit>(*d, "txtvalor");
    valor->setFocus();
    // The amount is saved without the test moving focus out of the box, so the stored "1.234,00"
    // does not depend on the box having been reformatted first.
    digitar(valor, QStringLiteral("1234"));
    achar<CampoData>(*d, "txtvencimento")->setData(QDate(2027, 1, 5));
    salvar(d);
    processar();
    EXPECT_TRUE(amb.interacao.vistas().isEmpty()) << amb.interacao.textos().join(u'|').toStdString();
    const auto l = ler(ultimo());
    ASSERT_TRUE(l.has_value());
    EXPECT_EQ(l->descricao, QStringLiteral("Conta de água ção"));
    EXPECT_EQ(l->parte, QStringLiteral("Zélia Lima"));
    EXPECT_EQ(l->informacoes, QStringLiteral("Observação: pagar até sexta "));
    EXPECT_EQ(l->valor, QStringLiteral("1.234,00"));
    EXPECT_EQ(l->vencimento, QStringLiteral("2027/01/05"));
}

TEST_P(FrmAdicionar, CaixasDeDinheiroEORestante)
{
    frmadicionar *d = abrirAdicionar();
    auto *valor = achar<QLineEdit>(*d, "txtvalor");
    auto *pago = achar<QLineEdit>(*d, "TXTPAGO");
    auto *documento = achar<QLineEdit>(*d, "txtdocumento");
    auto *restante = achar<QLineEdit>(*d, "txtrestante");
    // Money boxes reformat when focus leaves them, so focus goes to another field and the pending
    // events are run before the text is read.
    auto sair = [&] {
        documento->setFocus();
        processar();
    };
    // From "12a-,3,45" the letter, the minus and the second comma vanish and two decimals remain:
    // 12,34. Dots only group, so "1.2.3" becomes 123,00, and an empty box turns into 0,00 on
    // leaving.
    struct
    {
        const char *teclas;
        const char16_t *mostrado;
    } casos[] = {{"12a-,3,45", u"12,34"}, {"", u"0,00"}, {",5", u"0,50"}, {"1234", u"1.234,00"}, {"1.2.3", u"123,00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.teclas);
        valor->setFocus();
        valor->clear();
        QTest::keyClicks(valor, QString::fromLatin1(c.teclas));
        sair();
        EXPECT_EQ(valor->text(), QString::fromUtf16(c.mostrado));
    }
    EXPECT_EQ(restante->text(), QString());  // the paid box holds no amount yet
    pago->setFocus();
    QTest::keyClicks(pago, QStringLiteral("234"));
    sair();
    EXPECT_EQ(pago->text(), QStringLiteral("234,00"));
    EXPECT_EQ(restante->text(), QStringLiteral("-111,00"));  // 123,00 - 234,00
    valor->setFocus();
    valor->clear();
    // The remaining amount follows a change in either box: 1.000,00 - 234,00 = 766,00.
    QTest::keyClicks(valor, QStringLiteral("1000"));
    sair();
    EXPECT_EQ(restante->text(), QStringLiteral("766,00"));
    pago->setText(QStringLiteral("x"));  // pasted: the remaining amount keeps its text
    pago->setFocus();
    sair();
    EXPECT_EQ(restante->text(), QStringLiteral("766,00"));
}

TEST_P(FrmAdicionar, BotoesMaisAbremAsJanelasDosVizinhos)
{
    QStringList abertas;
    for (const auto &[sub, nome] : {std::pair{Subsistema::Bancos, "adicionarbanco"}, std::pair{Subsistema::Centros, "frmcentrocusto"},
                                    std::pair{Subsistema::Centros, "frmcentrolucro"}, std::pair{Subsistema::Partes, "frmcadforn/adicionar"},
                                    std::pair{Subsistema::Partes, "frmcadcli/adicionar"}}) {
        const QString n = QString::fromLatin1(nome);
        // Recorders take the place of the neighbouring windows under their service names. The name
        // is captured by value because n ends with each round, while the list is shared by
        // reference.
        ASSERT_TRUE(amb.ctx.servicos.registrar(sub, n, [&abertas, n] { abertas << n; })) << nome;
    }
    frmadicionar *d = abrirAdicionar();
    for (const char *b : {"cmdbancoinc", "cmddescinc", "cmdforncliinc"}) {
        // Put on top again before each click, so that finding it released can only be the work of
        // that click.
        SempreNoTopo(amb.ctx, QStringLiteral("ativo"), d);
        achar<QPushButton>(*d, b)->click();
        EXPECT_FALSE(estaNoTopo(d)) << b;  // released so the other window comes to the front
    }
    const bool pagar = lado() == Lado::Pagar;
    // One name per button, in click order. The bank window is common to both sides; the centre and
    // party windows depend on the side.
    EXPECT_EQ(abertas, (QStringList{QStringLiteral("adicionarbanco"),
                                    pagar ? QStringLiteral("frmcentrocusto") : QStringLiteral("frmcentrolucro"),
                                    pagar ? QStringLiteral("frmcadforn/adicionar") : QStringLiteral("frmcadcli/adicionar")}));
}

TEST_P(FrmAdicionar, MensagensDeErroSoltamODialogoDoTopoEnquantoAparecem)
{
    // A context whose dialogs note, as each message comes up, whether the dialog is on top.
    QList<bool> noTopo;
    InteracaoEspia espia(amb.interacao, [&] {
        // Looks the dialog up through amb.ctx although it is opened through ctx; both contexts use
        // the same amb.janelas. A dialog that is not found would also be noted as false, which is
        // why its presence is asserted before the messages begin.
        const QWidget *d = amb.ctx.achar<frmadicionar>();
        noTopo << (d && estaNoTopo(d));
    });
    Contexto ctx{amb.config, espia, amb.shell, amb.relogio, amb.janelas};
    // Carries over the state already set up in amb.ctx, as the new context is built without it.
    ctx.estado = amb.ctx.estado;
    PrincipalGravada outra(ctx);
    adicionarLancamento(ctx, lado());
    frmadicionar *d = ctx.achar<frmadicionar>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(estaNoTopo(d));

    salvar(d);  // blank fields
    preencher(d, QStringLiteral("dez reais"));
    salvar(d);  // not a number
    preencher(d);
    conexao->Execute(QStringLiteral("DROP TABLE ") + tabela());
    salvar(d);  // the row cannot be stored
    ASSERT_EQ(amb.interacao.vistas().size(), 3) << amb.interacao.textos().join(u'|').toStdString();
    EXPECT_EQ(noTopo, (QList<bool>{false, false, false}));
    EXPECT_TRUE(estaNoTopo(d));  // and on top again after each one
    // The dialog was opened with ctx, which ends with this function along with espia, so it is
    // unloaded while both still exist.
    amb.janelas.descarregarTodas();
    processar();
}

TEST_P(FrmAdicionar, DataDigitadaValeSemSairDoCampoEDataQueNaoExisteEhRecusada)
{
    frmadicionar *d = abrirAdicionar();
    ASSERT_NE(d, nullptr);
    // Keyboard focus needs an active window; the typing and the shortcut below depend on it.
    d->activateWindow();
    processar();
    preencher(d);
    auto *data = achar<CampoData>(*d, "txtdata");
    auto *vencimento = achar<CampoData>(*d, "txtvencimento");
    // Types into the inner editor with real key events, so the date is still raw text when it is
    // saved. Within this test it hides the support helper of the same name.
    auto digitar = [](CampoData *campo, const char *texto) {
        campo->editor()->setFocus();
        processar();
        campo->editor()->clear();
        QTest::keyClicks(campo->editor(), QString::fromLatin1(texto));
    };
    // Typed and saved with Alt+I from inside the due date: a date that does not exist is
    // refused by name, nothing is stored, and the texts stay as typed.
    const struct { const char *data, *vencimento, *invalidos; } casos[] = {
        {"31/02/2027", "10/01/2027", "Data"},
        {"17/12/2026", "30/02/2027", "Vencimento"},
        {"05/03/27", "05/03/27", "Data\nVencimento"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.data) + " " + c.vencimento);
        amb.interacao.limpar();
        digitar(data, c.data);
        // The due date is typed last, so the focus is still inside it when the shortcut is
        // pressed.
        digitar(vencimento, c.vencimento);
        QTest::keyClick(vencimento->editor(), Qt::Key_I, Qt::AltModifier);
        processar();
        EXPECT_EQ(amb.interacao.textos(),
                  QStringList(QStringLiteral("Os seguintes dados são inválidos: \n\n") + QString::fromLatin1(c.invalidos)));
        EXPECT_EQ(contar(), 0);
        EXPECT_EQ(data->editor()->text(), QString::fromLatin1(c.data));
        EXPECT_EQ(vencimento->editor()->text(), QString::fromLatin1(c.vencimento));
    }
    // A real date typed and saved the same way is stored as typed, with no letter in it.
    amb.interacao.limpar();
    // Day and month may be typed without leading zeros and are read day first: 1/2/2027 is stored
    // as 2027/02/01.
    digitar(data, "1/2/2027");
    digitar(vencimento, "28/02/2027");
    QTest::keyClick(vencimento->editor(), Qt::Key_I, Qt::AltModifier);
    processar();
    EXPECT_TRUE(amb.interacao.vistas().isEmpty()) << amb.interacao.textos().join(u'|').toStdString();
    // Fatal, because the row is dereferenced below without a check of its own.
    ASSERT_EQ(contar(), 1);
    const auto l = ler(ultimo());
    EXPECT_EQ(l->data, QStringLiteral("2027/02/01"));
    EXPECT_EQ(l->vencimento, QStringLiteral("2027/02/28"));
}

// Runs each TEST_P above once per side, with nomeLado ending the test names in Pagar or Receber.
INSTANTIATE_TEST_SUITE_P(Lados, FrmAdicionar, lados, nomeLado);

} // namespace
