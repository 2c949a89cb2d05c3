/*
 * Checks the tip window from two sides: reading a tips file, and deciding at start whether to
 * offer the window. The reading tests write exact bytes to a temporary file, load it into a window
 * already shown, and step through the tips with the button. The offer tests go through
 * VerificarDica, which returns the window or null depending on a stored switch that the window's
 * own check box also writes.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "foundation/frmdica.h"
#include "foundation/opcoes.h"
#include "support/ambiente.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

// Writes the bytes untouched, so a test decides encoding and line endings itself, and returns the
// path to load.
QString gravar(teste::Ambiente &amb, const QByteArray &conteudo)
{
    const QString caminho = amb.arquivo(u"dicas.txt"_s);
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    return caminho;
}

TEST(FrmDica, ArquivoDeUmaLinhaMostraSempreEla)
{
    teste::Ambiente amb;
    // The literal is split after the escape because "a" is a hexadecimal digit and would be read
    // as part of it.
    const QString caminho = gravar(amb, "Fa\xE7""a backup toda semana.\r\n");  // Windows-1252
    frmdica *j = amb.ctx.mostrar<frmdica>();
    j->carregarArquivo(caminho);
    EXPECT_EQ(j->dicas().size(), 1);
    EXPECT_EQ(j->lblTipText->text(), u"Faça backup toda semana."_s);
    for (int i = 0; i < 5; ++i) {
        j->cmdNextTip->click();
        EXPECT_EQ(j->lblTipText->text(), u"Faça backup toda semana."_s);
    }
}

TEST(FrmDica, LinhasEmBrancoSaoDicasETodasPodemSair)
{
    teste::Ambiente amb;
    // Three lines, the middle one empty. The final line end closes the third tip and does not
    // start a fourth.
    const QString caminho = gravar(amb, "um\n\ntr\xC3\xAAs\n");  // UTF-8 is read as such
    frmdica *j = amb.ctx.mostrar<frmdica>();
    j->carregarArquivo(caminho);
    EXPECT_EQ(j->dicas(), (QStringList{u"um"_s, u""_s, u"três"_s}));
    QSet<int> vistas;
    // The draw is random, so many are made: if the three tips are equally likely, the chance of
    // missing one in 200 is negligible.
    for (int i = 0; i < 200; ++i) {
        j->cmdNextTip->click();
        ASSERT_GE(j->dicaAtual(), 1);
        ASSERT_LE(j->dicaAtual(), 3);
        // dicaAtual counts from 1, the list from 0.
        EXPECT_EQ(j->lblTipText->text(), j->dicas()[j->dicaAtual() - 1]);
        vistas.insert(j->dicaAtual());
    }
    EXPECT_EQ(vistas.size(), 3);
}

TEST(FrmDica, ArquivoAusenteMostraAMensagem)
{
    teste::Ambiente amb;
    frmdica *j = amb.ctx.mostrar<frmdica>();
    j->carregarArquivo(amb.arquivo(u"nao-existe.txt"_s));
    // The message names dicas.txt whatever path was asked for.
    const QString esperado = u"não foi possível encontrar o arquivo de dicas dicas.txt\n"
                             u"a reinstalação do software pode corrigir o problema. "_s;
    EXPECT_EQ(j->lblTipText->text(), esperado);
    j->cmdNextTip->click();
    EXPECT_EQ(j->lblTipText->text(), esperado);
    EXPECT_FALSE(j->CarregarDicas(QString()));
}

TEST(FrmDica, OArquivoDoProgramaTemDicas)
{
    teste::Ambiente amb;
    frmdica *j = amb.ctx.mostrar<frmdica>();  // the shipped dicas.txt
    EXPECT_GE(j->dicas().size(), 10);
    EXPECT_FALSE(j->lblTipText->text().isEmpty());
    EXPECT_TRUE(j->chkdicadia->isChecked());
    EXPECT_EQ(j->windowTitle(), u"Dica do Dia"_s);
}

TEST(FrmDica, DesligarELigarAOferta)
{
    teste::Ambiente amb;
    QAction mnudicadia;
    mnudicadia.setCheckable(true);

    frmdica *j = VerificarDica(amb.ctx, &mnudicadia);
    ASSERT_NE(j, nullptr);
    EXPECT_TRUE(mnudicadia.isChecked());
    EXPECT_EQ(opcoes::ExibirDica.ler(amb.config), u"1"_s);

    j->chkdicadia->click();  // untick
    EXPECT_EQ(opcoes::ExibirDica.ler(amb.config), u"0"_s);
    j->cmdok->click();
    teste::processar();
    EXPECT_EQ(amb.ctx.achar<frmdica>(), nullptr);

    // Next start: no offer.
    mnudicadia.setChecked(false);
    EXPECT_EQ(VerificarDica(amb.ctx, &mnudicadia), nullptr);
    EXPECT_FALSE(mnudicadia.isChecked());
    teste::processar();
    EXPECT_EQ(amb.ctx.achar<frmdica>(), nullptr);

    // While the offer is off the window does not stay open.
    amb.ctx.mostrar<frmdica>();
    teste::processar();
    EXPECT_EQ(amb.ctx.achar<frmdica>(), nullptr);

    // As the menu opens it: store "1", show, store "0" again and clear the box.
    opcoes::ExibirDica.gravar(amb.config, u"1"_s);
    j = amb.ctx.mostrar<frmdica>();
    // Order matters: the window must find "1" when shown, or it would close itself as above.
    // Storing "0" afterwards does not close it.
    opcoes::ExibirDica.gravar(amb.config, u"0"_s);
    j->chkdicadia->setChecked(false);
    teste::processar();
    ASSERT_EQ(amb.ctx.achar<frmdica>(), j);
    EXPECT_TRUE(j->isVisible());

    j->chkdicadia->click();  // tick again
    EXPECT_EQ(opcoes::ExibirDica.ler(amb.config), u"1"_s);
    j->close();
    teste::processar();
    EXPECT_NE(VerificarDica(amb.ctx, &mnudicadia), nullptr);
    EXPECT_TRUE(mnudicadia.isChecked());
}

// A text that is not a number counts as switched off. The menu action is optional and left out
// here.
TEST(FrmDica, ValorQueNaoENumeroNaoOferece)
{
    teste::Ambiente amb;
    opcoes::ExibirDica.gravar(amb.config, u"sim"_s);
    EXPECT_EQ(VerificarDica(amb.ctx), nullptr);
}

} // namespace
