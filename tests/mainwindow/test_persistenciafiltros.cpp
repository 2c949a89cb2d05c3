#include <gtest/gtest.h>

#include "mainwindow/persistenciafiltros.h"
#include "support/ambiente.h"

using namespace finvora;
using namespace finvora::teste;
using namespace Qt::StringLiterals;

namespace {

bool operator==(const FiltrosLista &a, const FiltrosLista &b)
{
    return a.periodo == b.periodo && a.estatus == b.estatus && a.base == b.base && a.banco == b.banco
           && a.parte == b.parte && a.centro == b.centro;
}

TEST(PersistenciaFiltros, PadroesNaPrimeiraVez)
{
    Ambiente amb;
    const FiltrosLista p = lerFiltros(amb.config, Lado::Pagar);
    EXPECT_TRUE((p == FiltrosLista{u"Todos os dados"_s, u"Pendentes e Concluídos"_s, u"Data Cadastro"_s,
                                   u"Todos os bancos"_s, u"Todos os fornecedores"_s, u"Todos os centros de custos"_s}));
    const FiltrosLista r = lerFiltros(amb.config, Lado::Receber);
    EXPECT_EQ(r.parte, u"Todos os clientes"_s);
    EXPECT_EQ(r.centro, u"Todos os centros de lucros"_s);
}

TEST(PersistenciaFiltros, IdaEVoltaPorLadoSemTocarNoOutro)
{
    Ambiente amb;
    const FiltrosLista f{u"Mês anterior"_s, u"Concluídos"_s, u"Vencimento"_s, u"Itaú"_s, u"Loja 100%_A"_s, u""_s};
    ASSERT_TRUE(gravarFiltros(amb.config, Lado::Receber, f));
    EXPECT_TRUE(lerFiltros(amb.config, Lado::Receber) == f);
    EXPECT_EQ(lerFiltros(amb.config, Lado::Pagar).periodo, u"Todos os dados"_s);
    // The keys the settings have always used.
    const QString secao = u"Configurações"_s;
    EXPECT_EQ(amb.config.ler(secao, u"Cliente"_s, {}), u"Loja 100%_A"_s);
    EXPECT_EQ(amb.config.ler(secao, u"Centro de Lucro"_s, u"-"_s), u""_s);
    EXPECT_EQ(amb.config.ler(secao, u"OrigemR"_s, {}), u"Itaú"_s);
    EXPECT_EQ(amb.config.ler(secao, u"BaseadoR"_s, {}), u"Vencimento"_s);
    EXPECT_EQ(amb.config.ler(secao, u"MostrarR"_s, {}), u"Concluídos"_s);
    EXPECT_EQ(amb.config.ler(secao, u"FiltroR"_s, {}), u"Mês anterior"_s);

    ASSERT_TRUE(gravarFiltros(amb.config, Lado::Pagar, f));
    EXPECT_EQ(amb.config.ler(secao, u"Fornecedor"_s, {}), u"Loja 100%_A"_s);
    EXPECT_EQ(amb.config.ler(secao, u"Centro de Custo"_s, u"-"_s), u""_s);
}

} // namespace
