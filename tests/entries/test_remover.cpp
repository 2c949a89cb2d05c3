/*
 * Checks that removing an entry keeps the database table and the main list in step, and that the
 * entry commands become available on registration. The removal tests load twelve entries into both
 * places, queue the answer to the confirmation, call removerLancamento and then compare the table,
 * the list keys and the calls recorded by the main window. The answer must be queued before the
 * call, since the question is asked within it.
 */
#include "mundolancamentos.h"

using namespace finvora;
using namespace finvora::teste;

namespace {

class Remover : public MundoLancamentos
{
protected:
    /// Twelve rows, the main list showing them all, the one at `linha` selected.
    void doze(int linha)
    {
        // The tests count on keys starting at 1 in insertion order, so row 0 holds key 1 and row
        // 11 holds key 12.
        std::vector<QStringList> linhas;
        for (int i = 1; i <= 12; ++i)
            linhas.push_back({QString::number(inserir(exemplo(QStringLiteral("Linha %1").arg(i))))});
        principal.listas[lista()] = linhas;
        principal.selecionada[lista()] = linha;
    }
    QStringList chaves() const
    {
        QStringList r;
        for (const QStringList &l : principal.listas.at(lista()))
            r << l[0];
        return r;
    }
};

TEST_P(Remover, SimRemoveALinhaDaTabelaEDepoisDaLista)
{
    doze(0);  // key 1
    // Snapshot of an unrelated row, compared after the removal to show that it was not touched.
    // From here on the local name hides the fixture method.
    const QStringList doze = bruto(12);
    amb.interacao.responder(Resposta::Sim);
    removerLancamento(amb.ctx, lado());
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    const auto &v = amb.interacao.vistas()[0];
    EXPECT_EQ(v.texto, QStringLiteral("Tem certeza que deseja remover o item selecionado do banco de dados?"));
    EXPECT_EQ(v.titulo, QStringLiteral("Remover"));
    EXPECT_EQ(v.botoes, Botoes::SimNao);
    EXPECT_EQ(v.icone, Icone::Pergunta);
    EXPECT_FALSE(ler(1).has_value());
    EXPECT_EQ(bruto(12), doze);
    EXPECT_EQ(contar(), 11);
    // The shared state still names the removed key after the deletion.
    EXPECT_EQ(amb.ctx.estado->codigoselecionado, 1);
    EXPECT_EQ(chaves().size(), 11);
    EXPECT_EQ(chaves().first(), QStringLiteral("2"));  // the others keep their order
    // The comparison covers order too: the row leaves the list first, then the side's tab is
    // selected.
    EXPECT_EQ(principal.chamadas, (QStringList{QStringLiteral("removerLinha 0"), QStringLiteral("selecionarAba %1").arg(aba())}));
    EXPECT_FALSE(amb.ctx.estado->conexao->aberta());  // closed after the delete
}

TEST_P(Remover, NaoDeixaTudoComoEstava)
{
    doze(3);
    amb.interacao.responder(Resposta::Nao);
    removerLancamento(amb.ctx, lado());
    EXPECT_EQ(contar(), 12);
    EXPECT_EQ(chaves().size(), 12);
    // After a No, not even the tab is selected again.
    EXPECT_TRUE(principal.chamadas.isEmpty());
}

TEST_P(Remover, FalhaAvisaEMantemALinhaNaLista)
{
    doze(11);  // key 12
    // Deletes the row behind the list's back, so the list still offers key 12 while the table has
    // eleven rows.
    conexao->Execute(QStringLiteral("DELETE FROM ") + tabela() + QStringLiteral(" WHERE \"código\" = 12"));
    amb.interacao.responder(Resposta::Sim);
    removerLancamento(amb.ctx, lado());
    // The question comes first and the error second, hence index 1 below.
    ASSERT_EQ(amb.interacao.vistas().size(), 2);
    EXPECT_EQ(amb.interacao.vistas()[1].texto,
              QStringLiteral("Ocorreu o seguinte erro ao tentar remover os dados: o item selecionado não foi encontrado no banco de dados."));
    EXPECT_EQ(amb.interacao.vistas()[1].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(chaves().size(), 12);
    EXPECT_EQ(contar(), 11);
    // The tab is selected even on failure, but no removerLinha call is recorded.
    EXPECT_EQ(principal.chamadas, QStringList(QStringLiteral("selecionarAba %1").arg(aba())));

    // A table that cannot be written: nothing leaves the list either.
    amb.interacao.limpar();
    principal.chamadas.clear();
    // Row 0 holds key 1, which still exists in the table, so this failure comes from the trigger
    // and not from a missing entry.
    principal.selecionada[lista()] = 0;
    // RAISE(ABORT) makes SQLite cancel the DELETE and return an error, leaving the row in place.
    conexao->Execute(QStringLiteral("CREATE TRIGGER impede BEFORE DELETE ON ") + tabela()
                     + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'bloqueado'); END"));
    amb.interacao.responder(Resposta::Sim);
    removerLancamento(amb.ctx, lado());
    ASSERT_EQ(amb.interacao.vistas().size(), 2);
    EXPECT_TRUE(amb.interacao.vistas()[1].texto.startsWith(QStringLiteral("Ocorreu o seguinte erro ao tentar remover os dados: ")));
    EXPECT_EQ(chaves().size(), 12);
    EXPECT_EQ(contar(), 11);
}

TEST_P(Remover, ListaVaziaOuSemSelecaoNaoRemoveNada)
{
    // The table has an entry but the list has none, so the list alone must stop the removal.
    inserir(exemplo());
    removerLancamento(amb.ctx, lado());
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());  // no question for an empty list
    principal.listas[lista()] = {{QStringLiteral("1")}};
    principal.selecionada[lista()] = -1;
    // With a Yes waiting, a removal that ignored the missing selection would go through and change
    // the count.
    amb.interacao.responder(Resposta::Sim);
    removerLancamento(amb.ctx, lado());
    EXPECT_EQ(contar(), 1);
    EXPECT_TRUE(principal.chamadas.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lados, Remover, lados, nomeLado);

TEST(RegistroLancamentos, OsSeisComandosPassamAFuncionar)
{
    Ambiente amb;
    bancoNovo(amb);
    PrincipalGravada principal(amb.ctx);
    const QStringList nomes{QStringLiteral("adicionarpagar"), QStringLiteral("adicionarreceber"),
                            QStringLiteral("alterarpagar"),   QStringLiteral("alterarreceber"),
                            QStringLiteral("removerpagar"),   QStringLiteral("removerreceber")};
    // Checked before registration as well, so the later result can be credited to
    // registrarLancamentos.
    for (const QString &n : nomes)
        EXPECT_FALSE(amb.ctx.servicos.disponivel(n));
    registrarLancamentos(amb.ctx);
    for (const QString &n : nomes)
        EXPECT_TRUE(amb.ctx.servicos.disponivel(n)) << n.toStdString();
    amb.ctx.servicos.executar(QStringLiteral("adicionarreceber"));
    ASSERT_NE(amb.ctx.achar<frmadicionar>(), nullptr);
    EXPECT_EQ(amb.ctx.achar<frmadicionar>()->windowTitle(), QStringLiteral("Adicionar Contas a receber - Receita"));
    EXPECT_TRUE(amb.ctx.achar<frmadicionar>()->isVisible());
    // The main list was never filled here, so there is no entry to edit and no window may be
    // created.
    amb.ctx.servicos.executar(QStringLiteral("alterarpagar"));  // empty list: nothing
    EXPECT_EQ(amb.ctx.achar<frmeditar>(), nullptr);
}

} // namespace
