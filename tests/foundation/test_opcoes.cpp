/*
 * Reads a handful of options from a configuration the test has written nothing to and checks the
 * default each one answers, compared as text even where it looks like a number or a switch.
 */
#include <gtest/gtest.h>

#include "foundation/opcoes.h"
#include "support/ambiente.h"

using namespace finvora;

TEST(Opcoes, LojaVaziaDaOsPadroes)
{
    teste::Ambiente amb;
    EXPECT_EQ(opcoes::AlertasVencimento.ler(amb.config), QStringLiteral("1"));
    EXPECT_EQ(opcoes::Iniciar.ler(amb.config), QStringLiteral("0"));
    EXPECT_EQ(opcoes::Fontenome.ler(amb.config), QStringLiteral("Arial"));
    EXPECT_EQ(opcoes::MostrarP.ler(amb.config), QStringLiteral("Pendentes e Concluídos"));
    EXPECT_EQ(opcoes::RedeLocal.ler(amb.config), QStringLiteral("SemRede"));
    EXPECT_EQ(opcoes::Nome.ler(amb.config), QStringLiteral("Finvora"));
    EXPECT_EQ(opcoes::ExibirDica.ler(amb.config), QStringLiteral("1"));
}
