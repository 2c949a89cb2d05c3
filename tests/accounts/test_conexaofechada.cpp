// Every window and command that reads or writes the data file, run right after a command that
// closes the shared connection (removing an entry does). Windows are opened before that command
// where a user would have them open meanwhile.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <ostream>
#include <string>

#include "accounts/comandosbanco.h"
#include "accounts/frmbanco.h"
#include "accounts/frmconfextrato.h"
#include "accounts/frmeditarbanco.h"
#include "accounts/frmestbanco.h"
#include "accounts/frmextrato.h"
#include "accounts/frmrelacaodesluc.h"
#include "entries/comandoslancamento.h"
#include "entries/comandosutilitarios.h"
#include "entries/frmadicionar.h"
#include "entries/frmeditar.h"
#include "entries/frmmultiplos.h"
#include "entries/frmvencimento.h"
#include "foundation/camposregistro.h"
#include "foundation/frmgerenciarlogin.h"
#include "foundation/frmlogin.h"
#include "foundation/frmloginsoft.h"
#include "foundation/modbackup.h"
#include "mainwindow/baixa.h"
#include "mundoextrato.h"
#include "platform/listaview.h"
#include "support/principalgravada.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

// One row of the table below. The elaborated struct Mundo in antes declares that type in the
// enclosing namespace, which lets agir and conferir name it before its definition. The steps share
// nothing but the Mundo passed to them, so a window opened in antes has to be looked up again in
// agir.
struct Caso
{
    // UTF-8 text with accents. PrintTo shows it as it stands, while nomeDoCaso reduces it to plain
    // letters and digits.
    const char *nome;
    /// What the user has open before the closing command (may be nothing).
    std::function<void(struct Mundo &)> antes;
    /// The action run after it.
    std::function<void(Mundo &)> agir;
    /// What the action must have done.
    std::function<void(Mundo &)> conferir;
};

// The state of one test case, built anew in the test body, so what a row writes to the data file
// does not reach the next row.
struct Mundo
{
    // Has to stay the first member: ctx and msg are references into it, and principal is
    // constructed from ctx. Members are initialised in the order they are declared.
    teste::MundoExtrato m;
    Contexto &ctx = m.amb.ctx;
    teste::InteracaoRoteirizada &msg = m.amb.interacao;
    teste::PrincipalGravada principal{ctx};

    // Seeds the numbers that the rows count on: one user, two accounts, one payable and one
    // receivable, both on Caixa in December 2026. Adding a second user must give 2, for example,
    // and the rows that select receivable "1" rely on this one being the first inserted.
    Mundo()
    {
        teste::adicionarUsuario(*m.conexao, u"ana"_s, u"segredo"_s);
        m.conta(u"Caixa"_s, u"100,00"_s);
        m.conta(u"Banco"_s, u"50,00"_s);
        m.lancamento({.data = u"2026/12/10"_s, .origem = u"Caixa"_s, .valor = u"10,00"_s});
        m.lancamento({.tabela = u"receber"_s, .data = u"2026/12/11"_s, .origem = u"Caixa"_s, .valor = u"30,00"_s});
        // Puts a recorder in place of the opening of the main window, so a successful login shows
        // up as "abrir" in principal.chamadas.
        ctx.estado->abrirPrincipal = [this](bool) { principal.chamadas << u"abrir"_s; };
    }

    /// The closing command: removing an entry of the payables list, answered Yes.
    void removerUmLancamento()
    {
        // A throwaway payable is inserted and removed, which leaves the seeded entries in place
        // for the checks that follow.
        m.lancamento({.data = u"2026/12/01"_s, .valor = u"1,00"_s, .descricao = u"descartável"_s});
        // The row id has to be read right after the insertion. It becomes the first column of the
        // simulated list, from which the command learns which entry is selected.
        principal.listas[ListaPrincipal::Pagar] = {{QString::number(m.conexao->ultimoRowid())}};
        principal.selecionada[ListaPrincipal::Pagar] = 0;
        msg.responder(Resposta::Sim);
        removerLancamento(ctx, Lado::Pagar);
        // Guards the premise of the suite: if the shared connection were still open here, the
        // action that follows would prove nothing.
        ASSERT_FALSE(ctx.estado->conexao && ctx.estado->conexao->aberta());
        // Drops the confirmation question and the calls the removal made on the main window. The
        // test fails on any message left over, and the login row expects exactly one recorded
        // call.
        msg.limpar();
        principal.chamadas.clear();
    }
    // Counts through the fixture's own connection, not the shared one in ctx.estado, so the check
    // does not depend on whether the action reopened the latter.
    qint64 contar(const QString &sql) { return m.conexao->escalar(sql).toLongLong(); }
    // Serves both the login and the unlock window through their common base. The name and password
    // must match the user created in the constructor.
    void entrar(JanelaLogin *j)
    {
        j->txtusuario->setText(u"ana"_s);
        j->txtsenha->setText(u"segredo"_s);
        j->cmdentrar->click();
    }
    // Simulates the selected row of the main window's accounts list, which is where the edit and
    // remove commands find their account.
    void contaSelecionada(const QString &nome, const QString &saldo)
    {
        principal.listas[ListaPrincipal::CaixaBanco] = {{nome, saldo, u" "_s, saldo}};
        principal.selecionada[ListaPrincipal::CaixaBanco] = 0;
    }
};

// Fills the fields by object name, so it needs nothing but a QWidget. The combo boxes get free
// text through setEditText, with no need for the text to be in their lists.
void preencherLancamento(QWidget *d)
{
    teste::achar<QComboBox>(*d, "txtdescricao")->setEditText(u"Aluguel"_s);
    teste::achar<QComboBox>(*d, "cbotipo")->setEditText(u"Fulano"_s);
    teste::achar<QLineEdit>(*d, "txtvalor")->setText(u"100"_s);
    teste::achar<CampoData>(*d, "txtvencimento")->setData(QDate(2026, 12, 20));
}

// An antes of nullptr means that nothing is open beforehand. An action that expects a question or
// a success message must clear it before returning, because the test treats every message still
// recorded as a failure.
const Caso casos[] = {
    {"login: Entrar", [](Mundo &w) { w.ctx.janela<frmlogin>()->Form_Load(); },
     [](Mundo &w) { w.entrar(w.ctx.achar<frmlogin>()); },
     [](Mundo &w) { EXPECT_EQ(w.principal.chamadas, QStringList{u"abrir"_s}); }},
    {"bloqueio: Desbloquear", [](Mundo &w) { BloquearSoftware(w.ctx); },
     [](Mundo &w) { w.entrar(w.ctx.achar<frmloginsoft>()); },
     [](Mundo &w) { EXPECT_FALSE(w.ctx.achar<frmloginsoft>()->isVisible()); }},
    {"usuários: Adicionar usuário", [](Mundo &w) { w.ctx.mostrar<frmgerenciarlogin>(); },
     [](Mundo &w) {
         auto *j = w.ctx.achar<frmgerenciarlogin>();
         j->txtusuario->setText(u"bia"_s);
         j->txtsenha->setText(u"b"_s);
         // With ana from the constructor, bia makes the two rows expected below.
         j->cmdadicionar->click();
     },
     [](Mundo &w) { EXPECT_EQ(w.contar(u"SELECT count(*) FROM login"_s), 2); }},
    {"usuários: Exigir login", [](Mundo &w) { w.ctx.mostrar<frmgerenciarlogin>(); },
     [](Mundo &w) { w.ctx.achar<frmgerenciarlogin>()->chkusuario->click(); },
     [](Mundo &w) {
         // One click has to switch the option off in both places: the stored value becomes "0" and
         // the box ends unchecked.
         EXPECT_EQ(w.m.conexao->escalar(u"SELECT exigirlogin FROM login_inicia"_s).toString(), u"0"_s);
         EXPECT_FALSE(w.ctx.achar<frmgerenciarlogin>()->chkusuario->isChecked());
     }},
    {"usuários: Atualizar dados",
     [](Mundo &w) {
         auto *j = w.ctx.mostrar<frmgerenciarlogin>();
         // Row 0 is ana, the one user there is. The selection is made before the connection
         // closes, so the update has to work from what the window already holds.
         j->lstusuarios->setCurrentRow(0);
     },
     [](Mundo &w) {
         auto *j = w.ctx.achar<frmgerenciarlogin>();
         j->txtusuario->setText(u"ana maria"_s);
         j->txtsenha->setText(u"nova"_s);
         j->cdmatualizar->click();
         w.msg.limpar();  // "Dados atualizados com sucesso!"
     },
     [](Mundo &w) { EXPECT_EQ(w.contar(u"SELECT count(*) FROM login WHERE nome = 'ana maria'"_s), 1); }},
    {"usuários: Remover usuário",
     [](Mundo &w) {
         // Must come before the window is shown, so that the list it loads already contains bia.
         teste::adicionarUsuario(*w.m.conexao, u"bia"_s, u"b"_s);
         auto *j = w.ctx.mostrar<frmgerenciarlogin>();
         // value(0) gives a null pointer when the name is not found, where indexing an empty list
         // would be out of range.
         j->lstusuarios->setCurrentItem(j->lstusuarios->findItems(u"bia"_s, Qt::MatchExactly).value(0));
     },
     [](Mundo &w) {
         // The answer is queued ahead of the click because the question is asked while the click
         // is being handled.
         w.msg.responder(Resposta::Sim);
         w.ctx.achar<frmgerenciarlogin>()->cdmremover->click();
         w.msg.limpar();  // the question
     },
     [](Mundo &w) { EXPECT_EQ(w.contar(u"SELECT count(*) FROM login WHERE nome = 'bia'"_s), 0); }},
    {"lançamento: Adicionar", [](Mundo &w) { adicionarLancamento(w.ctx, Lado::Pagar); },
     [](Mundo &w) {
         auto *d = w.ctx.achar<frmadicionar>();
         preencherLancamento(d);
         teste::achar<QPushButton>(*d, "cmdinserir")->click();
     },
     [](Mundo &w) { EXPECT_EQ(w.contar(u"SELECT count(*) FROM pagar WHERE descricao = 'Aluguel'"_s), 1); }},
    {"lançamento: Editar",
     [](Mundo &w) {
         w.principal.listas[ListaPrincipal::Receber] = {{u"1"_s}};
         w.principal.selecionada[ListaPrincipal::Receber] = 0;
         // The dialog opens on the entry while the connection is still open, so what runs after
         // the closing is the saving.
         alterarLancamento(w.ctx, Lado::Receber);
     },
     [](Mundo &w) {
         auto *d = w.ctx.achar<frmeditar>();
         teste::achar<QComboBox>(*d, "txtdescricao")->setEditText(u"Editado"_s);
         teste::achar<QPushButton>(*d, "cmdinserir")->click();
     },
     [](Mundo &w) { EXPECT_EQ(w.contar(u"SELECT count(*) FROM receber WHERE descricao = 'Editado'"_s), 1); }},
    {"lançamento: Vencimentos do mês", nullptr, [](Mundo &w) { vencimentosDoMes(w.ctx, Lado::Pagar); },
     [](Mundo &w) { EXPECT_NE(w.ctx.achar<frmvencimento>(), nullptr); }},
    {"lançamento: Parcelas", [](Mundo &w) { multiplosLancamentos(w.ctx, Lado::Pagar); },
     [](Mundo &w) {
         auto *d = w.ctx.achar<frmmultiplos>();
         d->txtdescricao->setEditText(u"Parcela"_s);
         d->cbotipo->setEditText(u"Fulano"_s);
         d->txtvalor->setText(u"90,00"_s);
         // Three instalments must become three rows in pagar, which is what the check counts.
         d->txtnparcelas->setText(u"3"_s);
         d->txtdiasparcelas->setText(u"30"_s);
         d->cmdinserir->click();
     },
     [](Mundo &w) { EXPECT_EQ(w.contar(u"SELECT count(*) FROM pagar WHERE descricao = 'Parcela'"_s), 3); }},
    {"lançamento: Baixa",
     [](Mundo &w) {
         w.principal.listas[ListaPrincipal::Receber] = {{u"1"_s}};
         w.principal.selecionada[ListaPrincipal::Receber] = 0;
         // Forces the pending status, so that the "Concluído" counted afterwards can come only
         // from the command.
         w.m.conexao->Execute(u"UPDATE receber SET estatus = 'Pendente'"_s);
     },
     [](Mundo &w) {
         w.msg.responder(Resposta::Sim);
         EfetuarBaixa(w.ctx, Lado::Receber);
         w.msg.limpar();  // the question
     },
     [](Mundo &w) { EXPECT_EQ(w.contar(u"SELECT count(*) FROM receber WHERE estatus = 'Concluído'"_s), 1); }},
    {"conta: Cadastrar", [](Mundo &w) { adicionarbanco(w.ctx); },
     [](Mundo &w) {
         auto *j = w.ctx.achar<frmbanco>();
         j->txtnome->setText(u"Poupança"_s);
         j->txtvalor->setText(u"10,00"_s);
         j->txtinfo->setText(u"x"_s);
         j->cmdinserir->click();
     },
     [](Mundo &w) { EXPECT_EQ(w.contar(u"SELECT count(*) FROM banco WHERE banco = 'Poupança'"_s), 1); }},
    {"conta: Editar",
     [](Mundo &w) {
         w.contaSelecionada(u"Banco"_s, u"R$ 50,00"_s);
         alterarbanco(w.ctx);
     },
     [](Mundo &w) {
         auto *j = w.ctx.achar<frmeditarbanco>();
         // The check matches this text as a prefix, so anything stored after it does not matter.
         j->txtinfo->setText(u"editada"_s);
         j->cmdinserir->click();
     },
     [](Mundo &w) { EXPECT_EQ(w.contar(u"SELECT count(*) FROM banco WHERE informacoes LIKE 'editada%'"_s), 1); }},
    {"conta: Remover", [](Mundo &w) { w.contaSelecionada(u"Banco"_s, u"R$ 50,00"_s); },
     [](Mundo &w) {
         w.msg.responder(Resposta::Sim);
         removerbanco(w.ctx);
         w.msg.limpar();  // the question
     },
     [](Mundo &w) { EXPECT_EQ(w.contar(u"SELECT count(*) FROM banco WHERE banco = 'Banco'"_s), 0); }},
    {"conta: Extrato", [](Mundo &w) { w.ctx.mostrar<frmconfextrato>(); },
     [](Mundo &w) {
         auto *c = w.ctx.achar<frmconfextrato>();
         c->cboorigem->setCurrentIndex(c->cboorigem->findText(u"Caixa"_s));
         // The period takes in the seeded payable of 10 December, the one row expected in the
         // statement.
         c->cbodata1->setData(QDate(2026, 12, 1));
         c->cbodata2->setData(QDate(2026, 12, 31));
         c->cmdvisualizar->click();
         teste::processar();
     },
     [](Mundo &w) {
         // The pointer is used on the next line, so a missing window has to end the check here.
         ASSERT_NE(w.ctx.achar<frmextrato>(), nullptr);
         EXPECT_EQ(w.ctx.achar<frmextrato>()->lstpagar->numLinhas(), 1);
     }},
    {"conta: Relação de despesas e lucros", [](Mundo &w) { w.ctx.mostrar<frmrelacaodesluc>(); },
     [](Mundo &w) { w.ctx.achar<frmrelacaodesluc>()->cmdvergeral->click(); },
     [](Mundo &w) { EXPECT_EQ(w.ctx.achar<frmrelacaodesluc>()->lstgeral->numLinhas(), 2); }},
    {"conta: Estatística no dia", [](Mundo &w) { w.ctx.mostrar<frmestbanco>(); },
     [](Mundo &w) { w.ctx.achar<frmestbanco>()->nodia(u"2026/12/31"_s); },
     [](Mundo &w) { EXPECT_EQ(w.ctx.achar<frmestbanco>()->lstcaixabanco->numLinhas(), 2); }},
    {"backup: Realizar", nullptr,
     [](Mundo &w) {
         w.msg.responderArquivo(w.m.amb.arquivo(u"copia.fnvdb"_s));
         RealizarBackup(w.ctx);
         w.msg.limpar();  // the dialog and the success message
     },
     [](Mundo &w) { EXPECT_TRUE(QFileInfo::exists(w.m.amb.arquivo(u"copia.fnvdb"_s))); }},
    {"backup: Restaurar",
     [](Mundo &w) {
         w.msg.responderArquivo(w.m.amb.arquivo(u"copia.fnvdb"_s));
         RealizarBackup(w.ctx);
         // The new connection is needed twice: for the deletion below and for the entry that
         // removerUmLancamento inserts next.
         w.m.conexao = teste::conexaoPropria(w.m.amb);  // the backup closed every connection
         // Empties the table after the copy was made. The two accounts found at the end can then
         // come only from the restored file.
         w.m.conexao->Execute(u"DELETE FROM banco"_s);
     },
     [](Mundo &w) {
         w.msg.responderArquivo(w.m.amb.arquivo(u"copia.fnvdb"_s));
         RestaurarBackup(w.ctx);
         w.msg.limpar();  // the dialog and the success message
     },
     [](Mundo &w) { EXPECT_EQ(teste::conexaoPropria(w.m.amb)->escalar(u"SELECT count(*) FROM banco"_s).toInt(), 2); }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Caso.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Caso &caso, std::ostream *os)
{
    *os << caso.nome;
}

// GoogleTest accepts only unique, non-empty names of ASCII letters, digits and underscores.
// "usuários: Exigir login" at index 3 becomes "usuariosExigirlogin3".
std::string nomeDoCaso(const ::testing::TestParamInfo<Caso> &i)
{
    std::string r;
    // Form D splits "á" into "a" and a combining accent. The filter below then drops the accent
    // and keeps the letter.
    for (const QChar c : QString::fromUtf8(i.param.nome).normalized(QString::NormalizationForm_D))
        if (c.unicode() < 128 && c.isLetterOrNumber())
            r += char(c.unicode());
    // The index keeps two names apart even if they become equal once filtered.
    return r + std::to_string(i.index);
}

// Carries the parameter and nothing else; the state lives in the Mundo of the test body.
class ConexaoFechada : public ::testing::TestWithParam<Caso>
{
};

// The order is what is being tested: open, settle, close the connection, act, check. A window that
// kept using the closed connection would either show an error, caught by the message loop, or
// leave its work undone, caught by conferir.
TEST_P(ConexaoFechada, FuncionaDepoisDeUmComandoQueFechouAConexao)
{
    const Caso &caso = GetParam();
    Mundo w;
    // A std::function made from nullptr is empty and tests false; calling it would throw.
    if (caso.antes)
        caso.antes(w);
    teste::processar();  // the window settles (shown, focused) before the other command runs
    w.msg.limpar();
    w.removerUmLancamento();
    caso.agir(w);
    teste::processar();
    // Reports the text of each leftover message without stopping, so that conferir still runs and
    // shows what was or was not done.
    for (const auto &v : w.msg.vistas())
        ADD_FAILURE() << "mensagem: " << v.texto.toStdString();
    caso.conferir(w);
}

INSTANTIATE_TEST_SUITE_P(Janelas, ConexaoFechada, ::testing::ValuesIn(casos), nomeDoCaso);

} // namespace
