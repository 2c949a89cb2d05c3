/*
 * Drives the account commands and their two dialogs through real widgets over a fresh database. A
 * test fills the recorded accounts list or opens a window, clicks or types, then compares the rows
 * stored, the messages recorded and the reload calls made on the recorded main window. Answers to
 * questions are queued before the command that asks them. Messages pile up until limpar, so the
 * indexes and counts a test checks depend on what ran before it.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "accounts/comandosbanco.h"
#include "accounts/frmbanco.h"
#include "accounts/frmeditarbanco.h"
#include "fixturecontas.h"
#include "foundation/opcoes.h"
#include "support/principalgravada.h"

using namespace finvora;

namespace {

const QString Erro = QStringLiteral("Erro");

// The references and the recorded main window all hang on m, so m has to stay the first member.
struct Cadastro : ::testing::Test
{
    teste::MundoContas m;
    Contexto &ctx = m.amb.ctx;
    teste::InteracaoRoteirizada &msg = m.amb.interacao;
    teste::PrincipalGravada principal{ctx};

    // Opens the dialog by its command and finds it among the open windows. A missing window fails
    // the test here and returns null, without stopping the caller.
    frmbanco *abrirAdicionar()
    {
        adicionarbanco(ctx);
        frmbanco *j = ctx.achar<frmbanco>();
        EXPECT_NE(j, nullptr);
        if (j) {
            j->activateWindow();  // focus moves only in the active window
            teste::processar();
        }
        return j;
    }
    // Uses setText, which sends no keys and moves no focus, so neither key filtering nor the
    // formatting done on leaving a field takes part.
    void preencher(frmbanco *j, const QString &nome, const QString &valor, const QString &info)
    {
        j->txtnome->setText(nome);
        j->txtvalor->setText(valor);
        j->txtinfo->setText(info);
    }
    // The accounts list of the main window as the loader would show it.
    void listar(const QList<QStringList> &linhas, int selecionada)
    {
        // Columns are name, balance shown, notes and initial balance, the amounts with their "R$ "
        // prefix. The old rows are dropped first, and a selected index of -1 means no selection.
        auto &l = principal.listas[ListaPrincipal::CaixaBanco];
        l.clear();
        for (const QStringList &r : linhas)
            l.push_back(r);
        principal.selecionada[ListaPrincipal::CaixaBanco] = selecionada;
    }
};

TEST_F(Cadastro, ConfereValorAntesDoNomeENaoGravaNada)
{
    // With both fields blank the amount is the one reported, which fixes the order of the checks.
    // Three blanks count as empty in either field.
    struct { const char16_t *nome, *valor, *mensagem; } casos[] = {
        {u"", u"", u"O campo valor deve ser preenchido!"},
        {u"Banco", u"   ", u"O campo valor deve ser preenchido!"},
        {u"   ", u"10,00", u"O campo nome deve ser preenchido!"},
    };
    frmbanco *j = abrirAdicionar();
    for (const auto &c : casos) {
        msg.limpar();
        preencher(j, QString::fromUtf16(c.nome), QString::fromUtf16(c.valor), {});
        j->cmdinserir->click();
        // Has to stop the test on a mismatch, because the next lines read the first message.
        ASSERT_EQ(msg.vistas().size(), 1);
        EXPECT_EQ(msg.vistas()[0].texto, QString::fromUtf16(c.mensagem));
        EXPECT_EQ(msg.vistas()[0].titulo, Erro);
        EXPECT_EQ(msg.vistas()[0].icone, Icone::Exclamacao);
    }
    EXPECT_EQ(m.contas(), 0);
    EXPECT_EQ(ctx.achar<frmbanco>(), j);  // still open with its contents
    EXPECT_TRUE(j->isVisible());
}

TEST_F(Cadastro, GravaNasFormasGuardadasERecarregaALista)
{
    frmbanco *j = abrirAdicionar();
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Cadastrar Banco/Caixa"));
    j->txtnome->setFocus();
    // Typed key by key, with the focus set first, so the money box goes through its real editing
    // path.
    teste::digitar(j->txtnome, QStringLiteral(" Caixa Pequeno "));
    j->txtvalor->setFocus();
    teste::digitar(j->txtvalor, QStringLiteral("250,5"));
    j->txtinfo->setFocus();  // leaving the money box formats it
    teste::processar();
    EXPECT_EQ(j->txtvalor->text(), QStringLiteral("250,50"));
    teste::digitar(j->txtinfo, QStringLiteral("  Agência 12  "));
    j->cmdinserir->click();
    teste::processar();

    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    EXPECT_EQ(m.contas(), 1);
    const QString nome = QStringLiteral(" Caixa Pequeno ");  // blanks around the name stay
    EXPECT_EQ(m.saldoGravado(nome), QStringLiteral("250,50"));
    // Two leading and two trailing blanks went in; the stored notes have none in front and exactly
    // one behind. Compare the name above, which keeps its blanks.
    EXPECT_EQ(m.infoGravada(nome), QStringLiteral("Agência 12 "));
    EXPECT_TRUE(principal.chamadas.contains(QStringLiteral("CarregarCaixasBancos")));
    EXPECT_EQ(ctx.achar<frmbanco>(), nullptr);
}

TEST_F(Cadastro, CaixaDeValorLimpaGravaZeroENotasVaziasUmEspaco)
{
    // Set before saving: with this option at "0" a new account is stored but the main window's
    // list is not reloaded.
    opcoes::ExibirPrincipal.gravar(ctx.config, QStringLiteral("0"));
    frmbanco *j = abrirAdicionar();
    j->txtnome->setText(QStringLiteral("Banco"));
    j->txtvalor->setFocus();
    j->txtvalor->clear();
    // Leaving the cleared box is what turns it into zero. A box blank from the start, which never
    // had the focus, is refused as empty in the first test.
    j->txtinfo->setFocus();
    teste::processar();
    j->cmdinserir->click();
    EXPECT_TRUE(msg.vistas().isEmpty());
    EXPECT_EQ(m.saldoGravado(QStringLiteral("Banco")), QStringLiteral("0,00"));
    // Empty notes are stored as one blank rather than an empty string, in line with the single
    // trailing blank other notes get.
    EXPECT_EQ(m.infoGravada(QStringLiteral("Banco")), QStringLiteral(" "));
    EXPECT_FALSE(principal.chamadas.contains(QStringLiteral("CarregarCaixasBancos")));  // ExibirPrincipal "0"
}

TEST_F(Cadastro, RecusaNomeRepetidoEmOutraCaixaEValorQueNaoEhNumero)
{
    m.conta(QStringLiteral("Banco do Povo"), QStringLiteral("10,00"));
    // The first case differs from the stored name only in letter case, so names are compared
    // without regard to case, and the message quotes the name as typed. The second gets past the
    // empty check and fails on conversion.
    struct { const char16_t *nome, *valor, *parte; } casos[] = {
        {u"BANCO DO POVO", u"5,00", u"Já existe um banco/caixa cadastrado com o nome \"BANCO DO POVO\""},
        {u"Outro", u"dez reais", u"O valor informado não é um número válido."},
    };
    frmbanco *j = abrirAdicionar();
    for (const auto &c : casos) {
        msg.limpar();
        preencher(j, QString::fromUtf16(c.nome), QString::fromUtf16(c.valor), {});  // as a paste: no key filter
        j->cmdinserir->click();
        ASSERT_EQ(msg.vistas().size(), 1);
        EXPECT_TRUE(msg.vistas()[0].texto.startsWith(QStringLiteral("Ocorreu o seguinte erro ao tentar cadastrar os dados: ")));
        EXPECT_TRUE(msg.vistas()[0].texto.contains(QString::fromUtf16(c.parte))) << msg.vistas()[0].texto.toStdString();
        EXPECT_EQ(msg.vistas()[0].titulo, Erro);
    }
    // Neither attempt may add a row or touch the account already there.
    EXPECT_EQ(m.contas(), 1);
    EXPECT_EQ(m.saldoGravado(QStringLiteral("Banco do Povo")), QStringLiteral("10,00"));
    EXPECT_TRUE(j->isVisible());
}

TEST_F(Cadastro, AtalhosDosDialogos)
{
    frmbanco *j = abrirAdicionar();
    // The arguments are key codes equal to the capital letters: 73 is I, 65 is A and 67 is C. The
    // save reaches the blank check, so one message shows that it ran.
    j->atalhos(73);  // Alt+I saves: blank fields
    ASSERT_EQ(msg.vistas().size(), 1);
    j->atalhos(65);  // nothing
    EXPECT_EQ(msg.vistas().size(), 1);
    j->atalhos(67);  // Alt+C cancels
    teste::processar();
    EXPECT_EQ(ctx.achar<frmbanco>(), nullptr);
    EXPECT_EQ(m.contas(), 0);
}

// The edit table: the balance left as shown, the same amount in another form, another amount.
TEST_F(Cadastro, EdicaoTrocaOSaldoInicialSoQuandoOValorMuda)
{
    // The list shows a current balance of 70,00 for an account stored with an initial 100,00.
    // Typing 70 or 70,00 equals the balance shown, so 100,00 stays. Typing 50,00 differs and is
    // stored as it is, not as a 20,00 shift that would give 80,00. A null entry leaves the box
    // alone.
    struct { const char16_t *digitado, *gravado; } casos[] = {
        {nullptr, u"100,00"},  // untouched: "R$ 70,00" as the list showed it
        {u"70", u"100,00"},
        {u"70,00", u"100,00"},
        {u"50,00", u"50,00"},
        {u"0", u"0,00"},
    };
    for (const auto &c : casos) {
        // Each round starts again from one account at 100,00, since the last two cases change the
        // stored balance.
        m.conexao->Execute(QStringLiteral("DELETE FROM banco"));
        m.conta(QStringLiteral("Itaú"), QStringLiteral("100,00"), QStringLiteral("ag 1 "));
        listar({{QStringLiteral("Itaú"), QStringLiteral("R$ 70,00"), QStringLiteral("ag 1 "), QStringLiteral("R$ 100,00")}}, 0);
        alterarbanco(ctx);
        frmeditarbanco *j = ctx.achar<frmeditarbanco>();
        ASSERT_NE(j, nullptr);
        EXPECT_EQ(j->txtnome->text(), QStringLiteral("Itaú"));
        // The name and the initial balance are shown for reference only; the current balance and
        // the notes are what can be edited.
        EXPECT_FALSE(j->txtnome->isEnabled());
        EXPECT_FALSE(j->txtvalorini->isEnabled());
        EXPECT_EQ(j->txtvalorini->text(), QStringLiteral("R$ 100,00"));
        EXPECT_EQ(j->txtinfo->text(), QStringLiteral("ag 1 "));
        // The command leaves the selected name and the balance as shown in the shared state,
        // prefix included, while the dialog is open.
        EXPECT_EQ(ctx.estado->bancoselecionado, QStringLiteral("Itaú"));
        EXPECT_EQ(ctx.estado->saldoselecionado, QStringLiteral("R$ 70,00"));
        if (c.digitado)
            j->txtvalor->setText(QString::fromUtf16(c.digitado));
        else
            EXPECT_EQ(j->txtvalor->text(), QStringLiteral("R$ 70,00"));
        j->txtinfo->setText(QStringLiteral("  ag 2 "));
        j->cmdinserir->click();
        teste::processar();
        EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
        EXPECT_EQ(m.saldoGravado(QStringLiteral("Itaú")), QString::fromUtf16(c.gravado))
            << (c.digitado ? QString::fromUtf16(c.digitado).toStdString() : "intocado");
        // Notes are rewritten even in the rounds where the balance is left alone.
        EXPECT_EQ(m.infoGravada(QStringLiteral("Itaú")), QStringLiteral("ag 2 "));
        EXPECT_EQ(ctx.achar<frmeditarbanco>(), nullptr);
    }
}

TEST_F(Cadastro, EdicaoRecusaValorQueNaoEhNumeroEContaQueSumiu)
{
    m.conta(QStringLiteral("Caixa"), QStringLiteral("100,00"));
    listar({{QStringLiteral("Caixa"), QStringLiteral("R$ 100,00"), QStringLiteral(" "), QStringLiteral("R$ 100,00")}}, 0);
    alterarbanco(ctx);
    frmeditarbanco *j = ctx.achar<frmeditarbanco>();
    ASSERT_NE(j, nullptr);
    // The failed save leaves the dialog open, and the second half of the test goes on with the
    // same window.
    j->txtvalor->setText(QStringLiteral("abc"));
    j->cmdinserir->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, QStringLiteral("Ocorreu o seguinte erro ao tentar cadastrar os dados: O valor informado não é um número válido."));

    msg.limpar();
    // The account vanishes under the open dialog. A save that updates no row must be reported, and
    // must not create the account again.
    m.conexao->Execute(QStringLiteral("DELETE FROM banco"));
    j->txtvalor->setText(QStringLiteral("5,00"));
    j->cmdinserir->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.contains(QStringLiteral("não foi encontrado"))) << msg.vistas()[0].texto.toStdString();
    EXPECT_EQ(m.contas(), 0);
    EXPECT_TRUE(j->isVisible());
}

TEST_F(Cadastro, NomesComCaracteresDePadraoSaoEditadosERemovidosSozinhos)
{
    // The names come in pairs that a pattern match would confuse: "Caixa 10%" would also match
    // "Caixa 100", and "Caixa_1" would match "CaixaX1". The last pair brings in an apostrophe and
    // an accented letter.
    const QString nomes[] = {QStringLiteral("Caixa 10%"), QStringLiteral("Caixa 100"), QStringLiteral("Caixa_1"),
                             QStringLiteral("CaixaX1"), QStringLiteral("D'Ávila"), QStringLiteral("Dx'Ávila")};
    for (const QString &n : nomes)
        m.conta(n, QStringLiteral("1,00"), QStringLiteral("x "));
    // Edited through a list that shows the name in another letter case.
    for (const QString &alvo : {QStringLiteral("caixa 10%"), QStringLiteral("CAIXA_1"), QStringLiteral("d'ávila")}) {
        // The listed name differs in case from the stored one, including á against Á, which
        // SQLite's built-in case folding does not treat as equal. The lookup has to ignore case
        // and still take % and _ literally.
        listar({{alvo, QStringLiteral("R$ 1,00"), QStringLiteral("x "), QStringLiteral("R$ 1,00")}}, 0);
        alterarbanco(ctx);
        frmeditarbanco *j = ctx.achar<frmeditarbanco>();
        ASSERT_NE(j, nullptr);
        j->txtvalor->setText(QStringLiteral("9,00"));
        j->cmdinserir->click();
        teste::processar();
    }
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    EXPECT_EQ(m.saldoGravado(QStringLiteral("Caixa 10%")), QStringLiteral("9,00"));
    // The neighbours at 1,00 show that each edit reached a single row.
    EXPECT_EQ(m.saldoGravado(QStringLiteral("Caixa 100")), QStringLiteral("1,00"));
    EXPECT_EQ(m.saldoGravado(QStringLiteral("Caixa_1")), QStringLiteral("9,00"));
    EXPECT_EQ(m.saldoGravado(QStringLiteral("CaixaX1")), QStringLiteral("1,00"));
    EXPECT_EQ(m.saldoGravado(QStringLiteral("D'Ávila")), QStringLiteral("9,00"));
    EXPECT_EQ(m.saldoGravado(QStringLiteral("Dx'Ávila")), QStringLiteral("1,00"));

    for (const QString &alvo : {QStringLiteral("CAIXA 10%"), QStringLiteral("caixa_1"), QStringLiteral("D'ÁVILA")}) {
        listar({{alvo, QStringLiteral("R$ 9,00"), QStringLiteral("x "), QStringLiteral("R$ 9,00")}}, 0);
        // One answer is queued for each removal, before the command asks.
        msg.responder(Resposta::Sim);
        removerbanco(ctx);
    }
    // Six accounts less three removed; the ones left must be the neighbours, with their balances
    // unchanged.
    EXPECT_EQ(m.contas(), 3);
    for (const QString &fica : {QStringLiteral("Caixa 100"), QStringLiteral("CaixaX1"), QStringLiteral("Dx'Ávila")})
        EXPECT_EQ(m.saldoGravado(fica), QStringLiteral("1,00")) << fica.toStdString();
}

TEST_F(Cadastro, RemocaoPerguntaComONomeEAsInformacoes)
{
    m.conta(QStringLiteral("Caixa"), QStringLiteral("1,00"), QStringLiteral(" "));
    // An entry that names the account, to see at the end what the removal does to it.
    m.lancamento(QStringLiteral("pagar"), QStringLiteral("2026/12/01"), QStringLiteral("Concluído"), QStringLiteral("Caixa"),
                 QStringLiteral("1,00"));
    listar({{QStringLiteral("Caixa"), QStringLiteral("R$ 0,00"), QStringLiteral(" "), QStringLiteral("R$ 1,00")}}, 0);

    msg.responder(Resposta::Nao);
    removerbanco(ctx);
    ASSERT_EQ(msg.vistas().size(), 1);
    // The notes are a single blank, which is why the parentheses hold just a space.
    EXPECT_EQ(msg.vistas()[0].texto, QStringLiteral("Tem certeza que deseja remover Caixa ( ) do banco de dados?"));
    EXPECT_EQ(msg.vistas()[0].titulo, QStringLiteral("Remover"));
    EXPECT_EQ(msg.vistas()[0].botoes, Botoes::SimNao);
    EXPECT_EQ(msg.vistas()[0].icone, Icone::Pergunta);
    EXPECT_EQ(m.contas(), 1);
    // Answering No must not even reload the list.
    EXPECT_TRUE(principal.chamadas.isEmpty());

    // Yes, on a connection the last task closed, with ExibirPrincipal "0".
    opcoes::ExibirPrincipal.gravar(ctx.config, QStringLiteral("0"));
    // The removal has to open the connection again by itself, as it cannot count on finding it
    // open.
    ctx.estado->conexao->Close();
    msg.responder(Resposta::Sim);
    removerbanco(ctx);
    // Only the second question was added: a removal that works shows no message of its own.
    EXPECT_EQ(msg.vistas().size(), 2);
    // Read through a connection of the test's own, so the check does not depend on whether the
    // removal left the shared one open.
    EXPECT_EQ(teste::conexaoPropria(m.amb)->escalar(QStringLiteral("SELECT COUNT(*) FROM banco")).toInt(), 0);
    // The whole list of calls is compared. Removing reloads the accounts even with ExibirPrincipal
    // at "0", unlike adding, which skips the reload.
    EXPECT_EQ(principal.chamadas, QStringList{QStringLiteral("CarregarCaixasBancos")});
    // The entries keep the name of the account.
    EXPECT_EQ(teste::conexaoPropria(m.amb)->escalar(QStringLiteral("SELECT origem FROM pagar")).toString(),
              QStringLiteral("Caixa"));
}

TEST_F(Cadastro, RemocaoQueFalhaEhAvisada)
{
    m.conta(QStringLiteral("Caixa"), QStringLiteral("1,00"));
    listar({{QStringLiteral("Caixa"), QStringLiteral("R$ 1,00"), QStringLiteral(" "), QStringLiteral("R$ 1,00")}}, 0);
    // Makes the database itself refuse the delete, so the failure comes after the user has already
    // said Yes.
    m.conexao->Execute(QStringLiteral("CREATE TRIGGER recusa BEFORE DELETE ON banco BEGIN SELECT RAISE(ABORT, 'bloqueado'); END"));
    msg.responder(Resposta::Sim);
    removerbanco(ctx);
    // The question is message 0 and the error message 1.
    ASSERT_EQ(msg.vistas().size(), 2);
    EXPECT_TRUE(msg.vistas()[1].texto.startsWith(QStringLiteral("Ocorreu o seguinte erro ao tentar remover os dados: ")))
        << msg.vistas()[1].texto.toStdString();
    EXPECT_EQ(m.contas(), 1);
    // The list is reloaded after a failure too, so it shows what is really stored.
    EXPECT_TRUE(principal.chamadas.contains(QStringLiteral("CarregarCaixasBancos")));
}

TEST_F(Cadastro, ListaVaziaOuSemSelecaoNaoFazNada)
{
    // First with a list never filled, then with one row and no selection. No question or message
    // may appear in either case.
    alterarbanco(ctx);
    removerbanco(ctx);
    listar({{QStringLiteral("Caixa"), QStringLiteral("R$ 1,00"), QStringLiteral(" "), QStringLiteral("R$ 1,00")}}, -1);
    alterarbanco(ctx);
    removerbanco(ctx);
    EXPECT_EQ(ctx.achar<frmeditarbanco>(), nullptr);
    EXPECT_TRUE(msg.vistas().isEmpty());
    EXPECT_TRUE(principal.chamadas.isEmpty());
}

TEST_F(Cadastro, ComandosRegistradosNosServicos)
{
    registrarBancos(ctx);
    // The loop names the command that fails; the execution below shows that a registered name
    // really leads to its dialog.
    for (const char *nome : {"adicionarbanco", "alterarbanco", "removerbanco", "frmdatabanco", "frmsaldodia"})
        EXPECT_TRUE(ctx.servicos.disponivel(QString::fromLatin1(nome))) << nome;
    ctx.servicos.executar(QStringLiteral("adicionarbanco"));
    EXPECT_NE(ctx.achar<frmbanco>(), nullptr);
}

} // namespace
