/*
 * Checks that a stored value is found by section, name and, where given, application, and that
 * equal names in different places do not mix. The opcoes objects carry their own section and
 * default, while amb.config takes the section as an argument; using both on one store shows which
 * place an option reads. The last test turns colour texts into QColor and back and reads numbers
 * from text.
 */
#include <gtest/gtest.h>

#include "foundation/opcoes.h"
#include "support/ambiente.h"

using namespace finvora;

namespace {

TEST(Configuracoes, TresSecoesSaoSeparadas)
{
    teste::Ambiente amb;
    // The same name goes into two sections with different values, so a mix-up would show "outro"
    // as the company name.
    ASSERT_TRUE(amb.config.gravar(QStringLiteral("Configurações\\relatorio"), QStringLiteral("nome"), QStringLiteral("Padaria Pão Quente")));
    ASSERT_TRUE(amb.config.gravar(QStringLiteral("Configurações"), QStringLiteral("nome"), QStringLiteral("outro")));
    ASSERT_TRUE(amb.config.gravar(QStringLiteral("Configurações"), QStringLiteral("Exibir dica do dia"), QStringLiteral("0")));

    EXPECT_EQ(opcoes::Nome.ler(amb.config), QStringLiteral("Padaria Pão Quente"));
    EXPECT_EQ(amb.config.ler(QStringLiteral("Configurações"), QStringLiteral("nome"), {}), QStringLiteral("outro"));
    // The tip switch lives only in "configuracoes".
    EXPECT_EQ(opcoes::ExibirDica.ler(amb.config), QStringLiteral("1"));
    // The "1" read just before is the default: the "0" written earlier went to the other section.
    ASSERT_TRUE(opcoes::ExibirDica.gravar(amb.config, QStringLiteral("0")));
    EXPECT_EQ(opcoes::ExibirDica.ler(amb.config), QStringLiteral("0"));
    EXPECT_EQ(amb.config.ler(QStringLiteral("Configurações"), QStringLiteral("Exibir dica do dia"), {}), QStringLiteral("0"));
}

TEST(Configuracoes, ValorVazioContinuaVazioEAcentosVoltamIguais)
{
    teste::Ambiente amb;
    // A stored empty text has to stay apart from a missing one, which would give the default.
    ASSERT_TRUE(opcoes::Nome.gravar(amb.config, QString()));
    EXPECT_EQ(opcoes::Nome.ler(amb.config), QString());
    ASSERT_TRUE(opcoes::MostrarP.gravar(amb.config, QStringLiteral("Concluídos")));
    ASSERT_TRUE(opcoes::CentroCusto.gravar(amb.config, QStringLiteral("Água, luz & gás")));

    // A new store over the same file (the next run) reads the same texts.
    ConfiguracoesQSettings outra(amb.pasta() + QStringLiteral("/config"));
    EXPECT_EQ(opcoes::MostrarP.ler(outra), QStringLiteral("Concluídos"));
    EXPECT_EQ(opcoes::CentroCusto.ler(outra), QStringLiteral("Água, luz & gás"));
    EXPECT_EQ(opcoes::Nome.ler(outra), QString());
}

TEST(Configuracoes, OutrasAplicacoesTemLojaPropria)
{
    teste::Ambiente amb;
    // The last argument names the application, and a store without the value gives back the
    // default passed in.
    EXPECT_EQ(amb.config.ler(QStringLiteral("Configurações"), QStringLiteral("ManutencaoBD"),
                             QStringLiteral("Nunca foi realizado"), QStringLiteral("Gestra")),
              QStringLiteral("Nunca foi realizado"));
    ASSERT_TRUE(amb.config.gravar(QStringLiteral("Configurações"), QStringLiteral("BackupData"),
                                  QStringLiteral("01/02/2026"), QStringLiteral("Ovimax")));
    // The date was written for another application, so the program's own store has nothing under
    // that section and name.
    EXPECT_EQ(amb.config.ler(QStringLiteral("Configurações"), QStringLiteral("BackupData"), {}), QString());
    EXPECT_EQ(amb.config.ler(QStringLiteral("Configurações"), QStringLiteral("BackupData"), {}, QStringLiteral("Ovimax")),
              QStringLiteral("01/02/2026"));
}

TEST(Cores, HexadecimalEDecimalDaoAMesmaCor)
{
    EXPECT_EQ(corDeTexto(QStringLiteral("&HFFFFFF")), QColor(255, 255, 255));
    EXPECT_EQ(corDeTexto(QStringLiteral("16777215")), QColor(255, 255, 255));
    EXPECT_EQ(corDeTexto(QStringLiteral("255")), QColor(255, 0, 0));  // red in the low byte
    EXPECT_EQ(corDeTexto(QStringLiteral("&HFF0000&")), QColor(0, 0, 255));
    // C0 is blue (192), the first FF green and the last FF red, the reverse of the order in HTML
    // colours.
    EXPECT_EQ(corDeTexto(QStringLiteral("&HC0FFFF")), QColor(255, 255, 192));
    // Text that is no number gives the colour passed as second argument.
    EXPECT_EQ(corDeTexto(QStringLiteral("azul"), Qt::black), QColor(Qt::black));
    EXPECT_EQ(textoDeCor(QColor(255, 0, 0)), QStringLiteral("255"));
    EXPECT_EQ(valorNumerico(QStringLiteral("1")), 1);
    EXPECT_EQ(valorNumerico(QStringLiteral("0")), 0);
    EXPECT_EQ(valorNumerico(QStringLiteral("abc")), 0);
    // Digits count up to the first other character, so "12x" gives 12 while "abc" has none and
    // gives 0.
    EXPECT_EQ(valorNumerico(QStringLiteral("12x")), 12);
}

} // namespace
