/*
 * Runs the settling of a payable or receivable from the pop-up menu or through EfetuarBaixa, and
 * checks the question asked, the stored row and the reloaded lists. The fixture stores one account
 * and one pending entry under a fixed date, then each test loads the window, selects a row, queues
 * the answer and triggers the action. Stored values are read straight from the table, apart from
 * what the lists show, so a missing write and a missing reload can be told apart.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QTabWidget>

#include "bancoteste.h"
#include "principalteste.h"
#include "contasteste.h"
#include "foundation/opcoes.h"
#include "mainwindow/baixa.h"
#include "mainwindow/frmmenuspop.h"
#include "mainwindow/frmprincipal.h"
#include "platform/bd.h"
#include "platform/listaview.h"
#include "support/ambiente.h"

using namespace finvora;
using namespace finvora::teste;
using namespace Qt::StringLiterals;

namespace {

// Zero-based positions in the entry list, the same for both sides.
constexpr int ColDescricao = 2, ColVencimento = 5, ColEstatus = 9;

/// Settling from the pop-up menus, once per side, on 16 December 2026.
class Baixa : public ::testing::TestWithParam<Lado>
{
protected:
    // The fixed date is what settling writes as the new due date, so the tests can expect
    // 2026/12/16. The entry starts out due on 2026/12/31, which makes the change visible.
    Baixa() : amb(QDate(2026, 12, 16))
    {
        opcoes::ExibirDica.gravar(amb.config, u"0"_s);
        opcoes::AlertasVencimento.gravar(amb.config, u"0"_s);
        inserirConta(ctx, u"Caixa"_s, u"1.000,00"_s);
        Entrada e;
        e.vencimento = u"2026/12/31"_s;
        e.valor = u"100,00"_s;
        e.pago = u"40,00"_s;
        e.descricao = u"Luz"_s;
        codigo = inserir(ctx, lado(), e);
    }
    // The constructor already uses this to choose the table; the test parameter is set before the
    // fixture is built.
    Lado lado() const { return GetParam(); }
    ListaView *lista() const { return p->lista(lado()); }
    QAction *itemBaixa() const
    {
        frmmenuspop *m = ctx.janela<frmmenuspop>();
        return lado() == Lado::Pagar ? m->popbaixapagar : m->popbaixareceber;
    }
    // Sets p, which lista() dereferences, so a test must call this before it touches a list.
    frmprincipal *abrir()
    {
        p = carregarPrincipal(ctx);
        // The receivables list is read when its tab is first shown.
        if (lado() == Lado::Receber)
            p->XTab->setCurrentIndex(abas::Receber);
        p->XTab->setCurrentIndex(abas::CaixaBanco);  // the accounts list filled once
        return p;
    }
    // Reads the fixture's row by its code, bypassing the list. The column name is pasted into the
    // SQL, so it must be a valid identifier; only the code is bound.
    QString coluna(const char *nome) const
    {
        return ctx.estado->conexao
            ->escalar(u"SELECT "_s + QString::fromLatin1(nome) + u" FROM "_s + perfil(lado()).tabelaTexto()
                          + u" WHERE \"código\" = ?"_s,
                      {codigo})
            .toString();
    }
    QString pergunta() const { return perguntaBaixa(lado()); }

    Ambiente amb;
    Contexto &ctx = amb.ctx;
    qint64 codigo = 0;
    frmprincipal *p = nullptr;
};

TEST_P(Baixa, SimConcluiComADataDeHojeERecarregaAsListas)
{
    abrir();
    EXPECT_EQ(p->lstcaixabanco->texto(0, 1), u"R$ 1.000,00"_s);  // pending: not counted
    lista()->selecionarLinha(0);
    // The answer is queued first because the question is asked, and answered, inside trigger().
    amb.interacao.responder(Resposta::Sim);
    itemBaixa()->trigger();

    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    const auto &v = amb.interacao.vistas()[0];
    EXPECT_EQ(v.texto, lado() == Lado::Pagar ? u"Deseja efetuar uma baixa para está despesa?"_s
                                             : u"Deseja efetuar uma baixa para está receita?"_s);
    EXPECT_EQ(v.titulo, u"Efetuar baixa"_s);
    EXPECT_EQ(v.botoes, Botoes::SimNao);
    EXPECT_EQ(v.icone, Icone::Pergunta);

    EXPECT_EQ(coluna("estatus"), u"Concluído"_s);
    EXPECT_EQ(coluna("vencimento"), u"2026/12/16"_s);
    // Settling changes only the status and the due date: the part paid stays at 40,00 and is not
    // raised to the full 100,00.
    EXPECT_EQ(coluna("pago"), u"40,00"_s);
    EXPECT_EQ(coluna("valor"), u"100,00"_s);
    EXPECT_EQ(coluna("data"), u"2026/12/01"_s);
    EXPECT_EQ(coluna("descricao"), u"Luz"_s);

    ASSERT_EQ(lista()->numLinhas(), 1);
    EXPECT_EQ(lista()->texto(0, ColEstatus), u"Concluído"_s);
    EXPECT_EQ(lista()->texto(0, ColVencimento), u"16/12/2026"_s);
    // The whole value counts, not the 60,00 still open: 1.000,00 - 100,00 = 900,00 for a payable,
    // 1.000,00 + 100,00 = 1.100,00 for a receivable.
    EXPECT_EQ(p->lstcaixabanco->texto(0, 1), lado() == Lado::Pagar ? u"R$ 900,00"_s : u"R$ 1.100,00"_s);
}

TEST_P(Baixa, NaoNadaMudaENadaRecarrega)
{
    abrir();
    lista()->selecionarLinha(0);
    // Changes the description behind the list's back: if the refusal caused a reload, the list
    // would show "Outra" instead of "Luz".
    ctx.estado->conexao->Execute(u"UPDATE "_s + perfil(lado()).tabelaTexto() + u" SET descricao = 'Outra'"_s);
    amb.interacao.responder(Resposta::Nao);
    itemBaixa()->trigger();
    EXPECT_EQ(amb.interacao.textos(), QStringList{pergunta()});
    EXPECT_EQ(coluna("estatus"), u"Pendente"_s);
    EXPECT_EQ(coluna("vencimento"), u"2026/12/31"_s);
    EXPECT_EQ(lista()->texto(0, ColDescricao), u"Luz"_s);  // not reloaded
}

TEST_P(Baixa, ListaVaziaOuSemSelecaoNaoPerguntaNemGrava)
{
    abrir();
    // Row -1 clears the selection. The entry is still listed, so this covers a missing selection
    // apart from the empty list below.
    lista()->selecionarLinha(-1);
    itemBaixa()->trigger();
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    EXPECT_EQ(coluna("estatus"), u"Pendente"_s);

    lista()->limpar();
    itemBaixa()->trigger();
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    EXPECT_EQ(coluna("estatus"), u"Pendente"_s);
}

TEST_P(Baixa, GravacaoQueFalhaMostraOErroEDeixaALinha)
{
    abrir();
    lista()->selecionarLinha(0);
    // The trigger aborts every UPDATE on this side's table, so the failure comes after the user
    // has said yes. Two messages follow: the question, then the error.
    ctx.estado->conexao->Execute(u"CREATE TRIGGER trava BEFORE UPDATE ON "_s + perfil(lado()).tabelaTexto()
                                 + u" BEGIN SELECT RAISE(ABORT, 'registro travado'); END"_s);
    amb.interacao.responder(Resposta::Sim);
    // Called directly rather than through the menu, since the action gives back no result to
    // check.
    EXPECT_EQ(EfetuarBaixa(ctx, lado()), ResultadoBaixa::Falhou);
    ASSERT_EQ(amb.interacao.vistas().size(), 2);
    const auto &erro = amb.interacao.vistas()[1];
    EXPECT_TRUE(erro.texto.startsWith(u"Ocorreu o seguinte erro: "_s)) << erro.texto.toStdString();
    EXPECT_TRUE(erro.texto.contains(u"registro travado"_s)) << erro.texto.toStdString();
    EXPECT_EQ(erro.icone, Icone::Critico);
    EXPECT_EQ(coluna("estatus"), u"Pendente"_s);
    EXPECT_EQ(coluna("vencimento"), u"2026/12/31"_s);
    EXPECT_EQ(lista()->texto(0, ColEstatus), u"Pendente"_s);
    // The selection survives the failure, so the user can try again on the same row.
    EXPECT_EQ(lista()->linhaSelecionada(), 0);
}

TEST_P(Baixa, JaConcluidaPerguntaDeNovoEReescreveOVencimento)
{
    // Stored before abrir(), so the list is loaded with the entry already settled on 5 January.
    // Settling it again is allowed and moves the date to 16 December.
    ctx.estado->conexao->Execute(u"UPDATE "_s + perfil(lado()).tabelaTexto()
                                 + u" SET estatus = 'Concluído', vencimento = '2026/01/05'"_s);
    abrir();
    lista()->selecionarLinha(0);
    amb.interacao.responder(Resposta::Sim);
    EXPECT_EQ(EfetuarBaixa(ctx, lado()), ResultadoBaixa::Efetuada);
    EXPECT_EQ(amb.interacao.textos(), QStringList{pergunta()});
    EXPECT_EQ(coluna("vencimento"), u"2026/12/16"_s);
}

TEST_P(Baixa, ConexaoFechadaEReabertaEBaixaSumida)
{
    abrir();
    lista()->selecionarLinha(0);
    // Settling has to work from a closed connection, and the read after it goes through the same
    // context connection.
    ctx.estado->conexao->Close();
    amb.interacao.responder(Resposta::Sim);
    EXPECT_EQ(EfetuarBaixa(ctx, lado()), ResultadoBaixa::Efetuada);
    EXPECT_EQ(coluna("estatus"), u"Concluído"_s);

    // Removed meanwhile: nothing to ask; the list shows what is stored now.
    ctx.estado->conexao->Execute(u"DELETE FROM "_s + perfil(lado()).tabelaTexto());
    // The list still holds the row from the last reload although the table is now empty, so it can
    // be selected.
    lista()->selecionarLinha(0);
    // Drops the question of the first settling, so the check below sees only the second call.
    amb.interacao.limpar();
    EXPECT_EQ(EfetuarBaixa(ctx, lado()), ResultadoBaixa::Inexistente);
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    EXPECT_EQ(lista()->numLinhas(), 0);
}

TEST_P(Baixa, ForaDoFiltroSaiDaLista)
{
    // Due next month, shown under "Próximo mês" by due date; settled today it leaves the list.
    ctx.estado->conexao->Execute(u"UPDATE "_s + perfil(lado()).tabelaTexto() + u" SET vencimento = '2027/01/10'"_s);
    abrir();
    p->caixaFiltro(lado(), PapelFiltro::Periodo)->setEditText(u"Próximo mês"_s);
    p->caixaFiltro(lado(), PapelFiltro::Base)->setEditText(u"Vencimento"_s);
    // The filter texts are set before this load, which applies them. Today is in December 2026, so
    // a due date of 2027/01/10 falls in next month and the row is listed.
    lado() == Lado::Pagar ? p->CarregarContasPagar() : p->CarregarContasReceber();
    ASSERT_EQ(lista()->numLinhas(), 1);
    lista()->selecionarLinha(0);
    amb.interacao.responder(Resposta::Sim);
    itemBaixa()->trigger();
    EXPECT_EQ(lista()->numLinhas(), 0);
}

// Runs each test twice, with the side as the suffix of its name.
INSTANTIATE_TEST_SUITE_P(Lados, Baixa, ::testing::Values(Lado::Pagar, Lado::Receber),
                         [](const auto &info) { return info.param == Lado::Pagar ? "Pagar" : "Receber"; });

} // namespace
