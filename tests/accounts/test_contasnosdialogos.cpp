/*
 * Checks how accounts and the dialogs that use them stay in step, with real windows over a
 * temporary data set. One test adds an account from an open entry dialog and follows it into the
 * other dialogs and the saved entry. Another watches, through a spy on the messages, whether the
 * account dialog gives up its place on top while a message shows. The last compares two separate
 * calculations of the balances, row by row. Windows are found through the context, so a dialog has
 * to be opened there before it can be looked up.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "accounts/comandosbanco.h"
#include "accounts/frmbanco.h"
#include "accounts/frmestbanco.h"
#include "entries/comandoslancamento.h"
#include "entries/frmadicionar.h"
#include "entries/frmeditar.h"
#include "entries/frmmultiplos.h"
#include "entries/tabelalancamento.h"
#include "fixturecontas.h"
#include "foundation/modfuncbasicas.h"
#include "mainwindow/caixasbancos.h"
#include "platform/listaview.h"
#include "support/interacaoespia.h"
#include "support/principalgravada.h"

using namespace finvora;

namespace {

const QString Povo = QStringLiteral("Banco do Povo");
const QString Nova = QStringLiteral("Conta Nova");

// An account added from the "+" button of an entry dialog shows up in the open entry dialogs.
TEST(ContaNosDialogos, ContaNovaEntraNosDialogosDeLancamentoAbertos)
{
    teste::MundoContas m;
    Contexto &ctx = m.amb.ctx;
    teste::PrincipalGravada principal{ctx};
    // Commands run by name, such as multiplospagar below, have to be registered first.
    registrarBancos(ctx);
    registrarLancamentos(ctx);
    // Created before any dialog opens, so that each origin list starts with this one account.
    m.conta(Povo, QStringLiteral("0,00"));

    Lancamento l;
    l.data = l.vencimento = QStringLiteral("2026/12/01");
    l.descricao = QStringLiteral("Aluguel");
    l.parte = QStringLiteral("Fulano");
    l.valor = QStringLiteral("10,00");
    l.origem = Povo;
    // The returned code serves twice: it selects the entry to edit and, at the end, reads it back
    // from the table.
    const qint64 codigo = TabelaLancamento::inserir(*m.conexao, Lado::Pagar, l);
    principal.listas[ListaPrincipal::Pagar] = {{QString::number(codigo)}};
    principal.selecionada[ListaPrincipal::Pagar] = 0;
    alterarLancamento(ctx, Lado::Pagar);
    adicionarLancamento(ctx, Lado::Receber);
    ctx.servicos.executar(QStringLiteral("multiplospagar"));
    frmeditar *editar = ctx.achar<frmeditar>();
    frmadicionar *adicionar = ctx.achar<frmadicionar>();
    frmmultiplos *multiplos = ctx.achar<frmmultiplos>();
    ASSERT_TRUE(editar && adicionar && multiplos);

    teste::achar<QPushButton>(*editar, "cmdbancoinc")->click();
    EXPECT_FALSE(estaNoTopo(editar));  // released so that the account dialog comes to the front
    frmbanco *banco = ctx.achar<frmbanco>();
    ASSERT_NE(banco, nullptr);
    EXPECT_TRUE(banco->isVisible());
    banco->txtnome->setText(Nova);
    banco->txtvalor->setText(QStringLiteral("5,00"));
    banco->cmdinserir->click();
    teste::processar();

    EXPECT_TRUE(m.amb.interacao.vistas().isEmpty()) << m.amb.interacao.textos().join(u'|').toStdString();
    // A successful insertion unloads the account dialog; a refused one would leave it open.
    EXPECT_EQ(ctx.achar<frmbanco>(), nullptr);
    // The casts give the list a single element type, the base shared by the two dialogs that are
    // expected to reload.
    for (DialogoLancamento *d : {static_cast<DialogoLancamento *>(adicionar), static_cast<DialogoLancamento *>(editar)}) {
        SCOPED_TRACE(d->metaObject()->className());
        // Two is the old account plus the new one, which also rules out a list appended to instead
        // of rebuilt.
        EXPECT_EQ(d->cboorigem->count(), 2);  // reloaded from the table
        EXPECT_GE(d->cboorigem->findText(Nova), 0);
        EXPECT_EQ(d->cboorigem->currentText(), Nova);
    }
    EXPECT_TRUE(estaNoTopo(editar));  // back on top
    // The instalment dialog keeps the list it had.
    EXPECT_EQ(multiplos->cboorigem->findText(Nova), -1);
    EXPECT_EQ(multiplos->cboorigem->currentText(), Povo);

    // Saving the edit now stores the new account.
    editar->cmdinserir->click();
    teste::processar();
    EXPECT_EQ(TabelaLancamento::ler(m.conexao, Lado::Pagar, codigo)->origem, Nova);
}

// Provokes three refusals in a row and notes, at the moment of each message, whether the dialog is
// still on top. It has to be off each time and on again at the end, or the message could open
// behind it.
TEST(ContaNosDialogos, MensagensDoCadastroSoltamODialogoDoTopoEnquantoAparecem)
{
    teste::MundoContas m;
    QList<bool> noTopo;
    // The callback looks the dialog up through the fixture's context although another context
    // opens it; this works because both share the same window registry.
    teste::InteracaoEspia espia(m.amb.interacao, [&] {
        const QWidget *d = m.amb.ctx.achar<frmbanco>();
        noTopo << (d && estaNoTopo(d));
    });
    // A second context, equal but for the interaction, which is the spy. It takes over the shared
    // state on the next line and with it the connection.
    Contexto ctx{m.amb.config, espia, m.amb.shell, m.amb.relogio, m.amb.janelas};
    ctx.estado = m.amb.ctx.estado;
    m.conta(Povo, QStringLiteral("0,00"));
    adicionarbanco(ctx);
    frmbanco *j = ctx.achar<frmbanco>();
    ASSERT_NE(j, nullptr);
    ASSERT_TRUE(estaNoTopo(j));
    j->cmdinserir->click();  // no value
    j->txtvalor->setText(QStringLiteral("1,00"));
    j->cmdinserir->click();  // no name
    // The same name in capitals, so the duplicate check must ignore case to refuse it.
    j->txtnome->setText(Povo.toUpper());
    j->cmdinserir->click();  // the name is taken
    ASSERT_EQ(m.amb.interacao.vistas().size(), 3) << m.amb.interacao.textos().join(u'|').toStdString();
    EXPECT_EQ(noTopo, (QList<bool>{false, false, false}));
    EXPECT_TRUE(estaNoTopo(j));
    // The windows must go before the function ends: ctx and espia, which they were opened with,
    // are destroyed ahead of the fixture.
    m.amb.janelas.descarregarTodas();
    teste::processar();
}

// Where both rules agree (exact-case kinds, amounts in cents, nothing concluded after today),
// the balance up to today is what the main window's accounts list shows.
TEST(ContaNosDialogos, SaldoAteHojeIgualAListaDeContasDaJanelaPrincipal)
{
    teste::MundoContas m;
    const QString a = QStringLiteral("Conta A"), b = QStringLiteral("Conta B"), caixa = QStringLiteral("Caixa");
    m.conta(a, QStringLiteral("1.000,00"), QStringLiteral("ag 1 "));
    m.conta(b, QStringLiteral("250,75"));
    m.conta(caixa, QStringLiteral("0,00"));
    m.lancamento(QStringLiteral("pagar"), QStringLiteral("1995/05/05"), QStringLiteral("Concluído"), a, QStringLiteral("12,34"));
    m.lancamento(QStringLiteral("pagar"), QStringLiteral("2026/12/17"), QStringLiteral("Concluído"), b, QStringLiteral("1.000,00"));
    // Later than the other entries and therefore kept pending; concluded, it would break the
    // agreement the comparison rests on.
    m.lancamento(QStringLiteral("pagar"), QStringLiteral("2026/12/30"), QStringLiteral("Pendente"), b, QStringLiteral("9,00"));
    m.lancamento(QStringLiteral("receber"), QStringLiteral("2026/01/17"), QStringLiteral("Concluído"), QStringLiteral("caixa"),
                 QStringLiteral("77,70"));
    m.movimento(QStringLiteral("2020/02/29"), QStringLiteral("Depósito"), QStringLiteral("Concluído"), a, {}, QStringLiteral("3,00"));
    m.movimento(QStringLiteral("2026/12/16"), QStringLiteral("Retirada"), QStringLiteral("Concluído"), caixa, {},
                QStringLiteral("7,00"));
    m.movimento(QStringLiteral("2026/06/01"), QStringLiteral("Transferência entre contas"), QStringLiteral("Concluído"), a, b,
                QStringLiteral("100,00"));

    ListaView lista;
    // Also protects the loop below, which reads rows 0 to 2 of both lists.
    ASSERT_EQ(CarregarCaixasBancos(m.amb.ctx, lista), 3);
    frmestbanco *j = m.amb.ctx.mostrar<frmestbanco>();
    j->nodia(m.amb.relogio.hoje().toString(QStringLiteral("yyyy/MM/dd")));
    EXPECT_TRUE(m.amb.interacao.vistas().isEmpty()) << m.amb.interacao.textos().join(u'|').toStdString();
    ASSERT_EQ(j->lstcaixabanco->numLinhas(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(j->lstcaixabanco->linha(i).textos, lista.linha(i).textos) << i;
    // Pins one absolute value, since two equal lists could be equally wrong. For Conta A: 1.000,00
    // - 12,34 + 3,00 - 100,00 transferred out = 890,66.
    EXPECT_EQ(j->lstcaixabanco->texto(0, 1), QStringLiteral("R$ 890,66"));
}

} // namespace
