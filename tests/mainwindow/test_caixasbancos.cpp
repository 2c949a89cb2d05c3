/*
 * Checks how the accounts list is filled: each account's current balance is its opening balance
 * plus settled receivables and deposits, less settled payables and withdrawals, with transfers
 * moving money between two accounts. A table of cases covers the arithmetic and the matching of
 * names, each on a fresh environment. The fixture tests then cover the columns, the progress
 * window, unreadable data and loads requested while another is running. They count progress
 * windows through the signal sent when a window is created, which shows how many loads really ran.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <map>

#include "bancoteste.h"
#include "contasteste.h"
#include "foundation/frmcarregando.h"
#include "foundation/opcoes.h"
#include "mainwindow/caixasbancos.h"
#include "mainwindow/frmprincipal.h"
#include "platform/bd.h"
#include "platform/listaview.h"
#include "support/ambiente.h"

using namespace finvora;
using namespace finvora::teste;
using namespace Qt::StringLiterals;

namespace {

// The column order matters: the tests read the current balance at index 1 and the opening balance
// at index 3. The caller owns the list, which has no parent.
ListaView *novaLista()
{
    auto *l = new ListaView;
    l->definirColunas({{u"Banco/Caixa"_s, 2640, Qt::AlignLeft, {}},
                       {u"Saldo(atual)"_s, 1840, Qt::AlignLeft, {}},
                       {u"Informações"_s, 2640, Qt::AlignLeft, {}},
                       {u"Saldo(Inicial)"_s, 1840, Qt::AlignLeft, {}}});
    return l;
}

/// The rows of a list as name -> {current balance, opening balance}.
std::map<QString, std::pair<QString, QString>> saldos(const ListaView &l)
{
    // Keyed by name, so two accounts with the same name would collapse into one and the size check
    // would notice.
    std::map<QString, std::pair<QString, QString>> r;
    for (int i = 0; i < l.numLinhas(); ++i)
        r[l.texto(i, 0)] = {l.texto(i, 1), l.texto(i, 3)};
    return r;
}

// Settled by default because only settled entries move a balance; a case that needs a pending one
// overwrites estatus.
Entrada concluida(const QString &origem, const QString &valor)
{
    Entrada e;
    e.origem = origem;
    e.valor = valor;
    e.estatus = u"Concluído"_s;
    return e;
}

// One balance case: preparar adds data to a book that already holds Caixa with 1.000,00. If
// esperado leaves Caixa out, its balance must not have moved.
struct CasoSaldo
{
    const char *nome;
    std::function<void(Contexto &)> preparar;
    // account -> current balance shown (the opening balance is checked apart)
    std::map<QString, QString> esperado;
};

// Lets the test library print a failing case by its name; it finds this function through the
// argument's type.
void PrintTo(const CasoSaldo &c, std::ostream *os) { *os << c.nome; }

class SaldoDasContas : public ::testing::TestWithParam<CasoSaldo>
{};

TEST_P(SaldoDasContas, MostraOSaldoAtualEOInicial)
{
    Ambiente amb;
    Contexto &ctx = amb.ctx;
    inserirConta(ctx, u"Caixa"_s, u"1.000,00"_s);
    GetParam().preparar(ctx);

    std::unique_ptr<ListaView> lista(novaLista());
    CarregarCaixasBancos(ctx, *lista);
    const auto vistos = saldos(*lista);
    // Caixa is always in the list, so one is added when the case does not name it. SemMovimento
    // gives 0 + 1 = 1 row, TransferenciaDeAParaB 2 + 0 = 2.
    ASSERT_EQ(vistos.size(), GetParam().esperado.size() + (GetParam().esperado.count(u"Caixa"_s) ? 0 : 1));
    // Movements never touch the opening balance shown, whatever the case did.
    EXPECT_EQ(vistos.at(u"Caixa"_s).second, u"R$ 1.000,00"_s);
    for (const auto &[conta, saldo] : GetParam().esperado)
        EXPECT_EQ(vistos.at(conta).first, saldo) << conta.toStdString();
    if (!GetParam().esperado.count(u"Caixa"_s)) {
        EXPECT_EQ(vistos.at(u"Caixa"_s).first, u"R$ 1.000,00"_s);
    }
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

const CasoSaldo casosSaldo[] = {
    {"SemMovimento", [](Contexto &) {}, {}},
    {"DespesaConcluida", [](Contexto &c) { inserir(c, Lado::Pagar, concluida(u"Caixa"_s, u"100,00"_s)); },
     {{u"Caixa"_s, u"R$ 900,00"_s}}},
    {"DespesaPendenteNaoConta",
     [](Contexto &c) {
         Entrada e = concluida(u"Caixa"_s, u"100,00"_s);
         e.estatus = u"Pendente"_s;
         inserir(c, Lado::Pagar, e);
     },
     {}},
    {"ParcialmentePagaContaPeloValor",
     [](Contexto &c) {
         // The full value is taken off, not the part paid: 1.000,00 - 100,00 = 900,00, where using
         // pago would give 970,00.
         Entrada e = concluida(u"Caixa"_s, u"100,00"_s);
         e.pago = u"30,00"_s;
         inserir(c, Lado::Pagar, e);
     },
     {{u"Caixa"_s, u"R$ 900,00"_s}}},
    {"DataFuturaConta",
     [](Contexto &c) {
         // Dates do not limit what counts: 1.000,00 - 100,00 + 10,00 = 910,00, though both records
         // lie years ahead. The movement keeps its defaults, a settled deposit into Caixa.
         Entrada e = concluida(u"Caixa"_s, u"100,00"_s);
         e.data = u"2031/05/01"_s;
         e.vencimento = u"2031/06/01"_s;
         inserir(c, Lado::Pagar, e);
         inserirMovimento(c, {.data = u"2032/01/01"_s, .valor = u"10,00"_s});
     },
     {{u"Caixa"_s, u"R$ 910,00"_s}}},
    {"ReceitaConcluida", [](Contexto &c) { inserir(c, Lado::Receber, concluida(u"Caixa"_s, u"1.250,50"_s)); },
     {{u"Caixa"_s, u"R$ 2.250,50"_s}}},
    {"DepositoERetirada",
     [](Contexto &c) {
         // 1.000,00 + 300,00 - 120,00 = 1.180,00; the pending withdrawal of 999,00 is left out.
         inserirMovimento(c, {.movimento = u"Depósito"_s, .valor = u"300,00"_s});
         inserirMovimento(c, {.movimento = u"Retirada"_s, .valor = u"120,00"_s});
         inserirMovimento(c, {.movimento = u"Retirada"_s, .valor = u"999,00"_s, .estatus = u"Pendente"_s});
     },
     {{u"Caixa"_s, u"R$ 1.180,00"_s}}},
    {"DepositoEmMinusculasNaoConta",
     [](Contexto &c) {
         // Deposit and withdrawal are matched with exact case, so neither of these counts. The
         // transfer cases below differ in this.
         inserirMovimento(c, {.movimento = u"depósito"_s, .valor = u"300,00"_s});
         inserirMovimento(c, {.movimento = u"RETIRADA"_s, .valor = u"50,00"_s});
     },
     {}},
    {"TransferenciaDeAParaB",
     [](Contexto &c) {
         inserirConta(c, u"Banco B"_s, u"200,00"_s);
         inserirMovimento(c, {.movimento = u"Transferência entre contas"_s, .origem = u"Caixa"_s,
                              .destino = u"Banco B"_s, .valor = u"50,00"_s});
     },
     {{u"Caixa"_s, u"R$ 950,00"_s}, {u"Banco B"_s, u"R$ 250,00"_s}}},
    {"TransferenciaParaSiMesma",
     [](Contexto &c) {
         // The same amount leaves and enters, -50,00 + 50,00, so the balance stays at 1.000,00.
         inserirMovimento(c, {.movimento = u"Transferência entre contas"_s, .origem = u"Caixa"_s,
                              .destino = u"Caixa"_s, .valor = u"50,00"_s});
     },
     {}},
    {"TransferenciaEmOutraCaixaConta",
     [](Contexto &c) {
         inserirConta(c, u"Banco B"_s, u"0,00"_s);
         // Both the kind of movement and the account name match regardless of case, including the
         // accented Ê.
         inserirMovimento(c, {.movimento = u"TRANSFERÊNCIA ENTRE CONTAS"_s, .origem = u"Caixa"_s,
                              .destino = u"banco b"_s, .valor = u"50,00"_s});
     },
     {{u"Caixa"_s, u"R$ 950,00"_s}, {u"Banco B"_s, u"R$ 50,00"_s}}},
    {"NomeComoPadraoNaoCasaOutraConta",
     [](Contexto &c) {
         // In an SQL LIKE pattern, _ and % are wildcards, so a_b would also match axb, and a%
         // would match all three. Names must match literally: a_b is 100,00 - 10,00 - 1,00 =
         // 89,00, a% is 100,00 - 5,00 = 95,00 and axb is untouched.
         inserirConta(c, u"a_b"_s, u"100,00"_s);
         inserirConta(c, u"axb"_s, u"100,00"_s);
         inserirConta(c, u"a%"_s, u"100,00"_s);
         inserir(c, Lado::Pagar, concluida(u"a_b"_s, u"10,00"_s));
         inserir(c, Lado::Pagar, concluida(u"A_B"_s, u"1,00"_s));  // the same account in another case
         inserir(c, Lado::Pagar, concluida(u"a%"_s, u"5,00"_s));
     },
     {{u"a_b"_s, u"R$ 89,00"_s}, {u"axb"_s, u"R$ 100,00"_s}, {u"a%"_s, u"R$ 95,00"_s}}},
    {"ContaRemovidaNaoConta",
     [](Contexto &c) { inserir(c, Lado::Pagar, concluida(u"Conta antiga"_s, u"100,00"_s)); },
     {}},
    {"ValorIlegivelNaoConta",
     [](Contexto &c) {
         // The text and the empty value count as zero. 10,005 is rounded to 10,01 before adding,
         // giving 1.010,01.
         inserir(c, Lado::Pagar, concluida(u"Caixa"_s, u"abc"_s));
         inserir(c, Lado::Pagar, concluida(u"Caixa"_s, u""_s));
         inserir(c, Lado::Receber, concluida(u"Caixa"_s, u"10,005"_s));  // taken to cents first
     },
     {{u"Caixa"_s, u"R$ 1.010,01"_s}}},
};

// The case name becomes part of the test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Casos, SaldoDasContas, ::testing::ValuesIn(casosSaldo),
                         [](const auto &info) { return std::string(info.param.nome); });

class CaixasBancos : public ::testing::Test
{
protected:
    // Connected before any load so that no progress window is missed. The class is compared with
    // its namespace, as the signal reports it.
    CaixasBancos()
    {
        QObject::connect(&amb.janelas, &Janelas::criada, [this](QWidget *, const QByteArray &classe) {
            if (classe == "finvora::frmcarregando")
                ++progressos;
        });
    }
    Ambiente amb;
    Contexto &ctx = amb.ctx;
    std::unique_ptr<ListaView> lista{novaLista()};
    int progressos = 0;
};

TEST_F(CaixasBancos, ColunasNaOrdemDaTabelaComProgresso)
{
    inserirConta(ctx, u"Caixa"_s, u"1.000,00"_s, u"dinheiro "_s);
    // A balance stored without separators is still read and formatted: 2.500,00 - 0,50 = 2.499,50.
    // The null information appears as an empty text.
    inserirConta(ctx, u"Banco do Brasil"_s, u"2500"_s, QVariant());
    inserir(ctx, Lado::Pagar, concluida(u"Banco do Brasil"_s, u"0,50"_s));

    EXPECT_EQ(CarregarCaixasBancos(ctx, *lista), 2);
    ASSERT_EQ(lista->numLinhas(), 2);
    EXPECT_EQ(lista->linha(0).textos,
              QStringList({u"Caixa"_s, u"R$ 1.000,00"_s, u"dinheiro "_s, u"R$ 1.000,00"_s}));
    EXPECT_EQ(lista->linha(1).textos,
              QStringList({u"Banco do Brasil"_s, u"R$ 2.499,50"_s, u""_s, u"R$ 2.500,00"_s}));
    EXPECT_EQ(progressos, 1);
    // Pending events are run before looking for the progress window, which must be gone by then.
    processar();
    EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);  // unloaded at the end
}

TEST_F(CaixasBancos, SaldoInicialIlegivelApareceComoGravado)
{
    // An unreadable opening balance counts as zero, so the current one is 0 - 100,00 = -100,00,
    // while the last column shows the stored text behind the currency sign.
    inserirConta(ctx, u"Caixa"_s, u"sem saldo"_s);
    inserir(ctx, Lado::Pagar, concluida(u"Caixa"_s, u"100,00"_s));
    CarregarCaixasBancos(ctx, *lista);
    ASSERT_EQ(lista->numLinhas(), 1);
    EXPECT_EQ(lista->texto(0, 1), u"R$ -100,00"_s);
    EXPECT_EQ(lista->texto(0, 3), u"R$ sem saldo"_s);
}

TEST_F(CaixasBancos, SemAtualizarSaldoMostraOInicialSemProgresso)
{
    // With this option off, the settled 100,00 is ignored and both balance columns show the
    // opening amount.
    opcoes::AtualizarSaldo.gravar(amb.config, u"0"_s);
    inserirConta(ctx, u"Caixa"_s, u"1.000,00"_s);
    inserir(ctx, Lado::Pagar, concluida(u"Caixa"_s, u"100,00"_s));
    // A leftover row, to prove that a load replaces the contents instead of adding to them.
    lista->adicionarLinha({u"velha"_s});

    EXPECT_EQ(CarregarCaixasBancos(ctx, *lista), 1);
    EXPECT_EQ(lista->linha(0).textos,
              QStringList({u"Caixa"_s, u"R$ 1.000,00"_s, u"- "_s, u"R$ 1.000,00"_s}));
    EXPECT_EQ(progressos, 0);
}

TEST_F(CaixasBancos, SemContasAListaFicaVaziaSemProgresso)
{
    lista->adicionarLinha({u"velha"_s});
    EXPECT_EQ(CarregarCaixasBancos(ctx, *lista), 0);
    EXPECT_EQ(lista->numLinhas(), 0);
    EXPECT_EQ(progressos, 0);
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

TEST_F(CaixasBancos, TabelaIlegivelDeixaAListaVaziaSemMensagem)
{
    inserirConta(ctx, u"Caixa"_s, u"1,00"_s);
    // The account is still in banco, yet the load returns 0 and shows no partial rows when the
    // movements cannot be read.
    ctx.estado->conexao->Execute(u"DROP TABLE bancario"_s);
    lista->adicionarLinha({u"velha"_s});
    EXPECT_EQ(CarregarCaixasBancos(ctx, *lista), 0);
    EXPECT_EQ(lista->numLinhas(), 0);
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

TEST_F(CaixasBancos, CargaPedidaDuranteOutraRodaUmaVezDepois)
{
    inserirConta(ctx, u"Caixa"_s, u"10,00"_s);
    int aninhadas = 0;
    // Becomes null by itself when the window is deleted, so the check below never uses a dangling
    // pointer.
    QPointer<QWidget> anterior;
    QObject::connect(&amb.janelas, &Janelas::criada, [&](QWidget *janela, const QByteArray &classe) {
        if (classe != "finvora::frmcarregando")
            return;
        if (anterior && amb.janelas.carregadas().contains(anterior.data()))
            ++aninhadas;  // a second load started while the first one was still running
        anterior = janela;
    });
    // While the first load yields, the balance changes and two more loads are asked for.
    bool disparado = false;
    // The first window created marks the start of the first load. The flag is needed because the
    // later load creates a window too and would otherwise schedule more loads.
    QObject::connect(&amb.janelas, &Janelas::criada, lista.get(), [&](QWidget *, const QByteArray &) {
        if (disparado)
            return;
        disparado = true;
        // The zero timer fires when the running load lets events through, so both requests arrive
        // in the middle of it.
        QTimer::singleShot(0, lista.get(), [&] {
            ctx.estado->conexao->Execute(u"UPDATE banco SET saldo = '25,00'"_s);
            CarregarCaixasBancos(ctx, *lista);
            CarregarCaixasBancos(ctx, *lista);
        });
    });
    EXPECT_EQ(CarregarCaixasBancos(ctx, *lista), 1);
    processar();
    EXPECT_TRUE(disparado);
    EXPECT_EQ(aninhadas, 0);
    // One window for the first load and one for the two requests together, which are merged into a
    // single later run.
    EXPECT_EQ(progressos, 2);
    ASSERT_EQ(lista->numLinhas(), 1);
    // The later run reads the changed balance, so the list does not stay at the old 10,00.
    EXPECT_EQ(lista->texto(0, 1), u"R$ 25,00"_s);

    // Afterwards a load runs on its own again.
    ctx.estado->conexao->Execute(u"UPDATE banco SET saldo = '30,00'"_s);
    // Checks that the running state was released: this call loads at once and returns its own
    // count.
    EXPECT_EQ(CarregarCaixasBancos(ctx, *lista), 1);
    EXPECT_EQ(lista->texto(0, 1), u"R$ 30,00"_s);
    EXPECT_EQ(progressos, 3);
}

TEST_F(CaixasBancos, AbaDeContasCarregaALista)
{
    opcoes::ExibirDica.gravar(amb.config, u"0"_s);
    inserirConta(ctx, u"Caixa"_s, u"10,00"_s);
    // Stored as CAIXA but counted for Caixa: 10,00 + 5,00 = 15,00.
    inserir(ctx, Lado::Receber, concluida(u"CAIXA"_s, u"5,00"_s));
    frmprincipal *p = ctx.janela<frmprincipal>();
    p->Form_Load();
    EXPECT_EQ(p->lstcaixabanco->numLinhas(), 0);  // filled when its tab is chosen
    p->XTab->setCurrentIndex(abas::CaixaBanco);
    ASSERT_EQ(p->lstcaixabanco->numLinhas(), 1);
    EXPECT_EQ(p->lstcaixabanco->texto(0, 1), u"R$ 15,00"_s);

    // Through the program's way back to the main window as well.
    ctx.estado->conexao->Execute(u"UPDATE banco SET saldo = '20,00'"_s);
    // Without a list argument the load fills the main window's own list: 20,00 + 5,00 = 25,00.
    CarregarCaixasBancos(ctx);
    EXPECT_EQ(p->lstcaixabanco->texto(0, 1), u"R$ 25,00"_s);
}

} // namespace
